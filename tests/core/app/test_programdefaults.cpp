/*
 * Drives the frmSystem window with key strokes and clicks, then checks what reached the DEFAULTS
 * row, the global settings and the site file headers.txt. The fixture copies a template database
 * into the program folder and opens it twice: once as the shared connection and once as another
 * workstation's. gSystemMode must be set before the window is built: 0 brings up the log settings,
 * saved by cmdOK1, and -1 the site data, saved by cmdOK2. Message boxes are modal, so a test
 * queues its answer before the click that raises the box.
 */
#include "support/modal.h"
#include "support/programfolder.h"

#include "core/app/frmSystem.h"
#include "core/data/clock.h"
#include "core/data/database.h"
#include "core/data/general.h"
#include "core/data/programdefaults.h"
#include "core/data/state.h"
#include "core/data/textfile.h"
#include "core/security/sitedata.h"
#include "core/security/sitefile.h"
#include "core/ui/help.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

namespace {

struct Shown {
    QString title, text;
};

// The program folder after log-in, with a second workstation on the same database: the template
// database's DEFAULTS row holds the two heading lines only.
class SystemDefaults : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        ASSERT_TRUE(QFile::copy(folder->file("stru2000.mdb"), gDbPath));
        // The site file is written on this earlier day and the clock then moves to 2026-03-31, so
        // a test can tell a rewritten file from an untouched one by the date in its first line.
        Clock::setNow(QDateTime(QDate(2026, 1, 2), QTime(10, 0)));
        // Keeps the wait on a locked row to 200 ms; TearDown puts the normal timeout back for
        // later tests.
        SetBusyTimeout(200);
        OpenSharedConnection(gDbPath);
        other = OpenConnection("other", gDbPath);
        // These globals outlive a test, so they are emptied here; otherwise a value left by an
        // earlier test could pass for one loaded from the row.
        gCLHead1 = gCLHead2 = gCallSign = QString();
        gSeconds = gDowOnDJ = gULDJ = gDJCode = gUseBCN = gLockAll = false;
        gLockDate = kEmptyDate;
        gLockTime = QTime(0, 0);
        gSiteName = "Naval Station";
        gService = "Security";
        gORI = "123456789";
        gUIC = "54321";
        WriteHeader();
        Clock::setNow(QDateTime(QDate(2026, 3, 31), QTime(10, 0)));
    }
    void TearDown() override {
        window.reset();
        // Qt complains when a named connection is removed while a QSqlDatabase copy of it is
        // alive, so the member is emptied before the connection is closed.
        other = QSqlDatabase();
        CloseConnection("other");
        CloseSharedConnection();
        SetBusyTimeout(kBusyTimeoutMs);
        ProgramTest::TearDown();
    }

    // Opening again replaces the earlier window, but the new one is built before the old one is
    // destroyed. The returned pointer is owned by the fixture and dies with the next open() or
    // TearDown.
    frmSystem* open(int mode) {
        gSystemMode = mode;
        window = std::make_unique<frmSystem>();
        window->resize(900, 700);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return window.get();
    }
    QLineEdit* box(const char* name) { return window->findChild<QLineEdit*>(name); }
    QCheckBox* check(const char* name) { return window->findChild<QCheckBox*>(name); }
    void press(const char* name) { window->findChild<QPushButton*>(name)->click(); }
    // Sends real key presses rather than setText, so input masks and key handling take part;
    // selecting everything first makes the new text replace the old.
    void retype(const char* name, const QString& text) {
        box(name)->setFocus();
        box(name)->selectAll();
        QTest::keyClicks(box(name), text);
    }

    // Keeps three cases apart that would otherwise look alike: an empty string comes back as it
    // is, NULL as <null>, and a table without rows as <no row>. The column name goes into the SQL
    // unquoted, so pass plain column names.
    QString stored(const QString& column) {
        QSqlQuery q = Query("SELECT ifnull(" + column + ", '<null>') FROM DEFAULTS");
        return q.next() ? q.value(0).toString() : QString("<no row>");
    }
    void onOther(const QString& sql) { ExecuteSQL(sql, {}, other); }
    // Answers the next message box with the button of that name.
    void answer(const QString& button) {
        // The click that raises the box does not return until the box is closed, hence the
        // callback. Title and text are copied into shown because the dialog is no longer there
        // when the test looks at them.
        Modal::next([this, button](QWidget* d) {
            shown.append({d->windowTitle(), Modal::text(d, "lblmsg")});
            Modal::click(d, button);
        });
    }

    std::unique_ptr<frmSystem> window;
    QSqlDatabase other;
    QList<Shown> shown;
};

