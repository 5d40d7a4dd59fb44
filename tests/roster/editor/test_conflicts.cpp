/*
 * Plays a second workstation on its own database connection while the person editor is open, and
 * checks how OK deals with a changed, locked or deleted record. The other user's statement runs
 * after the editor has opened and before OK is clicked, so the conflict is met by the save.
 * Message boxes are answered through answerOutside, which also checks that this connection holds
 * no transaction while the user is being asked.
 */
#include "personeditorfixture.h"

#include "core/data/database.h"
#include "core/data/recordset.h"
#include "core/data/state.h"
#include "core/data/textfile.h"
#include "core/ui/ListWindow.h"

#include <QAbstractItemModel>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>

namespace {

// True when this connection holds no transaction open.
bool NoTransactionOpen() {
    QSqlQuery q(Db());
    // SQLite refuses BEGIN inside a transaction, so its success shows that none was open. The
    // ROLLBACK ends the trial transaction at once, leaving the connection as it was found.
    if (!q.exec("BEGIN"))
        return false;
    q.exec("ROLLBACK");
    return true;
}

class PersonConflicts : public PersonEditorTest {
protected:
    void SetUp() override {
        PersonEditorTest::SetUp();
        // Keeps the wait for the other connection's lock short; the base TearDown restores the
        // normal timeout.
        SetBusyTimeout(200);
        other = OpenConnection("other", Db().databaseName());
    }
    void TearDown() override {
        // Qt wants no handle in use when a connection is removed, so the member is emptied before
        // the connection is closed.
        other = QSqlDatabase();
        CloseConnection("other");
        PersonEditorTest::TearDown();
    }
    // Notes the next message box, checking that no transaction is open under it, and answers it.
    void answerOutside(const QString& button) {
        Modal::next([this, button](QWidget* d) {
            shown << d->windowTitle() + ": " + Modal::text(d, "lblmsg");
            EXPECT_TRUE(NoTransactionOpen()) << "a message box while the save's transaction is open";
            Modal::click(d, button);
        });
    }
    QSqlDatabase other;
};

TEST_F(PersonConflicts, AChangeOrALockOfAnotherUserIsAnsweredOutsideTheSave) {
    struct Case {
        const char* name;
        QString meanwhile; // what the other workstation does before OK
        QString message;
        QString answer;
        QString lastName; // stored at the end
    };
    const QString changed = "Update Warning: Another user has changed this record during your edit.\r\nDo you want to "
                            "overwrite with your changes?";
    const Case cases[] = {
        {"changed, overwritten", "UPDATE tblPERSONNEL SET LastName = 'Theirs' WHERE PID = ?", changed, "cmdOK", "Mine"},
        {"changed, theirs kept", "UPDATE tblPERSONNEL SET LastName = 'Theirs' WHERE PID = ?", changed, "cmdCancel",
         "Theirs"},
        {"locked, then OK again", "BEGIN IMMEDIATE",
         "Data Alert: This record is currently open for use by another user.", "cmdOK", "Mine"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shown.clear();
        const qint64 pid = seedPerson({{"LastName", "Old"}});
        // BEGIN IMMEDIATE takes SQLite's write lock without changing a row. It has no parameter,
        // so no PID is bound for it.
        const bool lock = c.meanwhile.startsWith("BEGIN");
        bool closedAtOnce = false;
        edit(pid, [&](frmPersonnelAdd* w) {
            Box(w, "txtPerAdd_0")->setText("Mine");
            ExecuteSQL(c.meanwhile, lock ? QVariantList() : QVariantList{pid}, other);
            answerOutside(c.answer);
            Modal::click(w, "cmdOK");
            // Noted right after the first OK, because in the locked case a second OK closes the
            // editor later on.
            closedAtOnce = !w->isVisible();
            if (!lock)
                return;
            // Nothing was written; the entries and the change are still there for another try.
            EXPECT_EQ(stored(pid, "LastName"), "Old");
            EXPECT_EQ(Box(w, "txtPerAdd_0")->text(), "Mine");
            EXPECT_TRUE(w->changed());
            // With the lock released, the same entries go through on the second OK; no answer is
            // queued for it, as no message is expected.
            ExecuteSQL("ROLLBACK", {}, other);
            Modal::click(w, "cmdOK");
            EXPECT_FALSE(w->isVisible());
        });
        // Refusing to overwrite also closes the editor, with their name kept; only the lock leaves
        // it open.
        EXPECT_EQ(closedAtOnce, !lock);
        EXPECT_EQ(shown, QStringList{c.message});
        EXPECT_EQ(stored(pid, "LastName"), c.lastName);
    }
    EXPECT_EQ(errors(), QStringList());
}

TEST_F(PersonConflicts, APersonDeletedMeanwhileIsToldTheListReloadedAndTheEditorClosed) {
    const qint64 pid = seedPerson({{"LastName", "Gone"}});
    ListWindow* list = open("frmPerson");
    ASSERT_NE(list, nullptr);
    bool closed = false;
    // The outer action waits for the editor that cmdEdit opens, and queues the answer to the
    // deletion message from inside it.
    Modal::next([&](QWidget* d) {
        Box(static_cast<frmPersonnelAdd*>(d), "txtPerAdd_0")->setText("Mine");
        ExecuteSQL("DELETE FROM tblPERSONNEL WHERE PID = ?", {pid}, other);
        answerOutside("cmdOK");
        Modal::click(d, "cmdOK");
        closed = !d->isVisible();
        // Read while the editor's action is still running: the list has already been reloaded by
        // the time the click on OK returns.
        EXPECT_EQ(list->Data1().RecordCount(), 0);
        EXPECT_EQ(list->grid()->model()->rowCount(), 0);
    });
    list->findChild<QPushButton*>("cmdEdit")->click();
    ASSERT_TRUE(Modal::allDone());
    EXPECT_TRUE(closed);
    EXPECT_EQ(shown, QStringList{"Delete Alert: This record has been deleted by another user."});
    EXPECT_EQ(stored(pid, "LastName"), "<no row>");
    // A missing file and an empty one both pass; what matters is that no entry for the deleted
    // person stays behind.
    const QString locks = gAppPath + "perlock.txt";
    EXPECT_EQ(QFile::exists(locks) ? ReadTextLines(locks) : QStringList(), QStringList());
    EXPECT_EQ(errors(), QStringList());
}

} // namespace
