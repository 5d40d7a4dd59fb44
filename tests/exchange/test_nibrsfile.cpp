/*
 * Runs the NIBRS export against a seeded test database and checks the fixed-width text that comes
 * out. Some tests call WriteNibrsFile directly and look at its lines, segment errors and notes;
 * the others set report marks, open the dialog from the main menu and script the file and message
 * boxes it raises. Both routes end in the same file, where each line starts with its own length in
 * four digits and a level digit that names the kind of segment. Scripted answers have to be queued
 * before the click that needs them, because the click returns only after the boxes are done.
 */
#include "exchangefixture.h"
#include "support/filebytes.h"
#include "support/filesizelimit.h"
#include "support/modal.h"
#include "support/qtprinters.h"

#include "core/app/frmMDIMain.h"
#include "core/data/apperror.h"
#include "core/data/clock.h"
#include "core/data/database.h"
#include "core/data/state.h"
#include "exchange/nibrsfile.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace {

// Extends the exchange fixture with seeders for a minimal report: tblICR, then tblOffense, then
// tblPeople with tblPeopleOffense. The rows refer to each other by IncidID, OffenseID and
// PersonID, so each test has to pick ids that do not collide.
class NibrsFileTest : public ExchangeTest {
protected:
    // The base SetUp runs first, as the code tables are cleared and seeded in the database after
    // it.
    void SetUp() override {
        ExchangeTest::SetUp();
        // The fixed date decides what the dialog starts with: month 06 and year 2031, and from
        // these the proposed file name NI203106.PRN.
        Clock::setNow(QDateTime(QDate(2031, 6, 15), QTime(9, 0)));
        signOnAdmin();
        // The three code tables are emptied so that the rows seeded next are the only codes the
        // export can find.
        for (const char* table : {"tblTypeCrime", "tblTypeLocation", "tblTypeActivity"})
            ExecuteSQL(QString("DELETE FROM ") + table);
        // Group is an SQL keyword, so the column name carries its own quotes. The lower-case group
        // of 220 is deliberate data: reports with that offense must still come out as Group A
        // incidents.
        seed("tblTypeCrime", {"Code", "\"Group\""}, {{"13A", "A"}, {"220", "a"}, {"90Z", "B"}, {"XXX", "C"}});
        // Location 5 is the one that offense() gives to its rows.
        seed("tblTypeLocation", {"Code", "ExportCode"}, {{5, "20"}});
        seed("tblTypeActivity", {"Code", "ExportCode"}, {{2, "B"}, {8, "XY"}});
    }

    QString path(const QString& name) const { return folder->file(name); }

    // Collects the notes of every write() call in a test. Nothing empties it in between, so a test
    // that writes several times clears it itself.
    QStringList notes;

    // Type 1 is an initial report and 2 a supplemental one; the default date falls in the month
    // the tests export.
    static void report(int id, const QString& ori, const QString& incidNo, int type = 1,
                       const QVariant& startDate = "2031-06-01") {
        seed("tblICR", {"IncidID", "ORI", "IncidNo", "ReportType", "StartDate"}, {{id, ori, incidNo, type, startDate}});
    }
    // An offense completed at location 5; an aggravated assault with a handgun.
    static void offense(int incidId, int offenseId, int no, const QString& code) {
        // Only 13A gets a weapon here. A test that needs one on another offense, such as 120,
        // seeds tblOffense itself.
        seed("tblOffense", {"IncidID", "OffenseID", "OffenseNo", "OffenseCode", "AC", "Location", "Weapon1"},
             {{incidId, offenseId, no, code, "C", 5, code == "13A" ? QVariant("12") : QVariant()}});
    }
    // An individual victim of the offenses with those codes.
    static void victim(int incidId, int personId, const QString& sequenceNo, const QStringList& codes) {
        seed("tblPeople", {"IncidID", "PersonID", "Type", "SequenceNo", "OtherType"},
             {{incidId, personId, "V", sequenceNo, "I"}});
        QStringList columns = {"PersonID"};
        QVariantList row = {personId};
        for (int k = 0; k < codes.size(); ++k) {
            // Pads the column number to two digits: the first code goes to Offense01, the second
            // to Offense02.
            columns << QString("Offense%1").arg(k + 1, 2, 10, QChar('0'));
            row << codes[k];
        }
        seed("tblPeopleOffense", columns, {row});
    }
    // What an arrest row needs besides its number and date.
    static QStringList arrestColumns() { return {"Type", "Multiple", "OffenseCode", "ArmedWith1"}; }
    // Replaces all earlier marks. The vector is indexed by report id, so it needs the highest id
    // plus one elements: marking 1 and 3 gives four, with 1 and 3 set. The list must not be empty,
    // since the result of max_element is dereferenced.
    static void mark(const QList<int>& ids) {
        gICRMarks.assign(size_t(*std::max_element(ids.begin(), ids.end())) + 1, false);
        for (int id : ids)
            gICRMarks[size_t(id)] = true;
    }