TEST_F(SystemDefaults, LoadingTheRowFillsTheLogSettings) {
    GET_PRGDEFS1();
    EXPECT_EQ(gCLHead1, "LAW ENFORCEMENT");
    EXPECT_EQ(gCLHead2, "COMMUNICATIONS LOG");
    EXPECT_EQ(gCallSign, "");
    EXPECT_EQ(gLockDate, kEmptyDate);
    EXPECT_EQ(gLockTime, QTime(0, 0));

    // The lock time is stored as a full timestamp on 1899-12-30, the zero day of OLE dates;
    // loading drops the day and leaves 08:30. An empty CLHEAD1 yields the standard heading, while
    // CLHEAD2 is taken from the row.
    ExecuteSQL("UPDATE DEFAULTS SET CLHEAD1 = '', CLHEAD2 = 'DESK LOG', CALLSIGN = 'BASE 1', LOCKDATE = '2026-02-01', "
               "LOCKTIME = '1899-12-30 08:30:00', SECONDS = 1, DJCODE = 1, LOCKALL = 1");
    GET_PRGDEFS1();
    EXPECT_EQ(gCLHead1, "LAW ENFORCEMENT");
    EXPECT_EQ(gCLHead2, "DESK LOG");
    EXPECT_EQ(gCallSign, "BASE 1");
    EXPECT_EQ(gLockDate, QDate(2026, 2, 1));
    EXPECT_EQ(gLockTime, QTime(8, 30));
    EXPECT_TRUE(gSeconds && gDJCode && gLockAll);
    EXPECT_FALSE(gDowOnDJ || gULDJ || gUseBCN);

    ExecuteSQL("DELETE FROM DEFAULTS");
    // Without a row the load leaves the globals alone, which a marker value shows better than an
    // empty one would.
    gCallSign = "KEPT";
    GET_PRGDEFS1();
    EXPECT_EQ(gCallSign, "KEPT");
}

TEST_F(SystemDefaults, OkWithoutChangesWritesTheRowBackButSetsNoLock) {
    ExecuteSQL("UPDATE DEFAULTS SET CLHEAD1 = NULL, LOCKDATE = '1901-01-01'");
    GET_PRGDEFS1();
    const QStringList siteFile = ReadTextLines(ProgramFile("headers.txt"));
    open(0);
    EXPECT_EQ(box("txtAdd_5")->text(), "LAW ENFORCEMENT");
    // With the clock at 2026-03-31 the box proposes the first of that month. The proposal is not a
    // lock: OK without touching it leaves 1901-01-01 in the row and kEmptyDate in gLockDate.
    EXPECT_EQ(box("txtAdd1_0")->displayText(), "2026/03/01");
    EXPECT_EQ(box("txtAdd1_1")->displayText(), "____");
    press("cmdOK1");
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(stored("CLHEAD1"), "LAW ENFORCEMENT");
    EXPECT_EQ(stored("LOCKDATE"), "1901-01-01");
    EXPECT_EQ(stored("LOCKTIME"), "<null>");
    EXPECT_EQ(gLockDate, kEmptyDate);
    EXPECT_EQ(ReadTextLines(ProgramFile("headers.txt")), siteFile);
    EXPECT_EQ(gHelpContextID, 1000);
}

TEST_F(SystemDefaults, LockDateAndTimeAreSavedAndShownAgain) {
    open(0);
    retype("txtAdd1_0", "20260115");
    // Three digits are enough for a time: 830 is saved as 08:30:00 and shown as 0830 when the
    // window opens again.
    retype("txtAdd1_1", "830");
    press("cmdOK1");
    EXPECT_EQ(stored("LOCKDATE"), "2026-01-15");
    EXPECT_EQ(stored("LOCKTIME"), "1899-12-30 08:30:00");
    EXPECT_EQ(gLockDate, QDate(2026, 1, 15));
    EXPECT_EQ(gLockTime, QTime(8, 30));

    open(0);
    EXPECT_EQ(box("txtAdd1_0")->displayText(), "2026/01/15");
    EXPECT_EQ(box("txtAdd1_1")->displayText(), "0830");
    // Cleared boxes must be written as NULL, not as the old values or an empty string, and the
    // globals go back to no lock.
    box("txtAdd1_0")->clear();
    box("txtAdd1_1")->clear();
    press("cmdOK1");
    EXPECT_EQ(stored("LOCKDATE"), "<null>");
    EXPECT_EQ(stored("LOCKTIME"), "<null>");
    EXPECT_EQ(gLockDate, kEmptyDate);
    EXPECT_EQ(gLockTime, QTime(0, 0));
}

