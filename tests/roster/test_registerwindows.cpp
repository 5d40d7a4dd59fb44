/*
 * Checks the register windows for vehicles, weapons, citations and interviews from the outside:
 * seeded rows go into the database, buttons, keys and heading clicks drive the window, and the
 * grid, the record source, the tables and the lock file are compared afterwards. Dialogs are
 * modal, so their answers are queued before the click that opens them, and Modal::allDone() then
 * confirms that each was used. The fixture's lists carry the evidence: shown holds the notices,
 * openings the calls of the person editor, and inEditor runs while that editor is open. The lists
 * grow through a test, so they are cleared before a step that counts them anew.
 */
#include "rosterfixture.h"
#include "support/modal.h"

#include "core/app/frmMDIMain.h"
#include "core/data/database.h"
#include "core/data/dberror.h"
#include "core/data/recordset.h"
#include "core/data/state.h"
#include "core/data/textfile.h"
#include "core/security/rights.h"
#include "roster/RegisterWindow.h"

#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace {

// The vehicle window's record source outside a Find. It is compared as a whole text, so the order
// clause and the closing semicolon count.
const QString kSource = "select * from tblVEHICLE order by VehPlate;";

class RegisterWindows : public RosterTest {
protected:
    RegisterWindow* openRegister(const QString& form) { return qobject_cast<RegisterWindow*>(open(form)); }

    // The headings of the shown columns, left to right.
    static QStringList headings(ListWindow* w) {
        // Goes by visual position and maps each to its logical section, so moved columns are read
        // as the user sees them and hidden ones are skipped.
        const QHeaderView* header = w->grid()->horizontalHeader();
        QStringList texts;
        for (int v = 0; v < header->count(); ++v) {
            const int logical = header->logicalIndex(v);
            if (!header->isSectionHidden(logical))
                texts << w->grid()->model()->headerData(logical, Qt::Horizontal).toString();
        }
        return texts;
    }
    // Answers the Find or Search prompt with the text (cancels it when there is none) and the notice
    // that follows a given value.
    void find(ListWindow* w, const std::optional<QString>& text, const QString& button = "cmdFind") {
        // The prompt's handler is queued first and the notice's second, in the order the two
        // dialogs open. A cancelled prompt is followed by no notice, so none is queued for it;
        // allDone() would fail on an answer left over.
        Modal::next([text](QWidget* d) {
            if (!text)
                return Modal::click(d, "cmdCancel");
            Modal::setText(d, "txtInput", *text);
            Modal::click(d, "cmdOK");
        });
        if (text)
            answer();
        click(w, button);
        ASSERT_TRUE(Modal::allDone());
    }
    // Each modal dialog that opens is noted and closed.
    void noteDialogs(QStringList& opened) {
        // Queues eight handlers, more than are expected to run, so that an unwanted dialog is
        // noted instead of blocking the test. They hold a reference to opened, so the caller must
        // call Modal::reset() before that list goes out of scope.
        for (int i = 0; i < 8; ++i)
            Modal::next([&opened](QWidget* d) {
                opened << d->objectName();
                d->close();
            });
    }
};