    // Writes the file of the reports and notes the segment errors and the notes; the lines without
    // their ends.
    QStringList write(const QList<qint64>& ids, const QString& file = "out.prn") {
        // Month and year are fixed at 06 and 2031. Segment errors go to the fixture's errors and
        // notes to this class's list; both are appended to.
        const int written = WriteNibrsFile(
            path(file), "06", "2031", ids, [this](const QString& tag) { errors << tag; },
            [this](const QString& note) { notes << note; });
        // The file must exist exactly when at least one report was written. A file left by an
        // earlier call would break this check, so remove it before writing to the same name again.
        EXPECT_EQ(QFile::exists(path(file)), written > 0);
        const QByteArray bytes = FileBytes(path(file));
        // The last line needs its line end too. Splitting drops empty parts, so that end adds no
        // empty string to the result.
        EXPECT_TRUE(bytes.isEmpty() || bytes.endsWith("\r\n"));
        return QString::fromLatin1(bytes).split("\r\n", Qt::SkipEmptyParts);
    }

    // Opens the NIBRS dialog from Tools > ICR Utilities with the marks set.
    static void openFromMenu(std::function<void(QWidget*)> act, const std::function<void()>& answers = {}) {
        // The dialog's script is registered before the action is triggered, because trigger() does
        // not return until the dialog has closed. The answers for boxes raised later are queued
        // after it, in the order in which they will appear.
        Modal::next(std::move(act));
        if (answers)
            answers();
        QAction* action = frmMDIMain::instance()->findChild<QAction*>("mnuToolsICRNIBRS");
        // A failed ASSERT leaves only this helper, not the calling test, which goes on to its own
        // checks.
        ASSERT_TRUE(action && action->isEnabled());
        action->trigger();
    }
};

// A line as "level IncidNo", with the incident date for an administrative segment.
QString Key(const QString& line) {
    // Column 4 is the level and columns 25 to 36 the incident number, padded with blanks. In an
    // administrative segment the incident date follows at column 37, which gives for example "1
    // A-B 20310601".
    QString key = line.mid(4, 1) + " " + line.mid(25, 12).trimmed();
    if (line.mid(4, 1) == "1")
        key += " " + line.mid(37, 8);
    return key;
}

QStringList Keys(const QStringList& lines) {
    QStringList keys;
    for (const QString& line : lines)
        keys << Key(line);
    return keys;
}

// A missing combo box is reported with its name, but the null pointer is still returned to the
// caller.
QComboBox* Combo(QWidget* dialog, const char* name) {
    auto* combo = dialog->findChild<QComboBox*>(name);
    EXPECT_NE(combo, nullptr) << name;
    return combo;
}

} // namespace

// Covers which reports and offenses are kept, what is said about those that are not, and the order
// of the file. Every case shares the same seeded reports and picks its own ids.
TEST_F(NibrsFileTest, ReportsAreClassifiedAndWrittenInOriIncidentAndTypeOrder) {
    report(1, "VA0000001", "A-B");
    offense(1, 11, 1, "13A");
    offense(1, 12, 2, "90Z");
    report(2, "VA0000001", "B-NOARREST");
    offense(2, 21, 1, "90Z");
    // Person 21 gets an arrest number but no date, which does not count as a dated arrest, so
    // Group B report 2 has nothing to write. Person 51 is an arrestee of report 5, which stays out
    // anyway for want of an offense.
    seed("tblPeople", {"IncidID", "PersonID", "Type"}, {{2, 21, "A"}, {5, 51, "A"}});
    seed("tblPeopleArrest", {"PersonID", "ArrestNo"}, {{21, "X21"}});
    report(4, "VA0000001", "MISSING");
    offense(4, 41, 1, "999");
    // An offense with an empty code shows up in the note as "without a code", next to the unknown
    // 999.
    offense(4, 42, 2, "");
    report(5, "VA0000001", "NO-OFFENSE");
    // Reports 6 and 7 share ORI and incident number, and the supplemental one has the lower id.
    // Report 8 has a lower ORI but the highest incident number. The expected order 8, 7, 6
    // therefore results only from sorting by ORI, then incident number, then type, not from the
    // ids.
    report(6, "VA0000001", "SUP", 2, "2031-02-02");
    report(7, "VA0000001", "SUP", 1, "2031-01-01");
    report(8, "VA0000000", "ZZZ", 1, "2031-03-03");
    for (int id : {6, 7, 8}) {
        offense(id, id * 10 + 1, 1, "220");
        victim(id, id * 10 + 1, "1", {"220"});
        seed("tblProperty", {"OffenseID", "PropertyCode", "LossType", "Value"}, {{id * 10 + 1, "77", 7, 10000}});
    }
    // The victim is linked to the Group B offense as well, so dropping 90Z must leave the victim's
    // segment in place.
    victim(1, 11, "1", {"13A", "90Z"});

    struct Case {
        const char* what;
        QList<qint64> ids;
        QStringList keys;
        QStringList notes;
    };
    const QList<Case> cases = {
        {"an A and a B offense",
         {1},
         {"1 A-B 20310601", "2 A-B", "4 A-B", "5 A-B"},
         {"ICR 1 (incident number A-B) is written without offense 90Z:\noffense 90Z is a Group B offense, which an "
          "incident does not report (FBI edit 264)."}},
        {"B without a dated arrest, missing codes, no offenses",
         {2, 4, 5},
         {},
         {"ICR 2 (incident number B-NOARREST) is left out of the NIBRS file:\nit reports Group B offenses only, and "
          "none of its arrestees has a dated arrest record.",
          "ICR 4 (incident number MISSING) is left out of the NIBRS file:\nnone of its offenses (999, without a code) "
          "is on a list of NIBRS offenses.",
          "ICR 5 (incident number NO-OFFENSE) is left out of the NIBRS file:\nit has no offense."}},
        {"initial and supplemental",
         {6, 7, 8},
         {"1 ZZZ 20310303", "2 ZZZ", "3 ZZZ", "4 ZZZ", "5 ZZZ", "1 SUP 20310101", "2 SUP", "3 SUP", "4 SUP", "5 SUP",
          "1 SUP 20310202", "2 SUP", "3 SUP", "4 SUP", "5 SUP"},
         {}},
    };
    for (const Case& c : cases) {
        // write() compares the file's existence with the count, and the second case writes
        // nothing, so the file of the case before has to go first.
        QFile::remove(path("out.prn"));
        notes.clear();
        EXPECT_EQ(Keys(write(c.ids)), c.keys) << c.what;
        EXPECT_EQ(notes, c.notes) << c.what;
    }
    // Leaving out a report or an offense is a matter for the notes; the list of segment errors
    // stays empty over all three cases.
    EXPECT_EQ(errors, QStringList());
    // Ids without a row in tblICR give a count of 0 and no file, not an empty one.
    EXPECT_EQ(WriteNibrsFile(
                  path("none.prn"), "06", "2031", {700, 701}, [](const QString&) {}, [](const QString&) {}),
              0);
    EXPECT_FALSE(QFile::exists(path("none.prn")));
}

