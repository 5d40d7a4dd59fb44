/*
 * Plays out conflicts between two workstations over the location codes: a row changed, locked or
 * deleted by one while the other edits or deletes it. The window under test works on the program's
 * own connection and the second workstation on the member other, both on the same database file.
 * Each test lets the second side act at a chosen moment, then checks the message shown, the stored
 * row and the list in the grid.
 */
#include "listfixture.h"
#include "support/discardanswer.h"
#include "support/modal.h"

#include "core/data/database.h"
#include "core/data/recordset.h"
#include "core/data/state.h"
#include "core/ui/ListWindow.h"

#include <QPushButton>

namespace {

// Two workstations on the location codes: this one through the window, the other on a connection
// of its own.
class LocationConflicts : public ListWindowTest {
protected:
    void SetUp() override {
        ListWindowTest::SetUp();
        // A locked database is reported after this short wait instead of the usual one, which
        // TearDown restores for later tests.
        SetBusyTimeout(200);
        logIn("admin", "");
        seedLocations({{"AAA", "Gate 1"}, {"BBB", "Gate 2"}, {"CCC", "Gate 3"}});
        other = OpenConnection("other", gDbPath);
        w = open("mnuSetupRTLocations", "frmLocation");
        // Row 0 is AAA, the row that the tests' statements name.
        w->grid()->setCurrentIndex(w->grid()->model()->index(0, 0));
    }
    void TearDown() override {
        // The member holds a copy of the connection and must let go of it before the connection is
        // closed.
        other = QSqlDatabase();
        CloseConnection("other");
        SetBusyTimeout(kBusyTimeoutMs);
        ListWindowTest::TearDown();
    }
    void onOther(const QString& sql) { ExecuteSQL(sql, {}, other); }
    QString place(const QString& code) {
        QSqlQuery q = Query("SELECT ifnull(PLACE, '<null>') FROM LOCATION WHERE CODE = ?", {code});
        return q.next() ? q.value(0).toString() : QString("<none>");
    }
    // Edits the current row: the other workstation acts while the dialog is open, then this one
    // types a new place and presses OK; the conflict's message box is answered with `reply`.
    void editMeanwhile(const QString& otherSql, const QString& reply, std::function<void(QWidget*)> after = {}) {
        // The strings and after are captured by value, so the handler owns what it uses whenever
        // it runs. The other side's statement runs once the dialog is up, so the record changes
        // after the edit has begun.
        expectDialog([=, this](QWidget* d) {
            onOther(otherSql);
            Modal::setText(d, "txtAdd_1", "mine");
            answer(reply);
            Modal::click(d, "cmdOK");
            if (after)
                after(d);
        });
        w->findChild<QPushButton*>("cmdEdit")->click();
    }

    QSqlDatabase other;
    ListWindow* w = nullptr;
};

TEST_F(LocationConflicts, ARowChangedElsewhereIsOverwrittenOnlyWhenTheUserSaysSo) {
    editMeanwhile("UPDATE LOCATION SET PLACE = 'theirs' WHERE CODE = 'AAA'", "cmdOK");
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].title, "Update Warning");
    EXPECT_EQ(shown[0].text, "Another user has changed this record during your edit.\r\n"
                             "Do you want to overwrite with your changes?");
    EXPECT_EQ(shown[0].helpId, 7130);
    EXPECT_EQ(place("AAA"), "mine");
    EXPECT_EQ(column(w, 1), (QStringList{"mine", "Gate 2", "Gate 3"}));

    // The refused overwrite keeps the other side's text, and the grid takes it over too, so the
    // list does not go on showing "mine".
    editMeanwhile("UPDATE LOCATION SET PLACE = 'theirs again' WHERE CODE = 'AAA'", "cmdCancel");
    EXPECT_EQ(shown.size(), 2);
    EXPECT_EQ(place("AAA"), "theirs again");
    EXPECT_EQ(column(w, 1), (QStringList{"theirs again", "Gate 2", "Gate 3"}));
}

TEST_F(LocationConflicts, ALockedRowIsNamedAndNotWritten) {
    bool stillOpen = false;
    // BEGIN IMMEDIATE takes SQLite's write lock without changing a row, so the save waits for the
    // timeout and then fails.
    editMeanwhile("BEGIN IMMEDIATE", "cmdOK", [&](QWidget* d) {
        stillOpen = d->isVisible();
        // The lock is released before the dialog is left; the change is still unsaved, which is
        // why the discard question is answered next.
        onOther("ROLLBACK");
        AnswerDiscard();
        Modal::click(d, "cmdCancel");
    });
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].title, "Data Alert");
    EXPECT_EQ(shown[0].text, "This record is currently open for use by another user.");
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(place("AAA"), "Gate 1");

    // Deleting a row that another workstation holds: the same notice, under help id 1000.
    onOther("BEGIN IMMEDIATE");
    // Delete asks for confirmation in a dialog and then reports the lock in a message box. Both
    // replies are queued before the click, because both come up inside it.
    expectDialog([](QWidget* d) { Modal::click(d, "cmdOK"); });
    answer();
    w->findChild<QPushButton*>("cmdDelete")->click();
    onOther("ROLLBACK");
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[1].title, "Data Alert");
    EXPECT_EQ(shown[1].helpId, 1000);
    EXPECT_EQ(column(w), (QStringList{"AAA", "BBB", "CCC"}));
    EXPECT_EQ(place("AAA"), "Gate 1");
}

TEST_F(LocationConflicts, ARowDeletedElsewhereIsNoticedAndTheListReadAgain) {
    editMeanwhile("DELETE FROM LOCATION WHERE CODE = 'AAA'", "cmdOK");
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].title, "Delete Alert");
    EXPECT_EQ(shown[0].text, "This record has been deleted by another user.");
    EXPECT_EQ(shown[0].helpId, 7130);
    EXPECT_EQ(column(w), (QStringList{"BBB", "CCC"}));

    // Gone before the dialog opens: the notice instead of the dialog, and the list read again.
    onOther("DELETE FROM LOCATION WHERE CODE = 'BBB'");
    // The grid still lists BBB, as nothing has read the table since the other side's DELETE. Only
    // a message box is expected, so no dialog handler is queued.
    answer();
    w->findChild<QPushButton*>("cmdEdit")->click();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[1].title, "Delete Alert");
    EXPECT_EQ(column(w), QStringList{"CCC"});
    // The second click on Edit added no entry, so no dialog was opened for the missing row.
    EXPECT_TRUE(opened.size() == 1);
}

} // namespace