TEST_F(RegisterWindows, EachEntryAndIconButtonOpensItsOneWindowWithItsHeadings) {
    struct Case {
        QString form, caption;
        int icon;
        QStringList headings;
    };
    const Case cases[] = {
        {"frmVehicle",
         "REGISTERED VEHICLES",
         5,
         {"Plate", "State", "Make", "Model", "Year", "Color", "Decal", "Exp", "VIN"}},
        {"frmWeapon", "REGISTERED WEAPONS", 6, {"Registration #", "Date", "Description", "Serial #"}},
        {"frmTraffic",
         "TRAFFIC CITATIONS",
         7,
         {"Date", "Time", "Citation #", "Offense", "Location", "Officer", "Points"}},
        {"frmInterview", "FIELD INTERVIEWS", 8, {"Date", "Time", "Officer", "Location", "Situation"}},
    };
    for (const Case& c : cases) {
        ListWindow* w = open(c.form);
        ASSERT_NE(w, nullptr) << c.form.toStdString();
        EXPECT_EQ(w->windowTitle(), c.caption);
        EXPECT_EQ(headings(w), c.headings);
        EXPECT_EQ(w->findChild<QPushButton*>("cmdAdd"), nullptr);
        // The window is already open from its entry, so the icon button must bring up that same
        // window and not a second one.
        frmMDIMain::instance()->findChild<QPushButton*>(QString("cmdVorn%1").arg(c.icon))->click();
        int windows = 0;
        // Adds 1 for each subwindow whose widget has the form's name; the widget is tested first
        // because a subwindow may have none.
        for (const QMdiSubWindow* sub : frmMDIMain::instance()->MDIClient()->subWindowList())
            windows += sub->widget() && sub->widget()->objectName() == c.form;
        EXPECT_EQ(windows, 1) << c.form.toStdString();
        EXPECT_EQ(frmMDIMain::instance()->MDIClient()->activeSubWindow()->widget(), w);
    }
}

// A date column shows the time when the value has one: "2024-05-11 14:05:00" appears as 1405, the
// plain 2024-05-10 as 2024/05/10. The newest row comes first and is the current one.
TEST_F(RegisterWindows, DatesTimesAndTextShowAsTheyAreReadFromTheFirstRow) {
    const qint64 pid = seedPerson({{"LastName", "Doe"}});
    seed("TRAFFIC", {{"PID", pid}, {"DATE", "2024-05-10"}, {"TIME", "1899-12-30 09:30:00"}, {"OFFENSE", "speeding"}});
    seed("TRAFFIC", {{"PID", pid}, {"DATE", "2024-05-11 14:05:00"}, {"OFFENSE", "parking"}});
    ListWindow* w = open("frmTraffic");
    EXPECT_EQ(column(w, "DATE"), (QStringList{"1405", "2024/05/10"}));
    EXPECT_EQ(column(w, "TIME"), (QStringList{"", "0930"}));
    EXPECT_EQ(column(w, "OFFENSE"), (QStringList{"PARKING", "SPEEDING"}));
    EXPECT_EQ(current(w, "OFFENSE"), "PARKING");
    // The capitals are for show only. The binary collation makes the comparison exact, so the
    // count proves that the stored text is still in small letters.
    EXPECT_EQ(count("SELECT count(*) FROM TRAFFIC WHERE OFFENSE = 'speeding' COLLATE BINARY"), 1);
}

// An empty register, and the rights without Delete and Edit: the commands that need them stay inert
// by button, letter and double click alike.
TEST_F(RegisterWindows, AnEmptyRegisterAndMissingRightsLeaveTheirCommandsInert) {
    logIn("admin", "");
    ListWindow* empty = open("frmVehicle");
    for (const char* b : {"cmdDelete", "cmdEdit", "cmdPrint", "cmdFind", "cmdSearch"})
        EXPECT_FALSE(enabled(empty, b)) << b;
    EXPECT_TRUE(enabled(empty, "cmdHelp"));
    EXPECT_TRUE(enabled(empty, "cmdExit"));

    const qint64 pid = seedPerson({{"LastName", "Doe"}});
    seed("WEAPONS", {{"PID", pid}, {"REG_NO", "R1"}});
    // In force when the weapon window opens, which then has Delete and Edit disabled and Find
    // enabled even though it holds a row.
    gPermIntervw = "ffft";
    ListWindow* weapons = open("frmWeapon");
    EXPECT_FALSE(enabled(weapons, "cmdDelete"));
    EXPECT_FALSE(enabled(weapons, "cmdEdit"));
    EXPECT_TRUE(enabled(weapons, "cmdFind"));

    const struct {
        ListWindow* window;
        QList<Qt::Key> keys;
    } cases[] = {{empty, {Qt::Key_D, Qt::Key_Delete, Qt::Key_E, Qt::Key_F, Qt::Key_S, Qt::Key_P}},
                 {weapons, {Qt::Key_D, Qt::Key_Delete, Qt::Key_E}}};
    for (const auto& c : cases) {
        QStringList opened;
        noteDialogs(opened);
        for (Qt::Key key : c.keys)
            QTest::keyClick(c.window->grid(), key);
        // Emits the grid's signal directly, so the double click's handler runs without a mouse
        // event.
        emit c.window->grid()->doubleClicked(c.window->grid()->model()->index(0, 0));
        // Lets a dialog that was only posted to the event loop open before the list is compared.
        QApplication::processEvents();
        EXPECT_EQ(opened, QStringList()) << c.window->objectName().toStdString();
        // Drops the unused handlers, which refer to this round's opened.
        Modal::reset();
    }
    EXPECT_TRUE(openings.isEmpty());
    EXPECT_EQ(count("SELECT count(*) FROM WEAPONS"), 1);
}

