// The FBI's edits as the NIBRS export applies them: each rule of the export's table, broken by one
// change to a whole incident or arrest, keeps the report out of the file (or the entry out of the
// incident) and is found by the independent edit check of the written lines; every case marked in
// the ICR list and exported through the NIBRS dialog is written or named, and the file passes the
// edit check whole.
#include "exchange/nibrscheck.h"
#include "exchange/nibrsrules.h"
#include "nibrscases.h"
#include "nibrsedits.h"
#include "support/filebytes.h"
#include "support/filequery.h"
#include "support/runningprogram.h"

#include "core/data/clock.h"
#include "core/data/state.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHeaderView>
#include <QRegularExpression>
#include <QTableView>
#include <gtest/gtest.h>

namespace {

// A segment error fails the running test at once, so a case has to break a rule with values that
// still fit their fields. Notes are ignored, since these tests read the reasons from the returned
// lines.
NibrsWriter Writer() {
    return NibrsWriter(
        kCaseMonth, kCaseYear, NibrsTemplateLookups(),
        [](const QString& tag) { ADD_FAILURE() << "segment error " << tag.toStdString(); }, [](const QString&) {});
}

// The lines that the writers give for a report, without the edits.
QStringList RawLines(const NibrsIncident& i) {
    // The result is what the file would hold if no rule were applied. It gives the edit check the
    // broken line itself, which the export would have kept back.
    const NibrsWriter writer = Writer();
    QByteArray out;
    // A group B arrest consists of segment 7 alone; an incident has segments 1 to 6, written in
    // that order.
    if (i.groupB) {
        writer.ExportSegment7(out, i.report, i.persons);
    } else {
        writer.ExportSegment1(out, i.report, i.offenses);
        writer.ExportSegment2(out, i.report, i.offenses);
        writer.ExportSegment3(out, i.report, i.offenses, i.property);
        writer.ExportSegment4(out, i.report, i.offenses, i.victims);
        writer.ExportSegment5(out, i.report, i.persons);
        // Segment 5 takes all persons, but segment 6 only those that NibrsArrestees picks out.
        writer.ExportSegment6(out, i.report, NibrsArrestees(i.persons));
    }
    // Latin-1 turns each byte into one character, so positions in the string are positions in the
    // line. The empty piece after a closing line end is not counted as a line.
    return QString::fromLatin1(out).split("\r\n", Qt::SkipEmptyParts);
}

// The same report through the functions that apply the rules. The result carries the lines, the
// reason in leftOut when the whole report is refused, and in without the entries that were dropped
// from a report still written.
NibrsReportLines Exported(const NibrsIncident& i) {
    const NibrsWriter writer = Writer();
    return i.groupB ? NibrsArrestLines(writer, i.report, i.persons, NibrsTemplateLookups(), kCaseMonth, kCaseYear)
                    : NibrsIncidentLines(writer, i.report, i.offenses, i.property, i.victims, i.persons,
                                         NibrsTemplateLookups(), kCaseMonth, kCaseYear);
}

// The end of a reason, with the number padded to three digits: rule 7 gives "(FBI edit 007)".
QString EditOf(int rule) {
    return QString("(FBI edit %1)").arg(rule, 3, 10, QChar('0'));
}

} // namespace

