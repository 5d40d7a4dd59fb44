/*
 * Takes the database's write lock on a second connection while an edited defaults window is open,
 * exits through the menu, and checks that the alert appears, the main window is gone and the edit
 * was not stored.
 */
#include "support/runningprogram.h"

#include "core/app/frmMDIMain.h"
#include "core/data/database.h"
#include "core/data/state.h"

#include <QCoreApplication>

// System Defaults whose row another workstation holds: the window keeps its entries while the
// program runs, and File > Exit ends the program all the same.
TEST_F(RunningProgram, SystemDefaultsHeldUpByAnotherWorkstationDoNotHoldUpExit) {
    User::menu("Configure/Program Defaults/CommLog and Desk Journal Defaults");
    QWidget* defaults = User::activeWindow();
    ASSERT_NE(defaults, nullptr);
    ASSERT_EQ(defaults->objectName(), "frmSystem");
    User::retype(User::find(defaults, "txtAdd_7"), "BASE 3");
    {
        // This handle ends with the block, before the connection is closed, because Qt wants no
        // copy in use when a connection is removed.
        const QSqlDatabase other = OpenConnection("other workstation", gDbPath);
        // BEGIN IMMEDIATE takes SQLite's write lock at once, so other connections cannot write
        // until the ROLLBACK.
        ExecuteSQL("BEGIN IMMEDIATE", {}, other);
        ExecuteSQL("UPDATE DEFAULTS SET CALLSIGN = 'THEIRS'", {}, other);
        QString alert;
        User::nextDialog([&](QWidget* d) {
            alert = d->windowTitle() + ": " + User::text(d, "lblmsg");
            User::press(d, "cmdOK");
        });
        User::menu("File/Exit");
        ASSERT_TRUE(User::dialogsDone());
        QCoreApplication::processEvents();
        EXPECT_EQ(alert, "Data Alert: This record is currently open for use by another user.");
        EXPECT_EQ(frmMDIMain::instance(), nullptr);
        ExecuteSQL("ROLLBACK", {}, other);
    }
    CloseConnection("other workstation");
    EXPECT_NE(value("SELECT ifnull(CALLSIGN, '') FROM DEFAULTS"), "BASE 3");
}