// A chain is a run of Finds one after another. The view from before its first Find is kept, and a
// Find without result or a cancelled prompt brings it back.
TEST_F(RegisterWindows, FindByPlateShowsTheFirstVehicleOfThePlateAndTheChainKeepsItsSavedView) {
    const qint64 pid = seedPerson({{"LastName", "Doe"}});
    const qint64 first = seed("tblVEHICLE", {{"PID", pid}, {"VehPlate", "ABC123"}, {"VehColor", "red"}});
    seed("tblVEHICLE", {{"PID", pid}, {"VehPlate", "abc123"}, {"VehColor", "blue"}});
    seed("tblVEHICLE", {{"PID", pid}, {"VehPlate", "x'%_"}, {"VehColor", "green"}});
    seed("tblVEHICLE", {{"PID", pid}, {"VehPlate", "x'ab"}, {"VehColor", "white"}});
    ListWindow* w = open("frmVehicle");
    EXPECT_EQ(w->recordSource().sql, kSource);

    // Case is ignored, so two vehicles match, yet only the one entered first is shown and the
    // notice speaks of 1.
    find(w, "abc123");
    EXPECT_EQ(column(w, "VehPlate"), QStringList{"ABC123"});
    EXPECT_EQ(w->Data1().field("VID").toLongLong(), first);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].text, "1 records have been found.");
    EXPECT_EQ(shown[0].title, "Find Alart");
    EXPECT_EQ(shown[0].helpId, 4430);

    // Quote, % and _ are taken literally; as wildcards they would also fit "x'ab".
    find(w, "x'%_");
    EXPECT_EQ(column(w, "VehPlate"), QStringList{"X'%_"});

    // The Find before this one left its notice in shown, so the list is emptied to count this one
    // alone.
    shown.clear();
    find(w, "nothing");
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].text, "No record found.");
    EXPECT_EQ(shown[0].title, "Find Error");
    EXPECT_EQ(w->recordSource().sql, kSource);

    // A heading click shows the whole register inside the chain; a cancelled prompt then returns to
    // the view before the chain, and the next Find keeps the clicked order.
    find(w, "x'ab");
    w->grid()->horizontalHeader()->sectionClicked(fieldColumn(w, "VehColor"));
    EXPECT_EQ(column(w, "VehColor"), (QStringList{"BLUE", "GREEN", "RED", "WHITE"}));
    find(w, std::nullopt);
    EXPECT_EQ(w->recordSource().sql, kSource);
    EXPECT_EQ(column(w, "VehPlate").size(), 4);
    find(w, "ABC123");
    EXPECT_TRUE(
        w->recordSource().sql.endsWith("order by TBLVEHICLE.VehColor, TBLVEHICLE.VehMake, TBLVEHICLE.VehModel;"))
        << w->recordSource().sql.toStdString();
    EXPECT_EQ(w->sortKey(), "TBLVEHICLE.VehColor, TBLVEHICLE.VehMake, TBLVEHICLE.VehModel");

    // The row found is the register's own: Delete removes it.
    Modal::press("cmdOK");
    // The Find left the row of first as the current one, so exactly that VID must go and three of
    // the four vehicles remain.
    click(w, "cmdDelete");
    ASSERT_TRUE(Modal::allDone());
    EXPECT_EQ(count("SELECT count(*) FROM tblVEHICLE WHERE VID = ?", {first}), 0);
    EXPECT_EQ(count("SELECT count(*) FROM tblVEHICLE"), 3);
}