TEST_F(SystemDefaults, AnImpossibleLockDateKeepsTheWindowOpen) {
    open(0);
    // 30 February has the right shape for the box but is no date, so the check happens on OK; it
    // puts the focus back on the box and saves nothing.
    retype("txtAdd1_0", "20250230");
    answer("cmdOK");
    press("cmdOK1");
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].title, "Date Error");
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->focusWidget(), box("txtAdd1_0"));
    press("cmdCancel_1");
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(stored("LOCKDATE"), "<null>");
}

TEST_F(SystemDefaults, StatusCodesAndBCNsExcludeEachOther) {
    // A row may hold both flags although the window allows one at a time; on loading, USEBCN wins
    // and DJCODE is unticked, and OK writes that back.
    ExecuteSQL("UPDATE DEFAULTS SET DJCODE = 1, USEBCN = 1");
    open(0);
    EXPECT_FALSE(check("chkAdd_4")->isChecked());
    EXPECT_TRUE(check("chkAdd_5")->isChecked());
    check("chkAdd_4")->click();
    EXPECT_FALSE(check("chkAdd_5")->isChecked());
    check("chkAdd_5")->click();
    EXPECT_FALSE(check("chkAdd_4")->isChecked());
    press("cmdOK1");
    EXPECT_EQ(stored("DJCODE"), "0");
    EXPECT_EQ(stored("USEBCN"), "1");
    EXPECT_TRUE(gUseBCN);
}

TEST_F(SystemDefaults, SiteDataModeRewritesTheSiteFileWithTodaysDate) {
    ExecuteSQL("UPDATE DEFAULTS SET SENT_FROM = '  Commanding Officer  ', CLHEAD2 = ' LOG '");
    open(-1);
    EXPECT_EQ(box("txtAdd_0")->text(), "Commanding Officer");
    EXPECT_EQ(box("txtSys_0")->text(), "Naval Station");
    retype("txtSys_0", "  Air Station  ");
    press("cmdOK2");
    EXPECT_EQ(stored("SENT_FROM"), "Commanding Officer");
    // The blanks around the heading survive although SENT_FROM is trimmed: saving site data must
    // not alter the log settings in the same row.
    EXPECT_EQ(stored("CLHEAD2"), " LOG ");
    EXPECT_EQ(gSiteName, "Air Station");
    EXPECT_EQ(ReadTextLines(ProgramFile("headers.txt")).value(0), "2026/03/31");
    // Emptied so that the name checked next can come from nowhere but the file just written.
    gSiteName.clear();
    ReadHeader();
    EXPECT_EQ(gSiteName, "Air Station");
    EXPECT_EQ(gUIC, "54321");
}

TEST_F(SystemDefaults, CancelAndEscLeaveEverythingAsItWas) {
    const QStringList siteFile = ReadTextLines(ProgramFile("headers.txt"));
    open(-1);
    retype("txtSys_0", "Elsewhere");
    retype("txtAdd_1", "Chief");
    press("cmdCancel_0");
    EXPECT_FALSE(window->isVisible());

    open(0);
    retype("txtAdd_7", "BASE 9");
    // Esc pressed inside a text box has to act like Cancel, dropping the typed call sign.
    QTest::keyClick(box("txtAdd_7"), Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());

    EXPECT_EQ(stored("VIA"), "<null>");
    EXPECT_EQ(stored("CALLSIGN"), "<null>");
    EXPECT_EQ(gSiteName, "Naval Station");
    EXPECT_EQ(gCallSign, "");
    EXPECT_EQ(ReadTextLines(ProgramFile("headers.txt")), siteFile);
}

