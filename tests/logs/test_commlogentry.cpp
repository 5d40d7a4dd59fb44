/*
 * Drives the communications log's entry dialog over a recordset on COMMLOG and compares what its
 * boxes show with the rows it leaves stored. Each test hands an action to run(), which queues it,
 * opens the dialog and returns once the dialog is closed, so an action has to end by closing it.
 * Results leave the action in locals captured by reference and are checked after run(). stored()
 * gives a row as five fields joined by "|", with "<null>" for a null, and messages the program
 * raises collect in notices.
 */
#include "logfixture.h"
#include "support/discardanswer.h"
#include "support/modal.h"

#include "core/data/clock.h"
#include "core/data/database.h"
#include "core/data/programdefaults.h"
#include "core/data/recordset.h"
#include "core/data/state.h"
#include "logs/frmAddCommLog.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

// The seconds are not zero, so a proposal that dropped them would show: the time box must hold
// "091530" and the row "1899-12-30 09:15:30".
const QDateTime kNow(QDate(2024, 5, 1), QTime(9, 15, 30));

// The name must belong to a QLineEdit below d: findChild gives null for anything else, and callers
// use the pointer directly.
QLineEdit* Box(QWidget* d, const QString& name) {
    return d->findChild<QLineEdit*>(name);
}

// The message is a QPlainTextEdit, which Box() cannot find because it looks for line edits alone.
QPlainTextEdit* Message(QWidget* d) {
    return d->findChild<QPlainTextEdit*>("txtAdd_4");
}

// Focus moves count only in the active window.
void Activate(QWidget* d) {
    d->activateWindow();
    // Activation is asynchronous, so the window system is given time. A failure is recorded but
    // does not stop the action, which still has to close the dialog.
    EXPECT_TRUE(QTest::qWaitForWindowActive(d));
}

// Types into a one-line box from empty, then leaves it with Tab (which runs its check).
void TypeAndLeave(QWidget* d, const QString& name, const QString& text) {
    Activate(d);
    QLineEdit* box = Box(d, name);
    box->setFocus();
    // Lets events pending from the focus change run before the box is emptied.
    QTest::qWait(0);
    box->clear();
    // Keys are sent one by one, so the box handles them as a user's typing. An empty text sends
    // none, and Tab then leaves an empty box.
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Tab);
    // Whatever leaving the box has posted is handled here, before the caller reads the box.
    QTest::qWait(0);
}

class CommLogEntry : public CommLogTest {
protected:
    void SetUp() override {
        CommLogTest::SetUp();
        Clock::setNow(kNow);
    }
    // Opens the entry dialog in the mode over every row in that order, in mode 2 on the row of that
    // message; act drives it.
    void run(int mode, std::function<void(QWidget*)> act, const QString& onMessage = {},
             const QString& order = "LOG_DATE, LOG_TIME") {
        // The dialog works on this recordset through a pointer, so it must live until Display has
        // returned. The order decides which row Previous and Next reach.
        Recordset rs("select * from COMMLOG order by " + order);
        if (!onMessage.isEmpty()) {
            // A failed ASSERT returns from run() only, not from the calling test, whose later
            // checks still execute.
            ASSERT_TRUE(rs.Find("MESSAGE", Recordset::FindOp::Equal, onMessage));
        }
        // Queued before Display, since nothing after that call runs while the dialog is open.
        expectDialog(std::move(act));
        frmAddCommLog dialog;
        // The set clock runs on: set it at each opening, so a loaded machine still proposes kNow.
        Clock::setNow(kNow);
        dialog.Display(&rs, mode);
        // Catches an action or answer left in the queue, the sign of a dialog or message that
        // never came.
        ASSERT_TRUE(Modal::allDone());
    }
    // Sets a column of the row of that message as stored, bypassing the dialog's forms.
    void storeRaw(const QString& message, const QString& column, const QString& value) {
        // The values are bound but the column name is joined into the statement, so it must be a
        // literal name. Every row with that message changes, hence the distinct messages in the
        // seeds.
        ExecuteSQL("UPDATE COMMLOG SET " + column + " = ? WHERE MESSAGE = ?", {value, message});
    }
};