// Property is gathered over the whole report and split by type of loss, one segment for each type.
// Within a segment the items go by falling value.
TEST_F(NibrsFileTest, PropertyGoesByValueHighestFirstAndTheAmountAsPlainDigits) {
    report(1, "VA0000001", "P");
    offense(1, 11, 1, "13A");
    offense(1, 12, 2, "220");
    QList<QVariantList> property;
    // Eleven descriptions, each once in its segment as the FBI's edits want it.
    const QStringList codes = {"01", "02", "03", "04", "05", "06", "07", "08", "10", "11", "12"};
    // Odd items belong to offense 11 and even ones to 12, so the ranking has to mix the two.
    // Values are stored times 10000: item 11 is 11 * 10000 * 100, which is written as 000001100.
    for (int i = 1; i <= 11; ++i)
        property.append({i % 2 ? 11 : 12, codes[i - 1], 7, qint64(i) * 10000 * 100});
    property.append({11, "77", 7, QVariant()});
    seed("tblProperty", {"OffenseID", "PropertyCode", "LossType", "Value"}, property);
    // One recovered item with loss type 5 gives a second property segment, which comes before the
    // one for type 7. Its description 12 also occurs under type 7, which is allowed because the
    // segments differ.
    seed("tblProperty", {"OffenseID", "PropertyCode", "LossType", "Value", "Recovered"},
         {{12, "12", 5, qint64(4500000), "2031-06-02"}});
    victim(1, 11, "1", {"13A", "220"});

    // A segment takes the ten most valuable items of its type of loss: the one without a value is
    // not among them.
    const QStringList lines = write({1});
    ASSERT_EQ(Keys(lines), QStringList({"1 P 20310601", "2 P", "2 P", "3 P", "3 P", "4 P", "5 P"}));
    QStringList values;
    for (int k = 0; k < 10; ++k)
        values << lines[4].mid(38 + 19 * k + 2, 9);
    EXPECT_EQ(values, QStringList({"000001100", "000001000", "000000900", "000000800", "000000700", "000000600",
                                   "000000500", "000000400", "000000300", "000000200"}));
    EXPECT_EQ(lines[3].mid(37, 1), "5");
    EXPECT_EQ(lines[4].mid(37, 1), "7");
}

