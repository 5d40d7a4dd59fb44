/*
 * Drives the phrase editor from its list windows: each test opens a list, queues what to do in the
 * editor, clicks cmdAdd or cmdEdit, and then compares the stored rows, the list or the boxes
 * shown. The queued lambda runs inside that click, which is why it can fill the test's local
 * variables by reference. The tests cover length limits, the ways of closing a new entry, stepping
 * between rows, and rows deleted or locked through a second connection.
 */
#include "qtfixture.h"
#include "support/discardanswer.h"
#include "support/modal.h"

#include "core/data/database.h"
#include "core/data/state.h"
#include "core/ui/ListWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>

namespace {

using Editor = QuickTextTest;

QLineEdit* Code(QWidget* d) {
    return d->findChild<QLineEdit*>("txtAdd_0");
}

QPlainTextEdit* Text(QWidget* d) {
    return d->findChild<QPlainTextEdit*>("txtAdd_1");
}

// Goes through the clipboard and the paste shortcut so that the box's own input handling runs,
// which setText would bypass.
void Paste(QWidget* box, const QString& text) {
    QApplication::clipboard()->setText(text);
    box->setFocus();
    QTest::keySequence(box, QKeySequence::Paste);
}

TEST_F(Editor, TheCodeBoxCapitalisesItsLettersTakesTenAndRefusesAPasteThatDoesNotFit) {
    ListWindow* w = open("mnuToolsQTDJ", "frmDjqtext");
    QString typed, pasted, full, afterLongPaste;
    expectDialog([&](QWidget* d) {
        QTest::keyClicks(Code(d), "abc");
        typed = Code(d)->text();
        Code(d)->clear();
        Paste(Code(d), "abc");
        pasted = Code(d)->text();
        // Nine letters after ABC would make twelve; the first seven fill the ten places and the
        // last two are dropped.
        QTest::keyClicks(Code(d), "defghijkl");
        full = Code(d)->text();
        // Text set in code is not capitalised, so finding lower-case abc afterwards shows that the
        // refused paste left the box alone: 3 + 8 is one over ten.
        Code(d)->setText("abc");
        answer();
        Paste(Code(d), "12345678");
        // The message may come after the paste has returned, so events are processed until it has
        // been noted.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !shown.isEmpty(); }));
        afterLongPaste = Code(d)->text();
        // Cancel asks about unsaved typing, so the answer must be waiting before the click.
        AnswerDiscard();
        Modal::click(d, "cmdCancel");
    });
    click(w, "cmdAdd");
    EXPECT_EQ(typed, "ABC");
    EXPECT_EQ(pasted, "ABC");
    EXPECT_EQ(full, "ABCDEFGHIJ");
    EXPECT_EQ(afterLongPaste, "abc");
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].text.contains("at most 10 characters")) << shown[0].text.toStdString();
    EXPECT_EQ(shown[0].helpId, 6220);
    EXPECT_TRUE(stored(1).isEmpty());
}

TEST_F(Editor, TheCommLogTextHoldsTwoHundredFiftyStoredCharactersABreakCountingTwo) {
    ListWindow* w = open("mnuToolsQTCL", "frmClqtext");
    QString afterPaste;
    expectDialog([&](QWidget* d) {
        Text(d)->setFocus();
        QTest::keyClicks(Text(d), QString(248, 'x'));
        QTest::keyClick(Text(d), Qt::Key_Return);
        // 248 letters and a break counted as two (CR and LF) fill the 250, so this y is dropped
        // without a message; the paste of z brings the only one.
        QTest::keyClicks(Text(d), "y");
        answer();
        Paste(Text(d), "z");
        EXPECT_TRUE(QTest::qWaitFor([&] { return !shown.isEmpty(); }));
        afterPaste = Text(d)->toPlainText();
        Modal::click(d, "cmdOK");
    });
    click(w, "cmdAdd");
    EXPECT_EQ(afterPaste, QString(248, 'x') + "\n");
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].text.contains("at most 250 characters")) << shown[0].text.toStdString();
    EXPECT_EQ(stored(0), QStringList{"<null>|" + QString(248, 'x') + "\r\n|<null>"});
}