// One entry typed into the time box, with what must come of it.
struct TimeCase {
    const char* typed;
    const char* shown; // the box after leaving it
    // LOG_TIME as stored() gives it; unused for a refused time, where no row is expected.
    const char* stored;
    bool refused;
};

// An odd number of digits gets a leading zero, then zeros fill the right: "7" becomes "07" and
// "070000", "745" becomes "0745" and "074500". An empty box is allowed and stored as null. "2400"
// fails on hour 24 and "1260" on minute 60; both stay in the box as typed.
TEST_F(CommLogEntry, TheTimeBoxCompletesSixDigitsAndRefusesAnInvalidTime) {
    const TimeCase cases[] = {{"7", "070000", "1899-12-30 07:00:00", false},
                              {"745", "074500", "1899-12-30 07:45:00", false},
                              {"0930", "093000", "1899-12-30 09:30:00", false},
                              {"93000", "093000", "1899-12-30 09:30:00", false},
                              {"", "______", "<null>", false},
                              {"2400", "2400__", "", true},
                              {"1260", "1260__", "", true}};
    for (const TimeCase& c : cases) {
        SCOPED_TRACE(c.typed);
        // The cases share one database, so a row left by the case before would appear in stored().
        ExecuteSQL("DELETE FROM COMMLOG");
        notices.clear();
        QString shown;
        bool focusKept = false;
        run(1, [&](QWidget* d) {
            // The refusal comes while Tab is being handled, so its answer must be waiting before
            // the typing starts.
            if (c.refused)
                answer();
            TypeAndLeave(d, "txtAdd1_1", c.typed);
            // displayText() keeps the blanks of the input mask, which text() leaves out; an empty
            // box therefore reads "______".
            shown = Box(d, "txtAdd1_1")->displayText();
            if (c.refused) {
                // Focus may return only after the message has closed, so it is polled. The
                // dialog's own focusWidget() is asked, which does not depend on the window being
                // active.
                focusKept = QTest::qWaitFor([&] { return d->focusWidget() == Box(d, "txtAdd1_1"); });
                // The typed time counts as a change, so Cancel asks whether to discard it; the
                // answer has to be queued first.
                AnswerDiscard();
                return Modal::click(d, "cmdCancel");
            }
            QTest::keyClicks(Message(d), "TIMED");
            Modal::click(d, "cmdOK");
        });
        EXPECT_EQ(shown, c.shown);
        if (c.refused) {
            EXPECT_TRUE(focusKept);
            EXPECT_EQ(notices,
                      (QList<Notice>{{"Time Error", "Invalid time or format.  Please input as hhmmss.", 1000}}));
            EXPECT_TRUE(stored().isEmpty());
        } else {
            // A time without a date is stored on 1899-12-30, day zero of Automation dates. The
            // entry's own date is the one proposed from kNow.
            EXPECT_EQ(stored(), QStringList{QString("2024-05-01|%1|<null>|<null>|TIMED").arg(c.stored)});
        }
    }
}