// A long list of ids must come through complete, without reports lost or doubled.
TEST_F(NibrsFileTest, FifteenHundredMarkedReportsGiveFifteenHundredAdministrativeSegments) {
    // The recursion adds rows while i is below 2499, so the ids run from 1000 to 2499, which makes
    // 1500. The inserts that follow select from tblICR and so give each of these reports one
    // offense and one victim.
    ExecuteSQL("WITH RECURSIVE n(i) AS (SELECT 1000 UNION ALL SELECT i + 1 FROM n WHERE i < 2499) "
               "INSERT INTO tblICR (IncidID, ORI, IncidNo, ReportType, StartDate) "
               "SELECT i, 'VA0000001', 'N' || i, 1, '2031-06-01' FROM n");
    ExecuteSQL("INSERT INTO tblOffense (IncidID, OffenseID, OffenseNo, OffenseCode, AC, Location, Weapon1) "
               "SELECT IncidID, IncidID, 1, '13A', 'C', 5, '12' FROM tblICR");
    ExecuteSQL("INSERT INTO tblPeople (IncidID, PersonID, Type, SequenceNo, OtherType) "
               "SELECT IncidID, IncidID, 'V', '1', 'I' FROM tblICR");
    ExecuteSQL("INSERT INTO tblPeopleOffense (PersonID, Offense01) SELECT IncidID, '13A' FROM tblICR");
    QList<qint64> ids;
    for (qint64 id = 1000; id < 2500; ++id)
        ids << id;
    const QStringList lines = write(ids);
    // An administrative segment is 87 characters long and of level 1, so its line begins with
    // 00871.
    EXPECT_EQ(lines.filter(QRegularExpression("^00871")).size(), 1500);
    // Four lines a report: administrative, offense, victim and offender. 1500 * 4 = 6000.
    EXPECT_EQ(lines.size(), 6000);
}

// Walks one dialog through its whole life: the preset month and year, keys in the month box, an
// empty month, a refused overwrite and at last an export with notes. Results are kept in locals
// and compared after the dialog has closed.
TEST_F(NibrsFileTest, DialogTakesMonthAndYearAndOffersTheFileName) {
    report(1, "VA0000001", "A");
    offense(1, 11, 1, "13A");
    victim(1, 11, "1", {"13A"});
    report(2, "VA0000001", "B");
    report(3, "VA0000001", "C");
    mark({1, 2, 3});
    const QString existing = path("NI203106.PRN");
    // The file is there beforehand, so choosing it brings up the question about overwriting.
    WriteBytes(existing, "old");
    QString label, month, year, typed, focusAfterEnter, shown;
    bool focusInMonth = false, openAfterCancel = false, closed = false;
    openFromMenu([&](QWidget* d) {
        label = Modal::text(d, "lblUtility_2");
        QComboBox* cmbMonth = Combo(d, "cmbMonth");
        QComboBox* cmbYear = Combo(d, "cmbYear");
        month = cmbMonth->currentText();
        year = cmbYear->currentText();
        // Key and focus checks need an active window, so the test waits for it before sending
        // keys.
        d->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(d));
        cmbMonth->setFocus();
        // Typing 12x must leave the month at 06; Return then moves on to the year instead of
        // pressing OK.
        QTest::keyClicks(cmbMonth, "12x");
        typed = cmbMonth->currentText();
        QTest::keyClick(cmbMonth, Qt::Key_Return);
        focusAfterEnter = QApplication::focusWidget() == cmbYear || cmbYear->isAncestorOf(QApplication::focusWidget())
                              ? "cmbYear"
                              : "elsewhere";

        // The focus is put on the year first, so finding it on the month afterwards proves that
        // the check for an empty field moved it.
        cmbMonth->setEditText("");
        cmbYear->setFocus();
        answerMessage();
        Modal::click(d, "cmdOK");
        // The message box leaves no window active here: the dialog's own focus widget is the one it
        // gives the focus to when it is active again.
        focusInMonth = d->focusWidget() == cmbMonth;

        cmbMonth->setEditText("06");
        // The first OK asks for a file, is told not to overwrite it, and asks for a file again;
        // the empty answer cancels that second request. This makes two of the three proposed names
        // and leaves the dialog open.
        answerFile(existing);
        answerMessage(false);
        answerFile("");
        Modal::click(d, "cmdOK");
        openAfterCancel = d->isVisible();

        // The second round accepts the overwrite. The last message is the list of reports left
        // out, B and C, which have no offense.
        answerFile(existing);
        answerMessage(true);
        answerMessage();
        Modal::click(d, "cmdOK");
        shown = status();
        closed = !d->isVisible();
    });
    EXPECT_TRUE(Modal::allDone());
    EXPECT_EQ(label, "You are about to export 3 ICR records to an ASCII file in NIBRS ");
    EXPECT_EQ(month, "06");
    EXPECT_EQ(year, "2031");
    EXPECT_EQ(typed, "06");
    EXPECT_EQ(focusAfterEnter, "cmbYear");
    EXPECT_TRUE(focusInMonth);
    EXPECT_EQ(messages,
              QStringList({"NIBRS Crime Data Submission: Month and Year cannot be null. (2192)",
                           "NIBRS Crime Data Submission: " + existing + " already exists.  Overwrite it? (2192)",
                           "NIBRS Crime Data Submission: " + existing + " already exists.  Overwrite it? (2192)",
                           "NIBRS Crime Data Submission: ICR 2 (incident number B) is left out of the NIBRS file:\nit "
                           "has no offense.\nICR 3 (incident number C) is left out of the NIBRS file:\nit has no "
                           "offense. (2192)"}));
    EXPECT_EQ(proposals, QStringList({"NI203106.PRN", "NI203106.PRN", "NI203106.PRN"}));
    EXPECT_TRUE(openAfterCancel);
    EXPECT_TRUE(closed);
    EXPECT_EQ(shown, "Export complete.");
    const QByteArray bytes = FileBytes(existing);
    // Four segments of 87, 63, 129 and 45 characters, each with a line end of two, make 332 bytes.
    // Nothing of the old content remains.
    EXPECT_EQ(bytes.size(), 87 + 2 + 63 + 2 + 129 + 2 + 45 + 2);
    // Spells out the start of the line: length, level, I, month, year, four blanks, the ORI at
    // column 16, the incident number in twelve characters and the date at column 37.
    EXPECT_TRUE(bytes.startsWith("00871I062031    VA0000001A           20310601"));
}

