/*
 * Drives the export, delete and NIBRS utilities for marked incident reports through their menu
 * items, and checks the dialogs, files, rows, messages and marks that result. A test signs on,
 * usually seeds the nine ICR tables, marks ids in the global gICRMarks and then triggers an item
 * through choose, which queues the reactions to the coming dialogs beforehand. Afterwards rowsOf
 * reads a database back in the form that Together builds from the expected constants. The seeded
 * rows and those constants describe the same data twice, so a change to one needs the same change
 * in the other.
 */
#include "exchangefixture.h"
#include "support/modal.h"

#include "core/app/frmMDIMain.h"
#include "core/data/general.h"
#include "core/data/state.h"
#include "core/data/textfile.h"
#include "core/security/rights.h"
#include "core/ui/ProgramDialog.h"
#include "core/ui/help.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>

namespace {

// The order matters: the export test compares it with the order in which the tables were created
// in the exported file. Detail tables stand before their parents, such as tblProperty before
// tblOffense.
const QStringList kIcrTables = {"tblICR",     "tblReview",       "tblEnclosure",         "tblProperty",
                                "tblOffense", "tblPeopleArrest", "tblPeopleDescription", "tblPeopleOffense",
                                "tblPeople"};

// What identifies the rows of each ICR table, in a fixed order.
const QMap<QString, QString> kRowKeys = {
    {"tblICR", "SELECT IncidID, Password FROM tblICR ORDER BY 1"},
    {"tblReview", "SELECT IncidID, Reviewer FROM tblReview ORDER BY 1, 2"},
    {"tblEnclosure", "SELECT IncidID, EnclNo FROM tblEnclosure ORDER BY 1, 2"},
    {"tblProperty", "SELECT OffenseID, PropertyCode FROM tblProperty ORDER BY 1, 2"},
    {"tblOffense", "SELECT IncidID, OffenseID FROM tblOffense ORDER BY 1, 2"},
    {"tblPeopleArrest", "SELECT PersonID, ArrestNo FROM tblPeopleArrest ORDER BY 1, 2"},
    {"tblPeopleDescription", "SELECT PersonID, Hair FROM tblPeopleDescription ORDER BY 1, 2"},
    {"tblPeopleOffense", "SELECT PersonID, Injury FROM tblPeopleOffense ORDER BY 1, 2"},
    {"tblPeople", "SELECT IncidID, PersonID FROM tblPeople ORDER BY 1, 2"},
};

using MarkedRows = QMap<QString, QStringList>;

// Report 3 has offenses with property, report 5 people with arrest, description and offense
// rows, report 7 nothing; report 9 has a row in every table. Offense 91 and person 91 share a
// number, so a selection by the wrong key shows.
const MarkedRows kReport3 = {{"tblICR", {"3|$argon2id$v=19$hash"}},
                       {"tblReview", {"3|R3"}},
                       {"tblEnclosure", {"3|1"}},
                       {"tblProperty", {"31|01", "31|02", "32|03"}},
                       {"tblOffense", {"3|31", "3|32"}}};
// A NULL column reads back as <null>. Person 52 has an arrest row only, so the three detail tables
// differ in their row counts.
const MarkedRows kReport5 = {{"tblICR", {"5|<null>"}},
                       {"tblPeopleArrest", {"51|A51", "52|A52"}},
                       {"tblPeopleDescription", {"51|BLK"}},
                       {"tblPeopleOffense", {"51|I51"}},
                       {"tblPeople", {"5|51", "5|52"}}};
// With no detail rows at all, this report shows which tables an export creates even when they stay
// empty.
const MarkedRows kReport7 = {{"tblICR", {"7|<null>"}}};
// No test marks this report. It must be absent from each export and whole after each deletion.
const MarkedRows kReport9 = {{"tblICR", {"9|<null>"}},
                       {"tblReview", {"9|R9"}},
                       {"tblEnclosure", {"9|1"}},
                       {"tblProperty", {"91|09"}},
                       {"tblOffense", {"9|91"}},
                       {"tblPeopleArrest", {"91|A91"}},
                       {"tblPeopleDescription", {"91|BRO"}},
                       {"tblPeopleOffense", {"91|I91"}},
                       {"tblPeople", {"9|91"}}};

// The rows of the reports together, every ICR table listed.
MarkedRows Together(const QList<MarkedRows>& reports) {
    MarkedRows all;
    // Indexing creates an empty entry. Without it a table that exists but holds no rows would be
    // missing here, while rowsOf lists it with an empty list, and the two maps would differ.
    for (const QString& table : kIcrTables)
        all[table];
    for (const MarkedRows& report : reports)
        for (auto it = report.begin(); it != report.end(); ++it)
            all[it.key()] << it.value();
    // The lists were joined report by report, so they are sorted to match the ORDER BY of
    // kRowKeys. This is a sort of text: it agrees with the numeric order only while ids have
    // equally many digits. A report 10 would come before report 3 here but after it in the query.
    for (QStringList& rows : all)
        rows.sort();
    return all;
}

// Adds to the exchange fixture the seeded reports, the marks and the ways to open a utility. The
// expected values of its tests rest on the reports 3, 5, 7 and 9.
class MarkedICRs : public ExchangeTest {
protected:
    void seedReports() {
        seed("tblICR", {"IncidID", "Password"},
             {{3, "$argon2id$v=19$hash"}, {5, QVariant()}, {7, QVariant()}, {9, QVariant()}});
        seed("tblReview", {"IncidID", "Reviewer"}, {{3, "R3"}, {9, "R9"}});
        seed("tblEnclosure", {"IncidID", "EnclNo"}, {{3, 1}, {9, 1}});
        seed("tblOffense", {"IncidID", "OffenseID"}, {{3, 31}, {3, 32}, {9, 91}});
        // Property hangs on the offense, not on the report, so its rows are reached only through
        // tblOffense: report 3 owns 31 and 32, report 9 owns 91. The person detail tables below
        // hang on tblPeople in the same way.
        seed("tblProperty", {"OffenseID", "PropertyCode"}, {{31, "01"}, {31, "02"}, {32, "03"}, {91, "09"}});
        seed("tblPeople", {"IncidID", "PersonID"}, {{5, 51}, {5, 52}, {9, 91}});
        seed("tblPeopleArrest", {"PersonID", "ArrestNo"}, {{51, "A51"}, {52, "A52"}, {91, "A91"}});
        seed("tblPeopleDescription", {"PersonID", "Hair"}, {{51, "BLK"}, {91, "BRO"}});
        seed("tblPeopleOffense", {"PersonID", "Injury"}, {{51, "I51"}, {91, "I91"}});
    }
    // Marks the ids in an array that ends just after the highest of them.
    static void mark(const QList<int>& ids) {
        // The index is the report id itself, so {3, 5, 7} gives eight elements, 0 to 7. The list
        // must not be empty, because the result of max_element is dereferenced.
        gICRMarks.assign(size_t(*std::max_element(ids.begin(), ids.end())) + 1, false);
        for (int id : ids)
            gICRMarks[size_t(id)] = true;
    }
    // The rows of the ICR tables that a file holds; a table it lacks is not listed.
    static MarkedRows rowsOf(const QString& path) {
        MarkedRows all;
        // The table names are read first so that no query runs on a table the file lacks. A
        // missing table leaves no key and an empty one leaves an empty list, and the comparison
        // tells them apart.
        const QStringList tables = rows(path, "SELECT name FROM sqlite_master WHERE type = 'table'");
        for (const QString& table : kIcrTables)
            if (tables.contains(table))
                all[table] = rows(path, kRowKeys[table]);
        return all;
    }
    // A user with every right on the ICR tables but `right` on `table`.
    void signOnWithout(const QString& table, quint32 right) {
        addUser("pat");
        const quint32 all = Rights::Read | Rights::Insert | Rights::Update | Rights::Delete;
        // The mask clears the one bit on the one table and leaves the other three rights there.
        // The permissions are set before the user logs in.
        for (const QString& t : kIcrTables)
            administrator().SetPermissions("pat", t, t == table ? all & ~right : all);
        logIn("pat");
    }
    // Opens a utility as its item of Tools > ICR Utilities does.
    static void choose(const QString& item, std::function<void(QWidget*)> act,
                       const std::function<void()>& answers = {}) {
        // Both the act and the answers have to be queued before the trigger, since the modal
        // dialogs run inside it. The act goes first because the utility's own dialog opens before
        // the file dialog or message that the answers are for.
        Modal::next(std::move(act));
        if (answers)
            answers();
        QAction* action = frmMDIMain::instance()->findChild<QAction*>(item);
        // A failed assertion returns from this function only. The calling test goes on, and its
        // later checks fail as well.
        ASSERT_TRUE(action && action->isEnabled()) << item.toStdString();
        action->trigger();
    }
    void exportTo(const QString& path) {
        choose(
            "mnuToolsICRExport", [](QWidget* d) { Modal::click(d, "cmdOK"); }, [&] { answerFile(path); });
    }
    void deleteMarked(const std::function<void()>& answers) {
        choose(
            "mnuToolsICRdelete", [](QWidget* d) { Modal::click(d, "cmdOK"); }, answers);
    }
    // Writes the lock list with one line for each open report, in the form of an id, two blanks,
    // the word from and a user name.
    static void lock(const QStringList& lines) { WriteTextLines(ProgramFile("icrlock.txt"), lines); }
};

struct NoticeCase {
    const char* item;
    const char* form;
    const char* caption;
    int helpId;
    int labelCount;
    const char* label8; // the last line
    bool byEsc;
};

// Lets GoogleTest print a failing case by its form name instead of by its bytes. It has to stand
// in the namespace of the type to be found.
void PrintTo(const NoticeCase& c, std::ostream* os) {
    *os << c.form;
}

class Notices : public MarkedICRs, public ::testing::WithParamInterface<NoticeCase> {};

// No mark is set, so each item opens its notice form instead of the working dialog. What the
// dialog shows is copied while it is open and compared after choose returns, when it is closed.
TEST_P(Notices, WithoutMarksEachUtilityShowsItsNotice) {
    const NoticeCase& c = GetParam();
    signOnAdmin();
    QString form, caption, label8;
    int labels = 0, helpAfterF1 = 0;
    bool closed = false;
    choose(c.item, [&](QWidget* d) {
        form = d->objectName();
        caption = d->windowTitle();
        // The pattern takes exactly one digit after the underscore, so other labels of the form
        // are not counted.
        labels = int(d->findChildren<QLabel*>(QRegularExpression("^lblUtility_\\d$")).size());
        label8 = Modal::text(d, "lblUtility_8");
        EXPECT_EQ(d->findChild<QWidget*>("cmdCancel"), nullptr);
        QTest::keyClick(d, Qt::Key_F1);
        // The help id is read before the dialog closes, because closing it puts the general id
        // 1000 back, as the last check shows.
        helpAfterF1 = gHelpContextID;
        if (c.byEsc)
            QTest::keyClick(d, Qt::Key_Escape);
        else
            Modal::click(d, "cmdOK");
        closed = !d->isVisible();
    });
    // F1 has opened help, which is closed here so that it does not outlive the test.
    CloseHelpWindows();
    EXPECT_EQ(form, c.form);
    EXPECT_EQ(caption, c.caption);
    EXPECT_EQ(labels, c.labelCount);
    EXPECT_EQ(label8, c.label8);
    EXPECT_EQ(helpAfterF1, c.helpId);
    EXPECT_TRUE(closed);
    EXPECT_EQ(gHelpContextID, 1000);
}

// The delete notice has nine labels and is closed with Esc, the other two have eight and are
// closed with OK, so both ways out are covered.
INSTANTIATE_TEST_SUITE_P(Cases, Notices,
                         ::testing::Values(NoticeCase{"mnuToolsICRExport", "frmUtExR1", "Incident Report Export", 2170,
                                                      8, "exporting these ICRs to an external database file.", false},
                                           NoticeCase{"mnuToolsICRdelete", "frmUtDeR1", "Incident Report Delete", 2190,
                                                      9, "more ICRs by checking the filter column.", true},
                                           NoticeCase{"mnuToolsICRNIBRS", "frmUtExR3", "NIBRS Crime Data Submission",
                                                      2192, 8, "exporting these ICRs to an external NIBRS file.",
                                                      false}));

TEST_F(MarkedICRs, WithMarksTheDialogsCountThemAndCancelChangesNothing) {
    signOnAdmin();
    seedReports();
    mark({3, 5, 7});
    QStringList texts;
    // Builds the act for one dialog. The label is captured by value because the returned function
    // runs after this call has ended, when a reference to the parameter would dangle.
    const auto note = [&](const QString& label) {
        return [&, label](QWidget* d) {
            texts << d->objectName() + ": " + Modal::text(d, label);
            QTest::keyClick(d, Qt::Key_F1);
            texts << QString::number(gHelpContextID);
            QTest::keyClick(d, Qt::Key_Escape);
        };
    };
    choose("mnuToolsICRExport", note("lblUtility_2"));
    texts << QString::number(gHelpContextID);
    choose("mnuToolsICRdelete", note("lblUtility_5"));
    texts << QString::number(gHelpContextID);
    // Here OK is pressed and the question that follows is answered with no, the second way to back
    // out after Esc in the dialog.
    deleteMarked([&] { answerMessage(false); });
    CloseHelpWindows();
    EXPECT_EQ(texts, QStringList({"frmUtExR2: You are about to export 3 ICR records to a separate MDB", "2170", "1000",
                                  "frmUtDeR2: At this time, 3 ICRs are marked for deletion.  To delete these", "2190",
                                  "1000"}));
    EXPECT_EQ(messages, QStringList{"ICR Delete: Are you sure? (2190)"});
    EXPECT_EQ(rowsOf(gDbPath), Together({kReport3, kReport5, kReport7, kReport9}));
    EXPECT_EQ(gICRMarks, std::vector<bool>({false, false, false, true, false, true, false, true}));
}

TEST_F(MarkedICRs, ExportHoldsExactlyTheMarkedRowsInTheirOrder) {
    signOnAdmin();
    seedReports();
    mark({3, 5, 7});
    const QString path = folder->file("IR240131.mdb");
    exportTo(path);
    EXPECT_EQ(proposals, QStringList{"IR240131.mdb"});
    EXPECT_EQ(status(), "Export complete.");
    // The rowid order of sqlite_master is the order in which the tables were created.
    EXPECT_EQ(rows(path, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY rowid"), kIcrTables);
    EXPECT_EQ(rowsOf(path), Together({kReport3, kReport5, kReport7}));
    // The exported table must have the same columns in the same order as the source, not just
    // those that kRowKeys reads.
    EXPECT_EQ(rows(path, "SELECT name FROM pragma_table_info('tblICR')"),
              rows(gDbPath, "SELECT name FROM pragma_table_info('tblICR')"));
    EXPECT_EQ(gICRMarks.size(), 8u); // the marks stay
}

struct ShapeCase {
    const char* name;
    QList<int> marks;
    QStringList tables;
};

void PrintTo(const ShapeCase& c, std::ostream* os) {
    *os << c.name;
}

class ExportShape : public MarkedICRs, public ::testing::WithParamInterface<ShapeCase> {};

// The file's set of tables depends on the marked reports. tblOffense and tblPeople are created
// even when empty, but their detail tables only when a marked report has an offense or a person:
// marking 7 alone gives five tables, 5 and 7 give eight.
TEST_P(ExportShape, DetailTablesComeOnlyWithTheirParents) {
    signOnAdmin();
    seedReports();
    mark(GetParam().marks);
    const QString path = folder->file("IRexport"); // typed without ".mdb"
    exportTo(path);
    EXPECT_EQ(rows(path, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY rowid"), GetParam().tables);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExportShape,
    ::testing::Values(
        ShapeCase{"NoOffenses",
                  {5, 7},
                  {"tblICR", "tblReview", "tblEnclosure", "tblOffense", "tblPeopleArrest", "tblPeopleDescription",
                   "tblPeopleOffense", "tblPeople"}},
        ShapeCase{
            "NoPeople", {3, 7}, {"tblICR", "tblReview", "tblEnclosure", "tblProperty", "tblOffense", "tblPeople"}},
        ShapeCase{"BareReportOnly", {7}, {"tblICR", "tblReview", "tblEnclosure", "tblOffense", "tblPeople"}}));

// The table that cannot be read is the last of kIcrTables, so the file must be absent although the
// user may read the eight before it.
TEST_F(MarkedICRs, ExportWithoutTheReadRightOnPeopleWritesNoFileAndStaysOpen) {
    signOnWithout("tblPeople", Rights::Read);
    seedReports();
    mark({3, 5, 7});
    const QString path = folder->file("IR240131.mdb");
    bool stillOpen = false;
    choose(
        "mnuToolsICRExport",
        [&](QWidget* d) {
            Modal::click(d, "cmdOK");
            stillOpen = d->isVisible();
            // The export has failed and left the dialog open, so the act must close it itself or
            // the trigger would not return.
            Modal::click(d, "cmdCancel");
        },
        [&] {
            answerFile(path);
            answerError();
        });
    EXPECT_EQ(errors, QStringList{"UtExR2 - cmdOk_Click"});
    EXPECT_TRUE(stillOpen);
    EXPECT_FALSE(QFile::exists(path));
}

// Unlike a failed export, a cancelled file dialog closes the export dialog too, without an error.
// No rows are needed, only a mark that leads past the notice.
TEST_F(MarkedICRs, CancellingTheFileDialogClosesTheExport) {
    signOnAdmin();
    mark({7});
    bool closed = false;
    choose(
        "mnuToolsICRExport",
        [&](QWidget* d) {
            Modal::click(d, "cmdOK");
            closed = !d->isVisible();
        },
        [&] { answerFile(""); });
    EXPECT_TRUE(closed);
    EXPECT_EQ(errors, QStringList());
}

TEST_F(MarkedICRs, DeletionRemovesTheMarkedReportsWithAllTheirRows) {
    signOnAdmin();
    seedReports();
    mark({3, 5, 7});
    deleteMarked([&] { answerMessage(true); });
    EXPECT_EQ(messages, QStringList{"ICR Delete: Are you sure? (2190)"});
    EXPECT_EQ(status(), "Delete complete.");
    EXPECT_EQ(rowsOf(gDbPath), Together({kReport9}));
    // Both mark lists are rebuilt to the highest report id plus 1001 elements. With report 9 the
    // highest that is 1010, for the ids 0 to 1009.
    EXPECT_EQ(gICRMarks, std::vector<bool>(9 + 1001, false));
    EXPECT_EQ(gICRQueryMarks, std::vector<bool>(9 + 1001, false));
}

TEST_F(MarkedICRs, LockedReportsStayAndAreNamedAndEveryMarkIsCleared) {
    signOnAdmin();
    seedReports();
    mark({3, 5, 7});
    // The query marks start too short and set, so that the rebuild below shows in both their size
    // and their values.
    gICRQueryMarks.assign(3, true);
    // Report 12 is not marked and must not be named. Report 5 is listed twice, and the message
    // takes the user of its first line only.
    lock({"12  from CAT", "5  from ANN", "7  from BOB", "5  from CAT"});
    deleteMarked([&] {
        answerMessage(true);
        answerMessage(true);
    });
    EXPECT_EQ(messages,
              QStringList({"ICR Delete: Are you sure? (2190)",
                           "Data Alert: Records of ICR#  5,  7 are currently open for use by ANN, BOB.  They cannot be "
                           "deleted. (2190)"}));
    EXPECT_EQ(rowsOf(gDbPath), Together({kReport5, kReport7, kReport9}));
    // The marks of 5 and 7 are cleared too, although both reports are still there.
    EXPECT_EQ(gICRMarks, std::vector<bool>(9 + 1001, false));
    EXPECT_EQ(gICRQueryMarks, std::vector<bool>(9 + 1001, false));
}

TEST_F(MarkedICRs, DeletionWithoutTheDeleteRightOnOneTableDeletesNothingAndKeepsTheMarks) {
    signOnWithout("tblPeopleOffense", Rights::Delete);
    seedReports();
    mark({3, 5, 7});
    deleteMarked([&] {
        answerMessage(true);
        answerError();
    });
    EXPECT_EQ(errors, QStringList{"UtDer2 - cmdOk_Click"});
    // The progress text is still shown because the deletion stopped before it could report
    // completion.
    EXPECT_EQ(status(), "Deleting data from tblICR table and its subtables, please wait.....");
    // The user may delete from the other eight tables, yet their rows are all there: the deletion
    // is done as a whole or not at all.
    EXPECT_EQ(rowsOf(gDbPath), Together({kReport3, kReport5, kReport7, kReport9}));
    EXPECT_EQ(gICRMarks, std::vector<bool>({false, false, false, true, false, true, false, true}));
}

} // namespace