TEST_F(Editor, ATextTooLongForItsColumnIsRefusedByTheDataLayerAndTheDialogStaysOpen) {
    ListWindow* w = open("mnuToolsQTCL", "frmClqtext");
    bool open = false;
    QString error;
    expectDialog([&](QWidget* d) {
        Text(d)->setPlainText(QString(251, 'x')); // as a spelling correction would
        // This box is a QMessageBox, not a ProgramDialog, so answer() cannot take it.
        Modal::next([&](QWidget* box) {
            error = box->windowTitle() + ": " + static_cast<QMessageBox*>(box)->text();
            Modal::click(box, "OK");
        });
        Modal::click(d, "cmdOK");
        // Read before Cancel, which would hide the dialog in any case.
        open = d->isVisible();
        AnswerDiscard();
        Modal::click(d, "cmdCancel");
    });
    click(w, "cmdAdd");
    EXPECT_TRUE(open);
    EXPECT_TRUE(error.startsWith("Error: ")) << error.toStdString();
    EXPECT_TRUE(error.contains("AddCLQText - WriteBackData")) << error.toStdString();
    EXPECT_TRUE(stored(0).isEmpty());
}

// How a new entry's dialog is left, and the rows it stores.
struct CloseCase {
    // Also becomes part of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    std::function<void(QWidget*)> act;
    QStringList rows;
};

// GoogleTest finds this by the argument's type and prints the name instead of raw bytes.
void PrintTo(const CloseCase& c, std::ostream* os) {
    *os << c.name;
}

class NewEntry : public QuickTextTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(NewEntry, StoresWhatTheWayOfClosingSays) {
    ListWindow* w = open("mnuToolsQTICR", "frmICRqtext");
    expectDialog(GetParam().act);
    click(w, "cmdAdd");
    EXPECT_EQ(stored(2), GetParam().rows);
}

// Leaves AB in the code box, capitalised from ab, and two lines, x and y, in the text.
const auto kTyped = [](QWidget* d) {
    QTest::keyClicks(Code(d), "ab");
    Text(d)->setFocus();
    QTest::keyClicks(Text(d), "x");
    QTest::keyClick(Text(d), Qt::Key_Return);
    QTest::keyClicks(Text(d), "y");
};

// OK on an untouched entry stores nothing. Cancel and Esc ask first and then discard, while the
// close box stores just as OK does, so no discard answer is queued for it.
INSTANTIATE_TEST_SUITE_P(Closing, NewEntry,
                         ::testing::Values(CloseCase{"OkUntouched", [](QWidget* d) { Modal::click(d, "cmdOK"); }, {}},
                                           CloseCase{"OkAfterTypingAndErasing",
                                                     [](QWidget* d) {
                                                         QTest::keyClicks(Code(d), "a");
                                                         // Typing and erasing still counts as a change: a row
                                                         // is stored, with Null for each empty box.
                                                         QTest::keyClick(Code(d), Qt::Key_Backspace);
                                                         Modal::click(d, "cmdOK");
                                                     },
                                                     {"<null>|<null>|2"}},
                                           CloseCase{"Ok",
                                                     [](QWidget* d) {
                                                         kTyped(d);
                                                         Modal::click(d, "cmdOK");
                                                     },
                                                     {"AB|x\r\ny|2"}},
                                           CloseCase{"Cancel",
                                                     [](QWidget* d) {
                                                         kTyped(d);
                                                         AnswerDiscard();
                                                         Modal::click(d, "cmdCancel");
                                                     },
                                                     {}},
                                           CloseCase{"Esc",
                                                     [](QWidget* d) {
                                                         kTyped(d);
                                                         AnswerDiscard();
                                                         QTest::keyClick(Text(d), Qt::Key_Escape);
                                                     },
                                                     {}},
                                           CloseCase{"CloseBox",
                                                     [](QWidget* d) {
                                                         kTyped(d);
                                                         d->close();
                                                     },
                                                     {"AB|x\r\ny|2"}}),
                         [](const ::testing::TestParamInfo<CloseCase>& info) { return std::string(info.param.name); });

TEST_F(Editor, TheDeskJournalTextIsShownAndStoredWithoutItsLeadingAndTrailingBreaks) {
    seed({{"K", "\r\n\r\nA\r\nB  \r\n", 1}});
    ListWindow* w = open("mnuToolsQTDJ", "frmDjqtext");
    QString shownText;
    expectDialog([&](QWidget* d) {
        shownText = Text(d)->toPlainText();
        // The outer breaks go, and so do the two spaces after B, both on showing and on storing;
        // the inner break is stored as CR LF.
        Text(d)->setPlainText("\n\nA\nB  \n");
        Modal::click(d, "cmdOK");
    });
    click(w, "cmdEdit");
    EXPECT_EQ(shownText, "A\nB");
    EXPECT_EQ(stored(1), QStringList{"K|A\r\nB|1"});
}