// A value that does not fit drops the whole report, not just its segment or the surplus
// characters, and the other reports are still written.
TEST_F(NibrsFileTest, AValueTooLongForItsFieldLeavesItsReportOutNamedWithoutAnErrorBox) {
    // The higher ORI puts report 11 behind 12 and 13, which is why its note comes second although
    // its id is the lowest.
    report(11, "VA0123400", "CLEARED");
    ExecuteSQL("UPDATE tblICR SET Cleared = 12 WHERE IncidID = 11");
    report(12, "VA0000001", "VALUE");
    report(13, "VA0000001", "FINE");
    for (int id : {11, 12, 13}) {
        offense(id, id * 10 + 1, 1, "13A");
        victim(id, id * 10 + 1, "1", {"13A"});
    }
    // Stored times 10000, the second value is 1234567890, ten digits for a field of nine. The
    // recovered item of the same report does fit, yet no line of report 12 may appear in the file.
    seed("tblProperty", {"OffenseID", "PropertyCode", "LossType", "Value", "Recovered"},
         {{121, "01", 5, qint64(1000000), "2031-06-02"}, {121, "01", 7, qint64(12345678900000), QVariant()}});
    mark({11, 12, 13});
    const QString file = path("NI203106.PRN");
    QString shown;
    bool closed = false;
    openFromMenu(
        [&](QWidget* d) {
            Modal::click(d, "cmdOK");
            shown = status();
            closed = !d->isVisible();
        },
        [&] {
            // The file does not exist yet, so there is no question about overwriting: one file
            // answer and one for the notes.
            answerFile(file);
            answerMessage();
        });
    EXPECT_TRUE(Modal::allDone());
    EXPECT_EQ(errors, QStringList());
    EXPECT_EQ(messages, QStringList({"NIBRS Crime Data Submission: ICR 12 (incident number VALUE) is left out of the "
                                     "NIBRS file:\nthe value \"1234567890\" of Value 1 does not fit its 9 "
                                     "characters.\nICR 11 (incident number CLEARED) is left out of the NIBRS "
                                     "file:\nthe value \"12\" of Cleared does not fit its 1 character. (2192)"}));
    EXPECT_EQ(shown, "Export complete.");
    EXPECT_TRUE(closed);
    EXPECT_EQ(Keys(QString::fromLatin1(FileBytes(file)).split("\r\n", Qt::SkipEmptyParts)),
              QStringList({"1 FINE 20310601", "2 FINE", "4 FINE", "5 FINE"}));
}

// When writing fails halfway, the user gets the error, the dialog stays open and the earlier file
// keeps its content.
TEST_F(NibrsFileTest, AFailedWriteIsTheDriversErrorAndNoSuccessFollows) {
    report(1, "VA0000001", "A");
    offense(1, 11, 1, "13A");
    victim(1, 11, "1", {"13A"});
    mark({1});
    WriteBytes(path("full.prn"), "an earlier file");
    QString shown;
    bool open = false;
    {
        // This report needs 332 bytes, as in the dialog test above, so the limit stops the write.
        // The block ends the limit before the checks below.
        const FileSizeLimit full(100);
        openFromMenu(
            [&](QWidget* d) {
                Modal::click(d, "cmdOK");
                shown = status();
                open = d->isVisible();
                // The dialog is still open after the error, so it has to be closed here or the
                // menu action would never return.
                QTest::keyClick(d, Qt::Key_Escape);
            },
            [&] {
                answerFile(path("full.prn"));
                answerMessage(true);
                answerError();
            });
        EXPECT_TRUE(Modal::allDone());
    }
    EXPECT_EQ(errors, QStringList({"UtExR4 - cmdOk_Click"}));
    EXPECT_TRUE(open);
    // The message line no longer says that it is exporting.
    EXPECT_EQ(shown, "");
    EXPECT_EQ(FileBytes(path("full.prn")), "an earlier file");
}

