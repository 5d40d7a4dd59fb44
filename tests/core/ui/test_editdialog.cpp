/*
 * Drives an edit dialog for one LOCATION row through the clashes that arise when two stations
 * share a SQLite database: onOther plays the second station while the dialog is open. open()
 * queues a callback and then shows the dialog, so each test's typing and clicking runs inside
 * Display, and the expectations after it read the outcome from the database and the recordset. A
 * message box is answered by an action that must be queued with answer() before the click that
 * raises it. The boxes shown, the requery count and the cancel flag are kept in the fixture and
 * add up or are replaced over several opens in one test.
 */
#include "support/discardanswer.h"
#include "support/dbfixture.h"
#include "support/modal.h"

#include "core/data/dberror.h"
#include "core/data/recordset.h"
#include "core/data/state.h"
#include "core/ui/EditDialog.h"
#include "core/ui/help.h"
#include "core/ui/inputbox.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// A location code dialog: a code of three capitals and a place name.
class LocationDialog : public EditDialog {
public:
    LocationDialog() : EditDialog("AddLocation") {
        // The conflict test expects a message box raised from this dialog to carry the same id.
        setHelpId(7130);
        resize(300, 120);
        auto* code = new QLineEdit(this);
        code->setObjectName("txtAdd_0");
        code->setMaxLength(3);
        TypeUpperCase(code);
        auto* place = new QLineEdit(this);
        place->setObjectName("txtAdd_1");
        place->setMaxLength(30);
        place->move(0, 30);
        bindText(code, "CODE");
        bindText(place, "PLACE");
        cmdOK->move(0, 70);
        cmdCancel->move(100, 70);
        cmdHelp->move(200, 70);
    }
};

// What one message box showed: button captions stand in order from left to right, and hidden
// buttons are left out.
struct Shown {
    QString title, text;
    QStringList buttons;
    int helpId = 0;
};

class EditDialogTest : public TwoStations {
protected:
    void TearDown() override {
        // This must come before the reset, so that an action still waiting in the queue fails the
        // test instead of being dropped with it.
        EXPECT_TRUE(Modal::allDone(100)) << "a queued dialog action never ran";
        Modal::reset();
        TwoStations::TearDown();
    }