// The proposed date and time alone are no change: OK on an untouched entry stores nothing. Once
// something is typed, OK and the close box both store it, while Cancel and Esc ask first and drop
// it.
TEST_F(CommLogEntry, ANewEntryIsStoredByOkOrTheCloseBoxOnlyWhenSomethingChanged) {
    // Each case holds its label, whether a row is expected, and the way the dialog is left.
    const QList<std::tuple<QString, bool, std::function<void(QWidget*)>>> cases = {
        {"OK untouched", false, [](QWidget* d) { Modal::click(d, "cmdOK"); }},
        {"OK after typing", true, [](QWidget* d) { Modal::click(d, "cmdOK"); }},
        {"close box after typing", true, [](QWidget* d) { d->close(); }},
        {"Cancel after typing", false,
         [](QWidget* d) {
             AnswerDiscard();
             Modal::click(d, "cmdCancel");
         }},
        {"Esc after typing", false,
         [](QWidget* d) {
             AnswerDiscard();
             QTest::keyClick(d, Qt::Key_Escape);
         }},
    };
    for (const auto& [name, stores, close] : cases) {
        SCOPED_TRACE(name.toStdString());
        ExecuteSQL("DELETE FROM COMMLOG");
        QString title, date, time;
        // Starts as the wrong answer, so the check below fails if the action never ran.
        bool previousShown = true;
        run(1, [&](QWidget* d) {
            title = d->windowTitle();
            date = Box(d, "txtAdd1_0")->text();
            time = Box(d, "txtAdd1_1")->text();
            previousShown = d->findChild<QPushButton*>("cmdPrevious")->isVisible();
            // The label itself selects the untouched case, so changing its text here or in the
            // table alone would alter the test.
            if (name != "OK untouched") {
                Activate(d);
                QTest::keyClicks(Box(d, "txtAdd_2"), "mp1");
                QTest::keyClicks(Message(d), "ON PATROL");
            }
            close(d);
        });
        EXPECT_EQ(title, "New Entry");
        EXPECT_EQ(date, "2024/05/01");
        EXPECT_EQ(time, "091530");
        EXPECT_FALSE(previousShown);
        // The unit typed as "mp1" is stored in capitals, and the sender left empty becomes null.
        EXPECT_EQ(stored(),
                  stores ? QStringList{"2024-05-01|1899-12-30 09:15:30|MP1|<null>|ON PATROL"} : QStringList());
    }
}

TEST_F(CommLogEntry, WithTheDateAndTimeLockedANewEntryStartsInUnitTo) {
    // Set before the dialog opens, because the test looks at the state the boxes have on opening.
    gLockAll = true;
    QString focused;
    bool dateOn = true, timeOn = true;
    run(1, [&](QWidget* d) {
        Activate(d);
        // The application has a focus widget only while one of its windows is active, hence
        // Activate() first and the guard against null.
        focused = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : "";
        dateOn = Box(d, "txtAdd1_0")->isEnabled();
        timeOn = Box(d, "txtAdd1_1")->isEnabled();
        // No discard answer is queued: nothing was typed, so Cancel closes without a question.
        Modal::click(d, "cmdCancel");
    });
    EXPECT_EQ(focused, "txtAdd_2");
    EXPECT_FALSE(dateOn);
    EXPECT_FALSE(timeOn);
}

TEST_F(CommLogEntry, PagingStoresTheRowsShownAndStopsAtTheEnds) {
    seed({{"2024-05-01", "08:00:00", "", "", "A"}, {"2024-05-01", "09:00:00", "", "", "B"}});
    // Rows as stored by other means: the dialog writes them back in its own forms.
    storeRaw("A", "UNIT_TO", "");
    storeRaw("B", "UNIT_TO", "");
    // Taken after the raw updates, so it holds the empty UNIT_TO as stored rather than the null
    // the dialog would write.
    const QStringList before = stored();
    QStringList shown;
    run(
        2,
        [&](QWidget* d) {
            Modal::click(d, "cmdPrevious"); // the first row: a beep, nothing changes
            shown << Message(d)->toPlainText();
            Modal::click(d, "cmdNext");
            shown << Message(d)->toPlainText();
            Modal::click(d, "cmdNext"); // the last row
            shown << Message(d)->toPlainText();
            Modal::click(d, "cmdOK");
        },
        "A");
    EXPECT_EQ(shown, (QStringList{"A", "B", "B"}));
    // Row A must come out exactly as it was, while B has null in place of its empty UNIT_TO.
    EXPECT_EQ(stored(), (QStringList{before[0], "2024-05-01|1899-12-30 09:00:00|<null>|<null>|B"}));
}