// Marks outlive the reports they point to. Neither id has a row, so each gets a note of its own
// and the status line says that no file was made.
TEST_F(NibrsFileTest, OnlyDeletedReportsMarkedWritesNoFileAndCloses) {
    mark({700, 701});
    const QString file = path("NI203106.PRN");
    QString shown;
    bool closed = false;
    openFromMenu(
        [&](QWidget* d) {
            Modal::click(d, "cmdOK");
            shown = status();
            closed = !d->isVisible();
        },
        [&] {
            answerFile(file);
            answerMessage();
        });
    EXPECT_TRUE(Modal::allDone());
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_EQ(shown, "No incident was written: no NIBRS file was made.");
    // All notes share one message box, headed by the same sentence as the status line.
    EXPECT_EQ(messages, QStringList({"NIBRS Crime Data Submission: No incident was written: no NIBRS file was made.\n"
                                     "ICR 700 is left out of the NIBRS file:\nit no longer exists; it was deleted "
                                     "after it was marked.\nICR 701 is left out of the NIBRS file:\nit no longer "
                                     "exists; it was deleted after it was marked. (2192)"}));
    EXPECT_TRUE(closed);
}

// An empty answer from the file dialog stands for Cancel. It ends the export but not the NIBRS
// dialog, which the test then closes with its own button.
TEST_F(NibrsFileTest, CancelInTheFileDialogLeavesTheDialogOpenAndNoFile) {
    report(1, "VA0000001", "A");
    offense(1, 11, 1, "13A");
    mark({1});
    bool open = false;
    openFromMenu(
        [&](QWidget* d) {
            Modal::click(d, "cmdOK");
            open = d->isVisible();
            Modal::click(d, "cmdCancel");
        },
        [&] { answerFile(""); });
    EXPECT_TRUE(Modal::allDone());
    EXPECT_TRUE(open);
    EXPECT_TRUE(QDir(folder->path()).entryList({"*.PRN", "*.prn"}).isEmpty());
}

// Checks each of the seven levels in one file: Group A report 1 gives levels 1 to 6, Group B
// report 2 gives only a level 7 line for each arrestee.
TEST_F(NibrsFileTest, GroupAIncidentsGetTheirPersonsAndGroupBArrestsTheirArrestees) {
    seed("tblTypeCrime", {"Code", "\"Group\""}, {{"120", "A"}});
    report(1, "VA0000001", "A");
    // Seeded by hand because offense() would leave offense 120 without a weapon.
    seed("tblOffense", {"IncidID", "OffenseID", "OffenseNo", "OffenseCode", "AC", "Location", "Weapon1"},
         {{1, 11, 1, "120", "C", 5, "12"}});
    seed("tblProperty", {"OffenseID", "PropertyCode", "LossType", "Value"}, {{11, "77", 7, qint64(1000000)}});
    report(2, "VA0000001", "B");
    offense(2, 21, 1, "90Z");
    report(3, "VA0000001", "C");
    offense(3, 31, 1, "13A");
    // Report 1 lists arrestee 104 before suspect 103, while the file has to give them as 01 and
    // 02. Both get an offender segment, and 104, having an arrest row, an arrestee segment as
    // well.
    seed("tblPeople", {"IncidID", "PersonID", "Type", "SequenceNo", "Sex"},
         {{1, 104, "A", "2", "M"},
          {1, 103, "O", "1", "M"},
          {2, 201, "A", "1", "M"},
          {2, 202, "A", "2", "F"},
          {3, 301, "O", "123", "M"},
          {3, 302, "O", "2", "M"},
          {3, 303, "A", "3", "M"}});
    victim(1, 101, "1", {"120"});
    victim(1, 102, "2", {"120"});
    victim(3, 304, "1", {"13A"});
    QStringList columns = {"PersonID", "ArrestNo", "ArrestDate"};
    seed("tblPeopleArrest", columns << arrestColumns(),
         {{104, "X104", "2031-06-02", "O", "N", "13A", "01"},
          {201, "X201", "2031-06-03", "O", "N", "90Z", "01"},
          {202, "X202", "2031-06-04", "O", "N", "90Z", "01"}});
    mark({1, 2, 3});
    openFromMenu([&](QWidget* d) { Modal::click(d, "cmdOK"); },
                 [&] {
                     answerFile(path("NI203106.PRN"));
                     answerMessage();
                 });
    EXPECT_TRUE(Modal::allDone());
    // Person 301's number is too long for the offender segments, which leaves its report out.
    EXPECT_EQ(errors, QStringList());
    EXPECT_EQ(messages, QStringList({"NIBRS Crime Data Submission: ICR 3 (incident number C) is left out of the NIBRS "
                                     "file:\nthe value \"123\" of SequenceNo does not fit its 2 characters. (2192)"}));

    const QStringList lines = QString::fromLatin1(FileBytes(path("NI203106.PRN"))).split("\r\n", Qt::SkipEmptyParts);
    // The full length of each level without its line end. A change to a segment's layout has to be
    // carried over here.
    const QHash<QString, int> lengths = {{"1", 87}, {"2", 63},  {"3", 307}, {"4", 129},
                                         {"5", 45}, {"6", 110}, {"7", 66}};
    // A line as its level, incident or arrest number and person number.
    QStringList shapes;
    for (const QString& line : lines) {
        const QString level = line.mid(4, 1);
        EXPECT_EQ(line.size(), lengths.value(level)) << line.toStdString();
        // From level 4 on, the person's number stands at column 37, in three digits for victims
        // and two for the others. In level 7 the arrest number takes the place of the incident
        // number at column 25.
        shapes << level + " " + line.mid(25, 12).trimmed() +
                      (level.toInt() >= 4 ? " " + line.mid(37, level == "4" ? 3 : 2) : QString());
    }
    EXPECT_EQ(shapes, QStringList({"1 A", "2 A", "3 A", "4 A 001", "4 A 002", "5 A 01", "5 A 02", "6 A 02", "7 X201 01",
                                   "7 X202 02"}));
    // In a level 7 line the arrest date follows the two-digit person number, so it starts at
    // column 39.
    EXPECT_EQ(lines[8].mid(39, 8), "20310603");
    EXPECT_EQ(lines[9].mid(39, 8), "20310604");
}