TEST_F(Editor, PreviousAndNextStoreTheRowShownStayAtTheEndsAndLeaveTheRowsReachedSelected) {
    seed({{"A", "a", 3}, {"B", "b", 3}, {"C", "c", 3}});
    ListWindow* w = open("mnuToolsSW", "frmStatement");
    w->grid()->setCurrentIndex(w->grid()->model()->index(0, 0));
    QStringList seen;
    expectDialog([&](QWidget* d) {
        // The first row is already shown, so this stays on A.
        Modal::click(d, "cmdPrevious");
        seen << Code(d)->text();
        // Stored by the move to B, without OK.
        Code(d)->setText("A2");
        Modal::click(d, "cmdNext");
        seen << Code(d)->text();
        Modal::click(d, "cmdNext");
        // There is no row after C, so the second Next stays there.
        Modal::click(d, "cmdNext");
        seen << Code(d)->text();
        Modal::click(d, "cmdCancel");
    });
    click(w, "cmdEdit");
    EXPECT_EQ(seen, (QStringList{"A", "B", "C"}));
    EXPECT_EQ(stored(3), (QStringList{"A2|a|3", "B|b|3", "C|c|3"}));
    QList<int> selected;
    for (const QModelIndex& row : w->grid()->selectionModel()->selectedRows())
        selected << row.row();
    // selectedRows promises no order, so the rows are sorted before they are compared.
    std::sort(selected.begin(), selected.end());
    EXPECT_EQ(selected, (QList<int>{0, 1, 2}));
}

// Opens the list on B, the middle of three rows, with a second connection ready to change or lock
// the data while the editor is up.
class EditorConflicts : public QuickTextTest {
protected:
    void SetUp() override {
        QuickTextTest::SetUp();
        // Writes that meet the lock give up after 200 ms, which keeps the lock test short;
        // TearDown puts the usual wait back.
        SetBusyTimeout(200);
        seed({{"A", "a", 1}, {"B", "b", 1}, {"C", "c", 1}});
        other = OpenConnection("other", gDbPath);
        w = open("mnuToolsQTDJ", "frmDjqtext");
        w->grid()->setCurrentIndex(w->grid()->model()->index(1, 0));
    }
    void TearDown() override {
        // Drops the handle first, so that the connection is no longer in use when it is closed.
        other = QSqlDatabase();
        CloseConnection("other");
        SetBusyTimeout(kBusyTimeoutMs);
        QuickTextTest::TearDown();
    }
    void onOther(const QString& sql) { ExecuteSQL(sql, {}, other); }

    QSqlDatabase other;
    ListWindow* w = nullptr;
};

TEST_F(EditorConflicts, ARowDeletedElsewhereIsToldInTheEditorsWordsAndTheListReadAgain) {
    QString after;
    expectDialog([&](QWidget* d) {
        onOther("DELETE FROM QUICKTXT WHERE CODE = 'B'");
        // The edit gives Next something to write, and the write then finds B gone.
        Code(d)->setText("MINE");
        answer();
        Modal::click(d, "cmdNext");
        after = Code(d)->text();
        Modal::click(d, "cmdCancel");
    });
    click(w, "cmdEdit");
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].title, "Delete Alert");
    EXPECT_EQ(shown[0].text, "The record has been deleted by another user.");
    EXPECT_EQ(shown[0].helpId, 6220);
    EXPECT_EQ(column(w), (QStringList{"A", "C"}));
    // The boxes showed the row then current, and Next moved on from it.
    EXPECT_EQ(after, "C");
    EXPECT_EQ(stored(1), (QStringList{"A|a|1", "C|c|1"}));
}

TEST_F(EditorConflicts, ALockElsewhereKeepsTheRowAndTheTypingThroughOkPreviousAndNext) {
    QStringList kept;
    expectDialog([&](QWidget* d) {
        // Takes SQLite's write lock at once without changing a row, and holds it until the
        // ROLLBACK below.
        onOther("BEGIN IMMEDIATE");
        Code(d)->setText("MINE");
        for (const char* button : {"cmdOK", "cmdPrevious", "cmdNext"}) {
            // An answer serves one box, so it is queued again for each button.
            answer();
            Modal::click(d, button);
            // A closed dialog would add a word here, so plain MINE shows both that the typing
            // survived and that the editor stayed open on its row.
            kept << Code(d)->text() + (d->isVisible() ? "" : " closed");
        }
        onOther("ROLLBACK");
        // With the lock gone, the typing that was kept is stored without being entered again.
        Modal::click(d, "cmdOK");
    });
    click(w, "cmdEdit");
    ASSERT_EQ(shown.size(), 3);
    for (const Shown& s : shown) {
        EXPECT_EQ(s.title, "Data Alert");
        EXPECT_EQ(s.text, "This record is currently open for use by another user.");
    }
    EXPECT_EQ(kept, (QStringList{"MINE", "MINE", "MINE"}));
    EXPECT_EQ(stored(1), (QStringList{"A|a|1", "MINE|b|1", "C|c|1"}));
}

} // namespace