    // Answers the next message box with the button of that name and notes what it showed.
    void answer(const QString& button) {
        // The button name is captured by value because the action runs after answer() has
        // returned.
        Modal::next([this, button](QWidget* d) {
            // The cast is unchecked, so this action may only meet one of the program's own
            // dialogs, not a plain QMessageBox.
            Shown s{d->windowTitle(), Modal::text(d, "lblmsg"), {}, static_cast<ProgramDialog*>(d)->helpId()};
            QList<QPushButton*> visible;
            for (auto* b : d->findChildren<QPushButton*>())
                if (!b->isHidden())
                    visible << b;
            // findChildren follows the object tree, not the screen, so the buttons are sorted by x
            // to compare their order as a user sees it.
            std::sort(visible.begin(), visible.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
            for (auto* b : visible)
                s.buttons << b->text();
            // The record is stored before the click, since the click ends the box.
            shown.append(s);
            Modal::click(d, button);
        });
    }

    // Opens the dialog on rs; act drives it.
    void open(Recordset& rs, int mode, std::function<void(QWidget*)> act) {
        // Each call builds a fresh dialog, so nothing typed in an earlier open carries over; only
        // the recordset and the fixture's fields do. The tests use mode 1 to add a row and mode 2
        // to edit the current one.
        LocationDialog dialog;
        QObject::connect(&dialog, &EditDialog::listRequeried, [this] { ++requeries; });
        // The action has to be queued first, because Display does not return until the dialog is
        // finished.
        Modal::next(std::move(act));
        dialog.Display(&rs, mode);
        cancelled = dialog.Cancelled();
        EXPECT_EQ(gHelpContextID, 1000);
    }

    QString place(const QString& code) {
        QSqlQuery q = Query("SELECT ifnull(PLACE, '<null>') FROM LOCATION WHERE CODE = ?", {code});
        return q.next() ? q.value(0).toString() : QString("<none>");
    }
    int rows() {
        QSqlQuery q = Query("SELECT count(*) FROM LOCATION");
        return q.next() ? q.value(0).toInt() : -1;
    }

    QList<Shown> shown;
    int requeries = 0;
    bool cancelled = false;
};

TEST_F(EditDialogTest, EditShowsTheRowAndOkWithoutAChangeWritesNothing) {
    Recordset rs("select * from LOCATION order by CODE");
    // The rows sort as AAA, BBB, CCC, so one step leads from AAA to BBB.
    rs.MoveNext();
    QString code, placeShown;
    open(rs, 2, [&](QWidget* d) {
        code = Modal::text(d, "txtAdd_0");
        placeShown = Modal::text(d, "txtAdd_1");
        // The other station writes after the dialog has read the row. If OK wrote back the
        // unchanged "Place BBB", "moved" would be lost, and if it compared the rows, a warning
        // would appear.
        onOther("UPDATE LOCATION SET PLACE = 'moved' WHERE CODE = 'BBB'");
        Modal::click(d, "cmdOK");
    });
    EXPECT_EQ(code, "BBB");
    EXPECT_EQ(placeShown, "Place BBB");
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(place("BBB"), "moved");
}

TEST_F(EditDialogTest, AddWritesCapitalsAndNullForAnEmptyBoxCancelAddsNothing) {
    Recordset rs("select * from LOCATION order by CODE");
    open(rs, 1, [&](QWidget* d) {
        QTest::keyClicks(d->findChild<QLineEdit*>("txtAdd_0"), "ddd");
        // The typed code is an unsaved entry, so the answer to the discard question is queued
        // before Cancel is clicked.
        AnswerDiscard();
        Modal::click(d, "cmdCancel");
    });
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(rows(), 3);

    open(rs, 1, [&](QWidget* d) {
        QTest::keyClicks(d->findChild<QLineEdit*>("txtAdd_0"), "ddd");
        AnswerDiscard();
        QTest::keyClick(d, Qt::Key_Escape);
    });
    EXPECT_EQ(rows(), 3);

    // Only the code is typed: "ddd" must arrive as "DDD" and the untouched place as NULL, not as
    // an empty string. The recordset must then stand on the new row.
    open(rs, 1, [&](QWidget* d) {
        QTest::keyClicks(d->findChild<QLineEdit*>("txtAdd_0"), "ddd");
        Modal::click(d, "cmdOK");
    });
    EXPECT_EQ(rows(), 4);
    EXPECT_EQ(place("DDD"), "<null>");
    EXPECT_EQ(rs.field("CODE").toString(), "DDD");
}

TEST_F(EditDialogTest, TheCloseBoxSavesLikeOk) {
    Recordset rs("select * from LOCATION order by CODE");
    open(rs, 2, [&](QWidget* d) {
        Modal::setText(d, "txtAdd_1", "Gate 4");
        // No discard answer is queued: closing the window keeps the change, unlike Escape and
        // Cancel.
        d->close();
    });
    EXPECT_FALSE(cancelled);
    EXPECT_EQ(place("AAA"), "Gate 4");
}

TEST_F(EditDialogTest, ARowChangedElsewhereAsksBeforeOverwriting) {
    Recordset rs("select * from LOCATION order by CODE");
    open(rs, 2, [&](QWidget* d) {
        // The row changes between loading and saving, which is what makes the save a conflict. The
        // place must also be edited here, since OK without a change writes nothing.
        onOther("UPDATE LOCATION SET PLACE = 'theirs' WHERE CODE = 'AAA'");
        Modal::setText(d, "txtAdd_1", "mine");
        answer("cmdOK");
        Modal::click(d, "cmdOK");
    });
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].title, "Update Warning");
    EXPECT_EQ(shown[0].text, "Another user has changed this record during your edit.\r\n"
                             "Do you want to overwrite with your changes?");
    EXPECT_EQ(shown[0].buttons, QStringList({"OK", "Cancel"}));
    EXPECT_EQ(shown[0].helpId, 7130);
    EXPECT_EQ(place("AAA"), "mine");

    // Cleared so that the size check below counts the second conflict alone.
    shown.clear();
    QString shownAfterCancel;
    open(rs, 2, [&](QWidget* d) {
        onOther("UPDATE LOCATION SET PLACE = 'theirs again' WHERE CODE = 'AAA'");
        Modal::setText(d, "txtAdd_1", "mine again");
        answer("cmdCancel");
        Modal::click(d, "cmdOK");
        // Read while the dialog is still open: after the refusal it shows the other station's text
        // in place of "mine again".
        shownAfterCancel = Modal::text(d, "txtAdd_1");
    });
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(place("AAA"), "theirs again");
    EXPECT_EQ(shownAfterCancel, "theirs again");
    // The counter runs over both opens, so 1 means that overwriting did not ask for a requery and
    // refusing did.
    EXPECT_EQ(requeries, 1);
    EXPECT_EQ(rs.field("PLACE").toString(), "theirs again");
    EXPECT_FALSE(rs.EditMode());
}