// Uses awkward rows: a code with an apostrophe, lower-case codes and person types, links to
// persons who are not in the report, and two rows where one is expected.
TEST_F(NibrsFileTest, VictimLinksAndArrestRowsAreReadFromTheDatabase) {
    report(1, "VA0000001", "L");
    // The apostrophe must survive the lookup. Being Group A in tblTypeCrime is not enough for X'Y
    // to be reported, as the expected note shows.
    seed("tblTypeCrime", {"Code", "\"Group\""}, {{"X'Y", "A"}});
    offense(1, 11, 1, "13A");
    offense(1, 12, 2, "X'Y");
    ExecuteSQL("UPDATE tblOffense SET Circumstance1 = '05', AddlCircumstances = 'b' WHERE OffenseID = 12");
    seed("tblPeople", {"IncidID", "PersonID", "Type", "SequenceNo", "OtherType", "Sex"},
         {{1, 101, "V", "1", "I", "F"},
          {1, 102, "a", "2", QVariant(), "M"},
          {1, 103, "O", "4", QVariant(), "M"},
          {9, 901, "O", "3", QVariant(), "M"}});
    // The victim names a suspect of the report, one of another report and a deleted person.
    seed("tblPeopleOffense",
         {"PersonID", "Injury", "Offense01", "Offense02", "Offender01", "Offender02", "Offender03", "Relationship01",
          "Relationship02", "Relationship03"},
         {{101, "0301", "13a", "x'y", 901, 555, 103, "AQ", "SE", "ST"},
          {101, "07", "13A", "", QVariant(), QVariant(), QVariant(), "", "", ""}});
    QStringList columns = {"PersonID", "ArrestNo", "ArrestDate"};
    // The later arrest is inserted first. The arrestee segment is expected to use that row, so
    // neither the earlier date nor the second row wins.
    seed("tblPeopleArrest", columns << arrestColumns(),
         {{102, "FIRST", "2031-06-02", "O", "N", "13A", "01"}, {102, "SECOND", "2031-06-01", "O", "N", "13A", "01"}});

    // Offense X'Y, on no list of the FBI's, is left out with the victim's link to it and its
    // circumstances.
    const QStringList lines = write({1});
    EXPECT_EQ(errors, QStringList());
    EXPECT_EQ(notes, QStringList({"ICR 1 (incident number L) is written without offense X'Y:\noffense X'Y is on no "
                                  "list of NIBRS offenses (FBI edit 204)."}));
    // One line each of levels 1, 2 and 4, two offenders, and one arrestee.
    ASSERT_EQ(lines.size(), 6);
    // Victim 001 with 13A from the lower-case 13a; the blanks after it show that the link to X'Y
    // is gone.
    EXPECT_EQ(lines[2].mid(37, 12), "00113A      ");
    // Five blanks where the circumstances of X'Y would be, then the injuries LB, then the one
    // remaining link: person 103 as number 04 with relationship ST.
    EXPECT_EQ(lines[2].mid(79, 18), "     "
                                    "LB   "
                                    "04ST    ");
    // Person 102 has the lower-case type a and still gets an offender segment, numbered 02.
    EXPECT_EQ(lines[3].left(5) + lines[3].mid(37, 2), "0045502");
    EXPECT_EQ(lines[5].mid(37, 22), "02FIRST       20310602");
}