TEST(NibrsRules, EveryRuleOfTheTableKeepsWhatBreaksItOutOfTheFileAndTheEditCheckFindsIt) {
    // The unchanged incident and arrest have to pass first. Otherwise a refusal further down could
    // come from the starting data and not from the case's one change.
    for (const NibrsIncident& whole : {WholeIncident(), WholeArrest()}) {
        const NibrsReportLines written = Exported(whole);
        EXPECT_EQ(written.leftOut.toStdString(), "");
        EXPECT_TRUE(written.without.isEmpty());
        EXPECT_EQ(NibrsEditErrors(RawLines(whole), kCaseMonth, kCaseYear).join('\n').toStdString(), "");
    }
    QStringList reasons;
    for (const NibrsRuleCase& c : NibrsRuleCases()) {
        NibrsIncident incident = c.groupB ? WholeArrest() : WholeIncident();
        // Works on a fresh copy, as the change alters the incident in place and must not reach the
        // next case.
        c.change(incident);
        const NibrsReportLines written = Exported(incident);
        // A refused report gives its reason in leftOut, a report written without an entry in the
        // first item of without. If neither is set the reason is empty, and the check of its
        // ending fails.
        const QString reason =
            written.leftOut.isEmpty() && !written.without.isEmpty() ? written.without.first().reason : written.leftOut;
        EXPECT_TRUE(reason.endsWith(EditOf(c.rule))) << c.what.toStdString() << ": " << reason.toStdString();
        // Kept for the loop at the end, which looks for a reason from each rule of the table.
        reasons << reason;
        // An incident written without an entry passes the edits whole.
        if (written.leftOut.isEmpty()) {
            EXPECT_FALSE(written.lines.isEmpty()) << c.what.toStdString();
            EXPECT_EQ(NibrsEditErrors(QString::fromLatin1(written.lines).split("\r\n", Qt::SkipEmptyParts), kCaseMonth,
                                      kCaseYear)
                          .join('\n')
                          .toStdString(),
                      "")
                << c.what.toStdString();
        } else {
            // A refused report must leave no partial lines behind.
            EXPECT_TRUE(written.lines.isEmpty()) << c.what.toStdString();
        }
        // Here the two sides meet: the export names the rule in its reason, and the edit check
        // must find the same number in the lines written without the rules. Its errors begin with
        // the number, as in "007: ".
        const QStringList errors = NibrsEditErrors(RawLines(incident), kCaseMonth, kCaseYear);
        const QString prefix = QString("%1: ").arg(c.rule, 3, 10, QChar('0'));
        // One change may upset several edits, so it is enough that the expected one is among the
        // errors.
        EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [&](const QString& e) { return e.startsWith(prefix); }))
            << c.what.toStdString() << ": the edit check finds " << errors.join("; ").toStdString();
    }
    // Every rule of the table has its case.
    for (const NibrsRule& rule : NibrsRules()) {
        // A message may hold %1 for a value filled in later, so only the text before it can be
        // compared. For a message that begins with %1 this text is empty, and the rule number
        // alone decides.
        const QString message = rule.message.section("%1", 0, 0);
        EXPECT_TRUE(std::any_of(
            reasons.begin(), reasons.end(),
            [&](const QString& reason) { return reason.contains(message) && reason.endsWith(EditOf(rule.number)); }))
            << "no case breaks rule " << rule.number << " (" << rule.message.toStdString() << ")";
    }
}

namespace {

// Every case stored as a report of its own, as earlier editions and other workstations leave
// them, beside the whole incident and the whole arrest.
class NibrsRuleReports : public RunningProgram {
protected:
    // The clock is fixed within June 2031, because exportMarked accepts the month and year that
    // the dialog offers without changing them.
    void SetUp() override {
        RunningProgram::SetUp();
        Clock::setNow(QDateTime(QDate(2031, 6, 15), QTime(9, 0)));
    }

    // Names and values are collected in one loop, so the nth placeholder belongs to the nth
    // column. An empty string is stored as NULL. Every key of the row becomes a column, so callers
    // first remove the keys that the table does not have.
    static void insert(const QString& table, const NibrsRow& row) {
        QStringList columns;
        QVariantList values;
        for (auto it = row.begin(); it != row.end(); ++it) {
            columns << it.key();
            values << (it.value().isEmpty() ? QVariant() : QVariant(it.value()));
        }
        QueryFile(gDbPath,
                  "INSERT INTO " + table + " (" + columns.join(", ") + ") VALUES (" +
                      QStringList(columns.size(), "?").join(", ") + ")",
                  values);
    }
    // The test rows join columns of several tables, and this cuts out the share of one table. A
    // column that is absent from the row stays out of the INSERT too.
    static NibrsRow Only(const NibrsRow& row, const QStringList& columns) {
        NibrsRow kept;
        for (const QString& column : columns)
            if (row.contains(column))
                kept.insert(column, row.value(column));
        return kept;
    }
    static const inline QStringList kPersonColumns = {"FirstName", "LastName",  "SequenceNo", "Type",
                                                      "OtherType", "Age1",      "Age2",       "Sex",
                                                      "Race",      "Ethnicity", "Residency"};

