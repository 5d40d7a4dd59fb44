// What the menus enable works: an account that may only delete communications log entries deletes
// those of a date range through Tools > CommLog Utilities > Delete.
#include "support/runningprogram.h"

#include "core/app/frmMDIMain.h"
#include "core/security/workgroup.h"

namespace {

class LogDeleteInTheProgram : public RunningProgram {
protected:
    void beforeStart() override {
        // One entry on each side of the day to be deleted, so a range that reaches a day too far
        // in either direction shows up in the rows left.
        for (const char* day : {"2024-01-09", "2024-01-10", "2024-01-11"})
            store("INSERT INTO COMMLOG (LOG_DATE, LOG_TIME, MESSAGE) VALUES (?, '1899-12-30 08:00:00', ?)",
                  {day, QString("entry of ") + day});
        Workgroup workgroup(folder->file("trelkano.mdw"));
        workgroup.SignOn("admin", "");
        workgroup.AddUser("purge", "1234");
        workgroup.AddMember("purge", "Users");
        // The only right granted here to the account itself is Delete on COMMLOG.
        workgroup.SetPermissions("purge", "COMMLOG", Rights::Delete);
    }
};

TEST_F(LogDeleteInTheProgram, AnAccountWithTheDeleteRightAloneDeletesADateRange) {
    ASSERT_TRUE(signOnAgain("purge", "1234"));
    // Both dialog handlers are queued before the menu item is chosen, in the order the dialogs
    // appear: first the date range, then the question.
    User::nextDialog([](QWidget* d) {
        for (const char* box : {"txtAdd1_0", "txtAdd1_1"}) {
            // The same day goes into both boxes, so the range must include its two ends to delete
            // anything.
            User::retype(User::find(d, box), "20240110");
            User::key(d, Qt::Key_Tab);
        }
        User::press(d, "cmdOK");
    });
    // Kept outside the handler so that the text can be checked after the dialog has closed.
    QString question;
    User::nextDialog([&](QWidget* d) {
        question = User::text(d, "lblmsg");
        User::press(d, "cmdOK");
    });
    User::menu("Tools/CommLog Utilities/Delete...");
    ASSERT_TRUE(User::dialogsDone());
    EXPECT_EQ(question, "Are you sure?");
    EXPECT_EQ(rows("SELECT MESSAGE FROM COMMLOG ORDER BY LOG_DATE"),
              QStringList({"entry of 2024-01-09", "entry of 2024-01-11"}));
    EXPECT_EQ(User::text(frmMDIMain::instance(), "panMsg"), "Delete complete.");
    // The text index holds the entries left, and its triggers, whole.
    EXPECT_EQ(rows("SELECT MESSAGE FROM COMMLOG WHERE vorna_rowid IN "
                   "(SELECT rowid FROM COMMLOG_text WHERE COMMLOG_text MATCH '\"entry of\"') ORDER BY LOG_DATE"),
              QStringList({"entry of 2024-01-09", "entry of 2024-01-11"}));
    // With rank 1, SQLite's FTS5 also compares the index with the table it indexes, and the
    // statement fails if an entry deleted from one is still in the other.
    store("INSERT INTO COMMLOG_text (COMMLOG_text, rank) VALUES ('integrity-check', 1)");
    EXPECT_EQ(value("SELECT count(*) FROM sqlite_master WHERE type = 'trigger' AND name LIKE 'COMMLOG_text_%'"), "3");
}

} // namespace