// Gives each report values that can be worked out from its number, so a row that strays into a
// neighbouring report shows up as a wrong value.
TEST_F(NibrsFileTest, EachReportOfALongFileGetsOnlyItsOwnRows) {
    // 250 reports: report i has an offense, property when i % 5 is 0, a victim unless i % 3 is 0
    // (the others are left out of the file), and an arrestee whose arrest row exists for even i (the
    // others are left out of the arrestee segments); ages tell the reports apart.
    const QString numbers = "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 250) ";
    // The numbers are padded to three digits so that sorting by incident number gives the same
    // order as sorting by i.
    ExecuteSQL(numbers + "INSERT INTO tblICR (IncidID, ORI, IncidNo, ReportType, StartDate) "
                         "SELECT i, 'VA0000001', printf('R%03d', i), 1, '2031-06-01' FROM n");
    // The reports with property are robberies, the others aggravated assaults.
    seed("tblTypeCrime", {"Code", "\"Group\""}, {{"120", "A"}});
    const QString code = "CASE WHEN i % 5 = 0 THEN '120' ELSE '13A' END";
    ExecuteSQL(numbers +
               "INSERT INTO tblOffense (IncidID, OffenseID, OffenseNo, OffenseCode, AC, Location, Weapon1) "
               "SELECT i, i, 1, " +
               code + ", 'C', 5, '12' FROM n");
    ExecuteSQL(numbers + "INSERT INTO tblProperty (OffenseID, PropertyCode, LossType, Value) "
                         "SELECT i, '77', 7, i * 10000 FROM n WHERE i % 5 = 0");
    ExecuteSQL(numbers + "INSERT INTO tblPeople (IncidID, PersonID, Type, OtherType, SequenceNo, Age1) "
                         "SELECT i, 1000 + i, 'V', 'I', '1', 10 + i % 80 FROM n WHERE i % 3 <> 0");
    ExecuteSQL(numbers + "INSERT INTO tblPeopleOffense (PersonID, Offense01) SELECT 1000 + i, " + code +
               " FROM n WHERE i % 3 <> 0");
    // The arrestee's age is shifted by 7 against the victim's, so the two cannot be mixed up:
    // report 10 has a victim of 20 and an arrestee of 27.
    ExecuteSQL(numbers + "INSERT INTO tblPeople (IncidID, PersonID, Type, SequenceNo, Age1, Sex) "
                         "SELECT i, 2000 + i, 'A', '1', 10 + (i + 7) % 80, 'M' FROM n");
    ExecuteSQL(numbers + "INSERT INTO tblPeopleArrest (PersonID, ArrestNo, ArrestDate, Type, Multiple, OffenseCode, "
                         "ArmedWith1, Dispostion) SELECT 2000 + i, 'X' || i, '2031-06-02', 'O', 'N', '13A', '01', 'H' "
                         "FROM n WHERE i % 2 = 0");
    QList<qint64> ids;
    for (qint64 id = 1; id <= 250; ++id)
        ids << id;

    // Per report, its lines as "level:field" with the field that names its own rows.
    QHash<int, QStringList> written;
    QList<int> fileOrder;
    for (const QString& line : write(ids)) {
        // The incident number starts at column 25 with R, so the report's number is in the three
        // columns after it.
        const int report = line.mid(26, 3).toInt();
        const QString level = line.mid(4, 1);
        // Adds a report only when it differs from the one on the line before. If a report's lines
        // were split up, it would be listed twice and the size check below would fail.
        if (fileOrder.isEmpty() || fileOrder.last() != report)
            fileOrder << report;
        const QHash<QString, QString> field = {{"1", ""},
                                               {"2", line.mid(37, 3)},
                                               {"3", line.mid(40, 9)},
                                               {"4", line.mid(71, 2)},
                                               {"5", line.mid(39, 2)},
                                               {"6", line.mid(39, 12).trimmed() + "/" + line.mid(70, 2)}};
        written[report] << level + ":" + field.value(level);
    }
    EXPECT_EQ(errors, QStringList());
    // 83 reports without a victim, and the arrestees without an arrest row of the 83 others with an
    // odd number.
    EXPECT_EQ(notes.size(), 83 + 83);
    EXPECT_EQ(notes.filter("has no arrest record").size(), 83);
    ASSERT_EQ(written.size(), 167);
    // The reports are made batch by batch side by side: the file and the notes still go report by
    // report.
    EXPECT_TRUE(std::is_sorted(fileOrder.begin(), fileOrder.end()));
    EXPECT_EQ(fileOrder.size(), 167);
    static const QRegularExpression named("ICR (\\d+) ");
    QList<int> notesOrder;
    for (const QString& note : std::as_const(notes))
        notesOrder << named.match(note).captured(1).toInt();
    EXPECT_TRUE(std::is_sorted(notesOrder.begin(), notesOrder.end())) << notes.join('\n').toStdString();
    // A note that does not name its report in the expected form would be read as 0.
    EXPECT_FALSE(notesOrder.contains(0));
    for (int i = 1; i <= 250; ++i) {
        if (i % 3 == 0) {
            EXPECT_FALSE(written.contains(i)) << "report " << i;
            continue;
        }
        const QString age = QString::number(10 + (i + 7) % 80);
        // For report 10 this builds 1:, 2:120, 3:000000010, 4:20, 5:27 and 6:X10/27. The order
        // counts too, as the lists are compared as they stand in the file.
        QStringList expected = {"1:", i % 5 == 0 ? "2:120" : "2:13A"};
        if (i % 5 == 0)
            expected << "3:" + QString::number(i).rightJustified(9, '0');
        expected << "4:" + QString::number(10 + i % 80);
        expected << "5:" + age;
        if (i % 2 == 0)
            expected << "6:X" + QString::number(i) + "/" + age;
        EXPECT_EQ(written.value(i), expected) << "report " << i;
    }
}