    // Spreads one report over the tables under IDs derived from its own: for report 102, offenses
    // and victims count from 10200 and the other persons from 10250. The person IDs stay distinct
    // as long as a report has no more than 50 victims and 50 other persons. The incident is taken
    // by value, so the caller's copy is not touched.
    static void storeReport(int id, NibrsIncident i) {
        const QString number = QString("31-%1").arg(id, 4, 10, QChar('0'));
        NibrsRow report = i.report;
        report.insert("IncidID", QString::number(id));
        // Each report needs a number of its own, so 31-0001 becomes 31-0102 for report 102. A case
        // that changed the number keeps what it set, since that may be what breaks its rule.
        if (report.value("IncidNo") == "31-0001")
            report.insert("IncidNo", number);
        insert("tblICR", report);
        QHash<QString, QString> offenseIds;
        for (int k = 0; k < i.offenses.size(); ++k) {
            NibrsRow offense = i.offenses[k];
            offense.remove("HasCircumstances");
            const QString offenseId = QString::number(id * 100 + k);
            // Has to come before the next line overwrites OffenseID: the map leads from the ID in
            // the test data to the stored one, and the property rows below need it.
            offenseIds.insert(offense.value("OffenseID"), offenseId);
            offense.insert("OffenseID", offenseId);
            offense.insert("IncidID", QString::number(id));
            insert("tblOffense", offense);
        }
        for (NibrsRow item : i.property) {
            item.insert("OffenseID", offenseIds.value(item.value("OffenseID")));
            // The column holds ten-thousandths as a whole number: "12.5" is stored as 125000.
            // Rounding keeps a product that falls just short of a whole number from losing one. An
            // empty value stays empty and becomes NULL.
            if (!item.value("Value").isEmpty())
                item.insert("Value", QString::number(qint64(std::llround(item.value("Value").toDouble() * 10000))));
            insert("tblProperty", item);
        }
        // Leads from a SequenceNo to the person stored under it, for the victims' offender links.
        // The persons are therefore stored before the victims. If two share a number, the first
        // one is linked.
        QHash<QString, QString> bySequence;
        for (int k = 0; k < i.persons.size(); ++k) {
            const NibrsRow& person = i.persons[k];
            const QString personId = QString::number(id * 100 + 50 + k);
            if (!bySequence.contains(person.value("SequenceNo")))
                bySequence.insert(person.value("SequenceNo"), personId);
            NibrsRow row = Only(person, kPersonColumns);
            row.insert("IncidID", QString::number(id));
            row.insert("PersonID", personId);
            insert("tblPeople", row);
            // A person without an arrest row gets no row in tblPeopleArrest either, which keeps
            // that state intact in the database.
            if (!person.contains("ArrestRow"))
                continue;
            NibrsRow arrest = Only(person, {"ArrestNo", "ArrestDate", "Multiple", "OffenseCode", "ArmedWith1",
                                            "ArmedWith2", "Dispostion"});
            arrest.insert("PersonID", personId);
            // Both tables have a Type column: the one in tblPeople comes from the person's Type,
            // the one here from ArrestType.
            arrest.insert("Type", person.value("ArrestType"));
            const QString arrestNo = arrest.value("ArrestNo");
            // The report's ID goes between the first five characters and the last two digits, so
            // arrest numbers differ between reports. For report 102 and a number that ends in
            // -0001, the part after the first five characters is 10201. The first test below takes
            // the ID out again in the same way.
            if (arrestNo.endsWith("-0001") || arrestNo.endsWith("-0002"))
                arrest.insert("ArrestNo", arrestNo.left(5) + QString::number(id) + arrestNo.right(2));
            insert("tblPeopleArrest", arrest);
        }
        for (int k = 0; k < i.victims.size(); ++k) {
            const NibrsRow& victim = i.victims[k];
            const QString personId = QString::number(id * 100 + k);
            NibrsRow row = Only(victim, kPersonColumns);
            row.insert("IncidID", QString::number(id));
            row.insert("PersonID", personId);
            // Set last, over whatever the test row holds, since the person rows and the victims
            // share tblPeople.
            row.insert("Type", "V");
            insert("tblPeople", row);
            NibrsRow links = Only(victim, {"Injury"});
            links.insert("PersonID", personId);
            for (int slot = 1; slot <= 10; ++slot) {
                const QString n = QString("%1").arg(slot, 2, 10, QChar('0'));
                for (const QString& column : {"Offense" + n, "Relationship" + n})
                    if (victim.contains(column))
                        links.insert(column, victim.value(column));
                // The test data names an offender by number, the table by person ID. A number that
                // no person has looks up as empty and is stored as NULL; a slot without a number
                // gets no Offender column at all.
                if (const QString sequence = victim.value("Offender" + n + "SequenceNo"); !sequence.isEmpty())
                    links.insert("Offender" + n, bySequence.value(sequence));
            }
            insert("tblPeopleOffense", links);
        }
    }