// Edit writes a line with the owner's PID and the user's name to the lock file, opens the person
// editor and takes the line away again. The line is checked both during the opening, through
// openings[0].locks, and after it, through personLocks().
TEST_F(RegisterWindows, EditOpensTheOwnerUnderHisLockLineAndGivesItUpOnEveryWayOut) {
    const qint64 pid = seedPerson({{"LastName", "Doe"}});
    const struct {
        QString form, table, column;
        // The number the editor is given for the register it was opened from: 2 for vehicles up to
        // 5 for interviews.
        int nPersonnel;
    } cases[] = {{"frmVehicle", "tblVEHICLE", "VehPlate", 2},
                 {"frmTraffic", "TRAFFIC", "CIT_NO", 3},
                 {"frmWeapon", "WEAPONS", "REG_NO", 4},
                 {"frmInterview", "INTERVW", "SITUATION", 5}};
    for (const auto& c : cases) {
        seed(c.table, {{"PID", pid}, {c.column, "A"}});
        RegisterWindow* w = openRegister(c.form);
        QString owner;
        // Runs inside the editor call and reads the recordset handed to it, which proves that it
        // stands on the owner of the register's row.
        inEditor = [&](Recordset& rs) { owner = rs.field("LastName").toString(); };
        openings.clear();
        click(w, "cmdEdit");
        ASSERT_EQ(openings.size(), 1) << c.form.toStdString();
        EXPECT_EQ(openings[0].addflag, 2);
        EXPECT_EQ(openings[0].nPersonnel, c.nPersonnel);
        EXPECT_EQ(openings[0].pid, QString::number(pid));
        EXPECT_EQ(openings[0].locks, QStringList{QString::number(pid) + "  from " + gUserName});
        EXPECT_EQ(owner, "Doe");
        EXPECT_EQ(personLocks(), QStringList());
    }

    // An editor that meets a deleted row: told, and the line goes all the same.
    RegisterWindow* w = openRegister("frmVehicle");
    // The exception leaves the editor call midway, so the lock line can only vanish if Edit gives
    // it up on the error path as well.
    inEditor = [](Recordset&) { throw AppError(kErrDeleted, "deleted"); };
    answer();
    click(w, "cmdEdit");
    ASSERT_TRUE(Modal::allDone());
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].title, "Delete Alert");
    EXPECT_EQ(personLocks(), QStringList());

    // A row without owner, or without PID: no editor, no message, no line.
    inEditor = {};
    // The first PID belongs to no person, the second is null.
    for (const QVariant& orphan : {QVariant(pid + 100), QVariant()}) {
        ExecuteSQL("DELETE FROM tblVEHICLE");
        seed("tblVEHICLE", {{"PID", orphan}, {"VehPlate", "B"}});
        // The window still holds the rows it read earlier, so it has to read again to stand on the
        // orphan.
        w->ReadAgain();
        openings.clear();
        QStringList opened;
        noteDialogs(opened);
        click(w, "cmdEdit");
        QApplication::processEvents();
        EXPECT_EQ(opened, QStringList());
        Modal::reset();
        EXPECT_TRUE(openings.isEmpty());
        EXPECT_EQ(personLocks(), QStringList());
    }
}