// Ordering by MESSAGE puts the open row first although the locked one is a day older. The locked
// row's time carries the date 2024-04-30 instead of 1899-12-30, a form the dialog would not write,
// so any store of that row would make it differ from before.
TEST_F(CommLogEntry, ALockedRowReachedByPagingIsToldDisabledAndNeverStored) {
    seed({{"2024-05-01", "09:00:00", "", "", "A open"}, {"2024-04-30", "10:00:00", "", "", "B locked"}});
    storeRaw("B locked", "UNIT_TO", "");
    storeRaw("B locked", "LOG_TIME", "2024-04-30 10:00:00");
    SetLock("2024-05-01", "08:00");
    const QStringList before = stored();
    QList<bool> states;
    // Adds three states at each call, so two calls give six: the open row's first, then the locked
    // row's.
    const auto note = [&](QWidget* d) {
        for (const char* name : {"picAdd", "cmdOK", "cmbAdd"})
            states << d->findChild<QWidget*>(name)->isEnabled();
    };
    run(
        2,
        [&](QWidget* d) {
            note(d);
            // Paging onto the locked row raises the message at once, so its answer is queued
            // before the click.
            answer();
            Modal::click(d, "cmdNext");
            note(d);
            // The close box stores a changed entry, as the test of new entries shows; on a locked
            // row it must leave the table alone.
            d->close();
        },
        "A open", "MESSAGE");
    EXPECT_EQ(notices, (QList<Notice>{{"Data Alert", "Changes not permitted prior to 2024/05/01 08:00.", 4110}}));
    EXPECT_EQ(states, (QList<bool>{true, true, true, false, false, false}));
    EXPECT_EQ(stored(), before);

    // Back on a row that is not locked, the boxes are enabled again.
    states.clear();
    notices.clear();
    run(
        2,
        [&](QWidget* d) {
            // One answer is enough: Next lands on the locked row and is told so, while Previous
            // returns to the open one without a message.
            answer();
            Modal::click(d, "cmdNext");
            Modal::click(d, "cmdPrevious");
            note(d);
            Modal::click(d, "cmdCancel");
        },
        "A open", "MESSAGE");
    EXPECT_EQ(states, (QList<bool>{true, true, true}));
    EXPECT_EQ(stored(), before);
}

TEST_F(CommLogEntry, AStoreThatMeetsAnotherWorkstationsLockKeepsTheTypedEntry) {
    signOff();
    // A short wait lets both attempts against the held lock fail quickly. It is set while signed
    // off, before the new sign-on.
    SetBusyTimeout(200);
    logIn("admin", "");
    seed({{"2024-05-01", "08:00:00", "", "", "A"}, {"2024-05-01", "09:00:00", "", "", "B"}});
    // A second connection to the same database file plays the other workstation.
    const QSqlDatabase other = OpenConnection("other", gDbPath);
    QStringList shown;
    run(
        2,
        [&](QWidget* d) {
            Activate(d);
            Message(d)->selectAll();
            QTest::keyClicks(Message(d), "TYPED");
            // BEGIN IMMEDIATE takes SQLite's write lock without writing anything: the dialog can
            // still read, but its store finds the database busy.
            ExecuteSQL("BEGIN IMMEDIATE", {}, other);
            for (const char* button : {"cmdNext", "cmdOK"}) {
                answer();
                Modal::click(d, button);
                // Visibility is asked first, so a dialog that closed wrongly is reported as
                // "closed" in the comparison.
                shown << QString(button) + " " + (d->isVisible() ? Message(d)->toPlainText() : "closed");
            }
            // With the lock released, OK must store the same text without its being typed again.
            ExecuteSQL("ROLLBACK", {}, other);
            Modal::click(d, "cmdOK");
            shown << (d->isVisible() ? "open" : "closed");
        },
        "A");
    CloseConnection("other");
    // Puts the usual wait back for the tests that follow.
    SetBusyTimeout(kBusyTimeoutMs);
    EXPECT_EQ(shown, (QStringList{"cmdNext TYPED", "cmdOK TYPED", "closed"}));
    // ASSERT rather than EXPECT, because notices[0] is read next and must exist.
    ASSERT_EQ(notices.size(), 2);
    EXPECT_EQ(notices[0].title, "Data Alert");
    EXPECT_TRUE(notices[0].text.startsWith("This record is currently open for use by "))
        << notices[0].text.toStdString();
    // value(0) gives an empty string when there is no row, so the comparison fails instead of
    // reading out of range.
    EXPECT_EQ(stored().value(0), "2024-05-01|1899-12-30 08:00:00|<null>|<null>|TYPED");
}