    // Exports the marked reports through Tools > ICR Utilities > NIBRS, for the month and year that
    // the dialog offers (June 2031), into the file: the dialog's first line and the notes of the
    // message at the end. The message is closed with its close box, as one of many notes is taller
    // than the screen.
    struct Exported {
        QString about, notes;
    };
    static Exported exportMarked(const QString& file) {
        // The handlers below fill this local through a reference, so they must have run before it
        // is returned.
        Exported exported;
        // The three handlers are set up before the menu command that opens the dialogs, in the
        // order in which they are needed: the export dialog, the file name, the closing message.
        User::nextDialog([&](QWidget* d) {
            exported.about = User::text(d, "lblUtility_2");
            User::press(d, "cmdOK");
        });
        User::nextDialog([&](QWidget* d) {
            User::retype(User::find(d, "fileNameEdit"), file);
            User::key(d, Qt::Key_Return);
        });
        User::nextDialog([&](QWidget* d) {
            exported.notes = User::text(d, "lblmsg");
            User::closeBox(d);
        });
        User::menu("Tools/ICR Utilities/NIBRS...");
        EXPECT_TRUE(User::dialogsDone());
        return exported;
    }

    void beforeStart() override {
        // What an installation added to its lookups: a location and a criminal activity whose
        // export codes are on no list of the FBI's.
        insert("tblTypeLocation", {{"Code", "40"}, {"Description", "Pier"}, {"ExportCode", "43"}});
        insert("tblTypeActivity", {{"Code", "16"}, {"Description", "Zoning"}, {"ExportCode", "Z"}});
        // Reports 1 and 2 are the unchanged ones. The cases start at 100, so case k is found again
        // as report 100 + k and the two groups never meet.
        storeReport(1, WholeIncident());
        storeReport(2, WholeArrest());
        const QList<NibrsRuleCase>& cases = NibrsRuleCases();
        for (int k = 0; k < cases.size(); ++k) {
            NibrsIncident incident = cases[k].groupB ? WholeArrest() : WholeIncident();
            cases[k].change(incident);
            storeReport(100 + k, incident);
        }
    }
};

} // namespace

TEST_F(NibrsRuleReports, EveryReportMarkedInTheListIsWrittenOrNamedWithTheRuleItBreaks) {
    // The two whole reports and one for each case; the list must show just these before they are
    // marked.
    const int reports = 2 + int(NibrsRuleCases().size());
    User::menu("VORNA/ICRs...");
    QWidget* list = User::activeWindow();
    ASSERT_NE(list, nullptr);
    auto* grid = User::find<QTableView>(list, "grdMain");
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->model()->rowCount(), reports);
    // The mark column is the one shown first. logicalIndex turns that place on the screen into the
    // model's column, which differs if columns were moved.
    const int marks = grid->horizontalHeader()->logicalIndex(0);
    for (int row = 0; row < reports; ++row)
        User::clickCell(grid, row, marks);
    User::press(list, "cmdExit");

    const QString file = folder->file("NI203106.PRN");
    const auto [about, notes] = exportMarked(file);
    EXPECT_TRUE(about.startsWith(QString("You are about to export %1 ICR records").arg(reports)))
        << about.toStdString();

    // Each case's report is named once with the rule it breaks: left out, or written without the
    // entry.
    QHash<int, QString> named;
    QSet<int> leftOut;
    // Matches the heading of a note, such as "ICR 102 is left out of the NIBRS file:", and
    // captures the ID and which of the two outcomes it is. The reason stands on the line after it.
    static const QRegularExpression note(R"(^ICR (\d+) .*(left out of the NIBRS file|written without .*):$)");
    const QStringList noteLines = notes.split('\n');
    // Stops one line early, because each heading is read together with the line that follows it.
    for (qsizetype k = 0; k + 1 < noteLines.size(); ++k)
        if (const QRegularExpressionMatch m = note.match(noteLines[k]); m.hasMatch()) {
            const int id = m.captured(1).toInt();
            EXPECT_FALSE(named.contains(id)) << noteLines[k].toStdString();
            named.insert(id, noteLines[k + 1]);
            if (m.captured(2).startsWith("left out"))
                leftOut.insert(id);
        }
    const QList<NibrsRuleCase>& cases = NibrsRuleCases();
    for (int k = 0; k < cases.size(); ++k)
        EXPECT_TRUE(named.value(100 + k).endsWith(EditOf(cases[k].rule) + "."))
            << cases[k].what.toStdString() << ": " << named.value(100 + k).toStdString();

    // The written and the left-out reports are the marked ones, each once; the file holds nothing
    // the edits refuse.
    const QStringList lines = QString::fromLatin1(FileBytes(file)).split("\r\n", Qt::SkipEmptyParts);
    QSet<int> written;
    for (const QString& line : lines) {
        // Positions 26 to 37 hold the incident number, or the arrest number in segment 7. Position
        // 5 is the level.
        const QString number = line.mid(25, 12).trimmed();
        if (line.mid(4, 1) == "1")
            written.insert(number.mid(3).toInt());
        else if (line.mid(4, 1) == "7")
            written.insert(number.mid(5, number.size() - 7).toInt());
    }
    EXPECT_TRUE(written.contains(1) && written.contains(2));
    // Together with the comparison of written + leftOut below, this shows that each marked report
    // ended in exactly one of the two sets, and that none vanished without a note.
    EXPECT_FALSE(written.intersects(leftOut));
    QSet<int> marked;
    for (int id : {1, 2})
        marked.insert(id);
    for (int k = 0; k < cases.size(); ++k)
        marked.insert(100 + k);
    EXPECT_EQ(written + leftOut, marked);
    // The edit check now reads all reports together, as one file, where the first test checked
    // them one by one.
    EXPECT_EQ(NibrsEditErrors(lines, kCaseMonth, kCaseYear).join('\n').toStdString(), "");
}