TEST_F(RegisterWindows, AnOwnersLockLineRefusesEditAndDeleteAndDeleteTakesTheRegisterRowAlone) {
    const qint64 held = seedPerson({{"PID", 17}, {"LastName", "Smith"}});
    const qint64 other = seedPerson({{"LastName", "Jones"}});
    seedRegisters(held);
    seed("tblVEHICLE", {{"PID", other}, {"VehPlate", "Z9"}});
    ListWindow* w = open("frmVehicle");
    // Another user's lock on person 17. The notice takes the name from the part after "from".
    WriteTextLines(folder->file("perlock.txt"), {"17  from JSMITH"});
    ASSERT_EQ(column(w, "VehPlate"), (QStringList{"P0", "P1", "Z9"}));
    for (const char* button : {"cmdEdit", "cmdDelete"}) {
        shown.clear();
        answer();
        click(w, button);
        ASSERT_TRUE(Modal::allDone());
        ASSERT_EQ(shown.size(), 1) << button;
        EXPECT_EQ(shown[0].text, "This record is currently open for use by JSMITH.");
        EXPECT_EQ(shown[0].title, "Data Alert");
        EXPECT_EQ(shown[0].helpId, 4430);
    }
    EXPECT_TRUE(openings.isEmpty());
    // A refused command must leave the other user's line in the file.
    EXPECT_EQ(personLocks(), QStringList{"17  from JSMITH"});
    EXPECT_EQ(count("SELECT count(*) FROM tblVEHICLE"), 3);

    // With the file empty the owner is free, and Delete goes on to its question, which the queued
    // press answers.
    WriteTextLines(folder->file("perlock.txt"), {});
    Modal::press("cmdOK");
    click(w, "cmdDelete");
    ASSERT_TRUE(Modal::allDone());
    // Delete took the current row P0. The owner, his second vehicle and his two weapons stay.
    EXPECT_EQ(column(w, "VehPlate"), (QStringList{"P1", "Z9"}));
    EXPECT_EQ(count("SELECT count(*) FROM tblPERSONNEL WHERE PID = 17"), 1);
    EXPECT_EQ(count("SELECT count(*) FROM tblVEHICLE WHERE PID = 17"), 1);
    EXPECT_EQ(count("SELECT count(*) FROM WEAPONS WHERE PID = 17"), 2);
}

// Saving in the person editor only raises flags on the list window; the rereading waits until the
// window is activated. m_bRefresh stands for the grid's rows and m_bRefreshData2 for the owner in
// data2.
TEST_F(RegisterWindows, TheEditorsFlagsAreConsumedAtTheNextActivationKeepingTheFind) {
    const qint64 pid = seedPerson({{"LastName", "Doe"}});
    seed("WEAPONS", {{"PID", pid}, {"REG_NO", "R1"}});
    seed("WEAPONS", {{"PID", pid}, {"REG_NO", "R2"}});
    RegisterWindow* w = openRegister("frmWeapon");
    click(w, "cmdEdit"); // data2 now holds the owner
    ASSERT_EQ(openings.size(), 1);
    find(w, "r1");
    ASSERT_EQ(column(w, "REG_NO"), QStringList{"R1"});
    // Makes another window the active one, so that opening frmWeapon again is a real activation.
    open("frmPerson");

    seed("WEAPONS", {{"PID", pid}, {"REG_NO", "r1"}});
    ExecuteSQL("UPDATE tblPERSONNEL SET LastName = 'Dow'");
    // As the person editor raises them after saving the person from the person list.
    RequestListRefresh("frmWeapon");
    w->setProperty("m_bRefreshData2", true);
    // setProperty() with an undeclared name would merely add a dynamic property, so this confirms
    // that the name reaches the member.
    EXPECT_TRUE(w->m_bRefreshData2);

    EXPECT_EQ(open("frmWeapon"), w);
    EXPECT_FALSE(w->m_bRefresh);
    EXPECT_FALSE(w->m_bRefreshData2);
    // The new row "r1" fits the Find for "r1" and joins the first, while R2 stays out: the rows
    // were read again under the same Find.
    EXPECT_EQ(column(w, "REG_NO"), (QStringList{"R1", "R1"}));
    EXPECT_EQ(w->data2().field("LastName").toString(), "Dow");
}

} // namespace