// The closing line break of a quick text is dropped, so "DEF\r\n" after "ABC" gives "ABCDEF". A
// text that does not fit is left out whole, not cut: 231 + 20 = 251 characters is one more than
// the 250 the column takes. With the arrow keys, the text is added at Return and not while
// browsing.
TEST_F(CommLogEntry, QuickTextIsAddedAtTheMessageEndWithinTheColumnsLength) {
    seedQuickText({{"D1", "DEF\r\n"}, {"EMPTY", ""}, {"LONG", QString(20, 'L')}, {"Z9", "ZULU"}});
    const QList<std::tuple<QString, QString, QString, QString>> cases = {
        // message before, code chosen, how, message after
        {"ABC", "D1", "click", "ABCDEF"},
        {"", "D1", "click", "DEF"},
        {"ABC", "EMPTY", "click", "ABC"},
        {"ABC", "LONG", "click", "ABC" + QString(20, 'L')},
        {QString(231, 'M'), "LONG", "click", QString(231, 'M')},
        {"AB\nC", "Z9", "arrows", "AB\nCZULU"},
    };
    for (const auto& [before, code, how, after] : cases) {
        SCOPED_TRACE((before.left(8) + " " + code + " " + how).toStdString());
        QString shown, browsed;
        run(1, [&](QWidget* d) {
            Activate(d);
            Message(d)->setPlainText(before);
            auto* combo = d->findChild<QComboBox*>("cmbAdd");
            if (how == "click") {
                const int row = combo->findText(code, Qt::MatchFixedString);
                combo->setCurrentIndex(row);
                // Setting the index in code does not emit activated, the signal a user's choice
                // gives, so it is emitted by hand.
                emit combo->activated(row);
            } else {
                combo->setFocus();
                // The choice stops at the last row, so count() presses reach it even from no
                // choice at all: with 4 rows, from -1 to 3, which is Z9.
                for (int i = 0; i < combo->count(); ++i)
                    QTest::keyClick(combo, Qt::Key_Down);
                browsed = Message(d)->toPlainText();
                QTest::keyClick(combo, Qt::Key_Return);
            }
            shown = Message(d)->toPlainText();
            AnswerDiscard();
            Modal::click(d, "cmdCancel");
        });
        EXPECT_EQ(shown, after);
        if (how == "arrows") {
            EXPECT_EQ(browsed, before);
        }
    }
}

// The limit is 250 characters as stored. From 248, Return adds two and just fits; from 249 it
// would make 251 and is refused, while a letter still fits; at 250 even a letter is refused.
TEST_F(CommLogEntry, TheMessageStoresLineBreaksAsCrLfAndTheyCountTwice) {
    const QList<std::tuple<int, Qt::Key, bool>> cases = {
        {248, Qt::Key_Return, true}, {249, Qt::Key_Return, false}, {249, Qt::Key_X, true}, {250, Qt::Key_X, false}};
    for (const auto& [length, key, typed] : cases) {
        SCOPED_TRACE(length);
        ExecuteSQL("DELETE FROM COMMLOG");
        run(1, [&](QWidget* d) {
            Activate(d);
            // The box holds the break as one character but the column as two: 2 + 2 + (length - 4)
            // gives exactly the stored length wanted.
            Message(d)->setPlainText("AB\n" + QString(length - 4, 'M'));
            // setPlainText leaves the cursor at the start, and the key has to act at the end.
            Message(d)->moveCursor(QTextCursor::End);
            QTest::keyClick(Message(d), key);
            Modal::click(d, "cmdOK");
        });
        const QString message = "AB\r\n" + QString(length - 4, 'M') +
                                (typed ? (key == Qt::Key_Return ? QString("\r\n") : QString("x")) : QString());
        EXPECT_EQ(stored(), QStringList{"2024-05-01|1899-12-30 09:15:30|<null>|<null>|" + message});
    }
}

} // namespace