// The marks are set first and report 102 is deleted afterwards, so the export meets a mark whose
// report is gone. The deletes run from the dependent rows up to tblICR, as their subqueries still
// need the rows of tblPeople and tblOffense to find what belongs to the report.
TEST_F(NibrsRuleReports, AMarkedReportDeletedAtAnotherWorkstationIsNamedAsSuch) {
    User::menu("VORNA/ICRs...");
    QWidget* list = User::activeWindow();
    ASSERT_NE(list, nullptr);
    auto* grid = User::find<QTableView>(list, "grdMain");
    ASSERT_NE(grid, nullptr);
    // The reports of incident numbers 31-0001, 31-0002 and 31-0102 (a case's), as the list
    // shows them.
    const QSet<QString> numbers = {"31-0001", "31-0002", "31-0102"};
    // The number is looked for in every column, so the test does not depend on where the list
    // shows it.
    const QAbstractItemModel* model = grid->model();
    const int marks = grid->horizontalHeader()->logicalIndex(0);
    int marked = 0;
    for (int row = 0; row < model->rowCount(); ++row)
        for (int column = 0; column < model->columnCount(); ++column)
            if (numbers.contains(model->index(row, column).data().toString())) {
                User::clickCell(grid, row, marks);
                ++marked;
                // One match is enough for a row; going on could click and count it twice.
                break;
            }
    // Fails here if a number is not shown or is shown twice, before the export could give a
    // misleading result.
    ASSERT_EQ(marked, 3);
    User::press(list, "cmdExit");
    // Another workstation deletes report 102 with its rows.
    for (const char* sql : {"DELETE FROM tblPeopleOffense WHERE PersonID IN (SELECT PersonID FROM tblPeople WHERE "
                            "IncidID = 102)",
                            "DELETE FROM tblPeopleArrest WHERE PersonID IN (SELECT PersonID FROM tblPeople WHERE "
                            "IncidID = 102)",
                            "DELETE FROM tblPeople WHERE IncidID = 102",
                            "DELETE FROM tblProperty WHERE OffenseID IN (SELECT OffenseID FROM tblOffense WHERE "
                            "IncidID = 102)",
                            "DELETE FROM tblOffense WHERE IncidID = 102", "DELETE FROM tblICR WHERE IncidID = 102"})
        QueryFile(gDbPath, sql);

    const QString file = folder->file("NI203106.PRN");
    const auto [about, notes] = exportMarked(file);
    // The count is still 3: the dialog counts the marks, and the deleted report only comes to
    // light during the export.
    EXPECT_EQ(about, "You are about to export 3 ICR records to an ASCII file in NIBRS ");
    EXPECT_EQ(notes,
              "ICR 102 is left out of the NIBRS file:\nit no longer exists; it was deleted after it was marked.");
    const QStringList lines = QString::fromLatin1(FileBytes(file)).split("\r\n", Qt::SkipEmptyParts);
    // The level is the fifth character, so this counts one segment 1 for the incident and one
    // segment 7 for the arrest: both remaining reports are written despite the missing one.
    EXPECT_EQ(lines.filter(QRegularExpression("^....1")).size() + lines.filter(QRegularExpression("^....7")).size(), 2);
}