TEST_F(SystemDefaults, AnEmptyTableGetsItsRowOnSave) {
    ExecuteSQL("DELETE FROM DEFAULTS");
    open(0);
    // With no row there is no standard heading either: the box shows the emptied global. OK then
    // has to insert a row, as an update would find nothing to change.
    EXPECT_EQ(box("txtAdd_5")->text(), "");
    retype("txtAdd_7", "BASE 2");
    press("cmdOK1");
    EXPECT_EQ(stored("CALLSIGN"), "BASE 2");
    EXPECT_EQ(gCallSign, "BASE 2");
}

TEST_F(SystemDefaults, AsAChildWindowItsCloseBoxSavesAndOkClosesIt) {
    QMdiArea area;
    area.resize(900, 700);
    area.show();
    gSystemMode = 0;
    auto* child = area.addSubWindow(new frmSystem);
    child->showMaximized();
    QPointer<QMdiSubWindow> alive(child);
    QTest::keyClicks(child->findChild<QLineEdit*>("txtAdd_7"), "BASE 3");
    // Closing the subwindow saves, unlike Cancel and Esc in the window on its own.
    child->close();
    // Deletion is deferred to the event loop, so it needs a moment to run before the QPointer
    // turns null.
    QTest::qWait(10);
    EXPECT_FALSE(alive);
    EXPECT_EQ(stored("CALLSIGN"), "BASE 3");

    child = area.addSubWindow(new frmSystem);
    child->showMaximized();
    alive = child;
    child->findChild<QPushButton*>("cmdOK1")->click();
    QTest::qWait(10);
    EXPECT_FALSE(alive);
}

// Another workstation changes, deletes or locks the row while this one edits it.

TEST_F(SystemDefaults, ARowChangedElsewhereAsksWhetherToOverwrite) {
    open(0);
    retype("txtAdd_7", "MINE");
    // The change must fall between opening, when the row is read, and OK, when it is compared;
    // earlier it would simply be loaded.
    onOther("UPDATE DEFAULTS SET CALLSIGN = 'THEIRS'");
    answer("cmdOK");
    press("cmdOK1");
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].title, "Update Warning");
    EXPECT_EQ(shown[0].text, "Another user has changed this record during your edit.\r\n"
                             "Do you want to overwrite with your changes?");
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(stored("CALLSIGN"), "MINE");
    EXPECT_EQ(gCallSign, "MINE");

    shown.clear();
    open(0);
    retype("txtAdd_7", "MINE AGAIN");
    onOther("UPDATE DEFAULTS SET CALLSIGN = 'THEIRS AGAIN'");
    answer("cmdCancel");
    press("cmdOK1");
    ASSERT_EQ(shown.size(), 1);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(stored("CALLSIGN"), "THEIRS AGAIN");
    // Declining the overwrite closes the window and takes over the other workstation's value, so
    // the running program agrees with the row.
    EXPECT_EQ(gCallSign, "THEIRS AGAIN");
}

TEST_F(SystemDefaults, ARowDeletedElsewhereIsNoticedAndTheEntriesKept) {
    open(0);
    retype("txtAdd_7", "MINE");
    onOther("DELETE FROM DEFAULTS");
    answer("cmdOK");
    press("cmdOK1");
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].title, "Delete Alert");
    EXPECT_EQ(shown[0].text, "This record has been deleted by another user.");
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(box("txtAdd_7")->text(), "MINE");
    EXPECT_EQ(stored("CALLSIGN"), "<no row>");

    // The second OK finds no row to compare with and inserts one from the kept entries; no answer
    // is queued because no box is expected.
    press("cmdOK1");
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(stored("CALLSIGN"), "MINE");
}

TEST_F(SystemDefaults, ALockedRowIsNamedAndTheWindowStaysOpenWithTheEntries) {
    open(0);
    retype("txtAdd_7", "MINE");
    // BEGIN IMMEDIATE takes SQLite's write lock at once, so the save waits out the busy timeout
    // and then reports the row as in use.
    onOther("BEGIN IMMEDIATE");
    onOther("UPDATE DEFAULTS SET CALLSIGN = 'PENDING'");
    answer("cmdOK");
    press("cmdOK1");
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].title, "Data Alert");
    EXPECT_EQ(shown[0].text, "This record is currently open for use by another user.");
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(box("txtAdd_7")->text(), "MINE");

    // The rollback also discards PENDING, so the row is again as it was read and the retry saves
    // without the overwrite question.
    onOther("ROLLBACK");
    press("cmdOK1");
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(stored("CALLSIGN"), "MINE");
}

} // namespace