TEST_F(EditDialogTest, ALockedRowKeepsTheDialogOpenWithTheEntries) {
    Recordset rs("select * from LOCATION order by CODE");
    bool openAfterLock = false;
    QString kept;
    open(rs, 2, [&](QWidget* d) {
        // SQLite locks the whole database for writing, so a pending change to CCC is enough to
        // block the save of AAA.
        onOther("BEGIN IMMEDIATE");
        onOther("UPDATE LOCATION SET PLACE = 'pending' WHERE CODE = 'CCC'");
        Modal::setText(d, "txtAdd_1", "mine");
        answer("cmdOK");
        Modal::click(d, "cmdOK");
        openAfterLock = d->isVisible();
        kept = Modal::text(d, "txtAdd_1");
        // Ending the other transaction frees the lock, and the second OK saves the kept entry
        // without a further message.
        onOther("ROLLBACK");
        Modal::click(d, "cmdOK");
    });
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].title, "Data Alert");
    EXPECT_EQ(shown[0].text, "This record is currently open for use by another user.");
    EXPECT_EQ(shown[0].buttons, QStringList({"OK"}));
    EXPECT_TRUE(openAfterLock);
    EXPECT_EQ(kept, "mine");
    EXPECT_EQ(place("AAA"), "mine");
}

TEST_F(EditDialogTest, ARowDeletedElsewhereIsNoticedAndTheListRequeried) {
    Recordset rs("select * from LOCATION order by CODE");
    open(rs, 2, [&](QWidget* d) {
        onOther("DELETE FROM LOCATION WHERE CODE = 'AAA'");
        Modal::setText(d, "txtAdd_1", "mine");
        answer("cmdOK");
        Modal::click(d, "cmdOK");
    });
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].title, "Delete Alert");
    EXPECT_EQ(shown[0].text, "This record has been deleted by another user.");
    EXPECT_EQ(requeries, 1);
    EXPECT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(rows(), 2);

    // Editing a row that is gone before the dialog opens: the notice, and no dialog.
    rs.MoveLast();
    onOther("DELETE FROM LOCATION WHERE CODE = 'CCC'");
    answer("cmdOK");
    // Display is called directly because no dialog appears: an action queued by open() would never
    // run, and TearDown would report it.
    LocationDialog dialog;
    dialog.Display(&rs, 2);
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[1].title, "Delete Alert");
    EXPECT_EQ(rs.RecordCount(), 1);
}

// The words after "by" are carried over unchanged, including a leading "user" and the final full
// stop, while outer blanks go. Without a "by" the holder becomes "another user".
TEST(RecordConflictText, LockedMessageNamesTheHolderAfterBy) {
    EXPECT_EQ(RecordConflict::LockedMessage("Couldn't update; currently locked."),
              "This record is currently open for use by another user.");
    EXPECT_EQ(RecordConflict::LockedMessage("  Couldn't update; currently locked by user 'ADMIN' on machine 'DESK2'. "),
              "This record is currently open for use by user user 'ADMIN' on machine 'DESK2'.");
    EXPECT_EQ(RecordConflict::LockedMessage("locked by SMITH"), "This record is currently open for use by user SMITH");
}

} // namespace
