/*
 * Tests the one-line prompt frmInput, for text and for dates, and the FieldCheck mechanism that
 * checks a box when the focus leaves it. Run() queues the test's own action for the prompt and
 * then an OK for a message box, shows the prompt, and leaves the result in dialog and the message,
 * if one came, in shown. Checks and focus changes can complete through the event loop, so the
 * tests wait for them instead of reading the state at once.
 */
#include "support/modal.h"
#include "support/programfolder.h"

#include "core/data/state.h"
#include "core/ui/FieldCheck.h"
#include "core/ui/ProgramDialog.h"
#include "core/ui/frmInput.h"
#include "core/ui/help.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

struct InputDialogShown {
    QString title, text;
    int helpId = 0;
};

// Queues an answer with OK to a message box that the dialog may show; what it showed lands in shown.
void AnswerMessage(std::optional<InputDialogShown>& shown) {
    // The action writes through a reference, so the optional has to outlive the queued action.
    Modal::next([&shown](QWidget* d) {
        shown = InputDialogShown{d->windowTitle(), Modal::text(d, "lblmsg"), static_cast<ProgramDialog*>(d)->helpId()};
        Modal::click(d, "cmdOK");
    });
}

// The focus of the application; after a message box has closed the offscreen platform leaves no
// window active, so tests that follow one look at the dialog's own focus widget.
QWidget* Focused() {
    return QApplication::focusWidget();
}

// Gives null when no descendant has both that name and that type.
template <class T> T* Child(QWidget* d, const char* name) {
    return d->findChild<T*>(name);
}

class InputDialog : public ProgramTest {
protected:
    // Opens a prompt and lets act drive it; a message box it shows is answered with OK.
    void Run(bool date, std::function<void(QWidget*)> act) {
        // The order matters: the first action meets the prompt itself, and the second meets the
        // message box that opens while the first is still running.
        Modal::next(std::move(act));
        AnswerMessage(shown);
        // An unlikely id is put in first, so that 1000 after Display proves it was set on closing.
        gHelpContextID = 4444;
        dialog.Display(4100, "Find", "Last Name:", date);
        EXPECT_EQ(gHelpContextID, 1000);
        // Drops the OK that is still queued when no message box appeared.
        Modal::reset();
    }

    frmInput dialog;
    std::optional<InputDialogShown> shown;
};

// One prompt with its expected outcome: shows is the text in the box just before OK, result is
// what the caller gets.
struct PromptCase {
    bool date;
    QString typed, shows, result;
    bool doIt;
};

// GoogleTest finds this by argument type and names a failing case by the text typed.
void PrintTo(const PromptCase& c, std::ostream* os) {
    *os << '"' << c.typed.toStdString() << '"';
}

class InputPrompts : public InputDialog, public ::testing::WithParamInterface<PromptCase> {};

TEST_P(InputPrompts, OkGivesTheValue) {
    const PromptCase c = GetParam();
    QString shows;
    Run(c.date, [&](QWidget* d) {
        // The prompt has two boxes, and the date flag decides which one is in use.
        auto* box = Child<QLineEdit>(d, c.date ? "txtInput1" : "txtInput");
        EXPECT_TRUE(box->isVisible());
        EXPECT_EQ(d->windowTitle(), "Find");
        EXPECT_EQ(Modal::text(d, "lblInput"), "Last Name:");
        QTest::keyClicks(box, c.typed);
        // displayText includes the separators of an input mask, so "20050105" reads as
        // "2005/01/05".
        shows = box->displayText();
        Modal::click(d, "cmdOK");
    });
    // The streamed text is evaluated only if the expectation fails, and then shown holds a value.
    EXPECT_FALSE(shown) << shown->text.toStdString();
    EXPECT_EQ(shows, c.shows);
    EXPECT_EQ(dialog.InputResult(), c.result);
    EXPECT_EQ(dialog.DoIt(), c.doIt);
}

// Three blanks differ from an empty box: the prompt closes without a message, but the result is
// empty and DoIt is false.
INSTANTIATE_TEST_SUITE_P(Cases, InputPrompts,
                         ::testing::Values(PromptCase{false, "smith", "SMITH", "SMITH", true},
                                           PromptCase{false, "   ", "   ", "", false},
                                           PromptCase{true, "20050105", "2005/01/05", "2005/01/05", true}));

TEST_F(InputDialog, EmptyTextAsksForAConditionAndStaysOpen) {
    bool openAfterOk = false;
    Run(false, [&](QWidget* d) {
        Modal::click(d, "cmdOK");
        // Noted before Cancel, which closes the prompt in any case.
        openAfterOk = d->isVisible();
        EXPECT_TRUE(QTest::qWaitFor([&] { return d->focusWidget() == Child<QWidget>(d, "txtInput"); }));
        Modal::click(d, "cmdCancel");
    });
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->title, "Data Error");
    EXPECT_EQ(shown->text, "Please input condition.");
    // The message takes over the help id that Run passed to the prompt.
    EXPECT_EQ(shown->helpId, 4100);
    EXPECT_TRUE(openAfterOk);
    EXPECT_EQ(dialog.InputResult(), "");
    EXPECT_FALSE(dialog.DoIt());
}

TEST_F(InputDialog, EmptyDateAsksForACondition) {
    Run(true, [&](QWidget* d) {
        Modal::click(d, "cmdOK");
        EXPECT_TRUE(d->isVisible());
        Modal::click(d, "cmdCancel");
    });
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->text, "Please input condition.");
    EXPECT_FALSE(dialog.DoIt());
}

TEST_F(InputDialog, ImpossibleDateKeepsTheFocusWhenTabbingOut) {
    QString textAfter;
    Run(true, [&](QWidget* d) {
        auto* box = Child<QLineEdit>(d, "txtInput1");
        // The mask turns this into 2005/13/01, and there is no month 13. The text must stay as
        // typed so that it can be corrected.
        QTest::keyClicks(box, "20051301");
        QTest::keyClick(box, Qt::Key_Tab);
        EXPECT_TRUE(QTest::qWaitFor([&] { return shown.has_value(); }));
        EXPECT_TRUE(QTest::qWaitFor([&] { return d->focusWidget() == box; }));
        textAfter = box->displayText();
        Modal::click(d, "cmdCancel");
    });
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->title, "Date Error");
    EXPECT_EQ(shown->text, "Incorrect date or format.  Please input as yyyy/mm/dd");
    EXPECT_EQ(textAfter, "2005/13/01");
    EXPECT_FALSE(dialog.DoIt());
}

TEST_F(InputDialog, EnterMovesOnAndAValidDateIsRewritten) {
    QWidget* focusAfterEnter = nullptr;
    Run(true, [&](QWidget* d) {
        auto* box = Child<QLineEdit>(d, "txtInput1");
        // Seven digits leave the day with a single 5. The date still counts as valid and is
        // rewritten as 2005/01/05.
        QTest::keyClicks(box, "2005015");
        QTest::keyClick(box, Qt::Key_Return);
        QTest::qWait(20);
        focusAfterEnter = Focused();
        // The first Enter only moved the focus to cmdOK; this second one presses it.
        QTest::keyClick(focusAfterEnter, Qt::Key_Return);
    });
    EXPECT_FALSE(shown);
    EXPECT_EQ(focusAfterEnter ? focusAfterEnter->objectName() : "", "cmdOK");
    EXPECT_EQ(dialog.InputResult(), "2005/01/05");
    EXPECT_TRUE(dialog.DoIt());
}

TEST_F(InputDialog, MouseOnOkWithAnImpossibleDateKeepsTheDialogOpen) {
    bool open = false;
    Run(true, [&](QWidget* d) {
        QTest::keyClicks(Child<QLineEdit>(d, "txtInput1"), "20050230");
        // The mouse click leaves the date box and presses OK in one go, so the failed check for 30
        // February must also stop OK from closing the prompt.
        QTest::mouseClick(Child<QPushButton>(d, "cmdOK"), Qt::LeftButton);
        QTest::qWait(20);
        open = d->isVisible();
        EXPECT_EQ(d->focusWidget(), Child<QWidget>(d, "txtInput1"));
        Modal::click(d, "cmdCancel");
    });
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->title, "Date Error");
    EXPECT_TRUE(open);
}

TEST_F(InputDialog, CancelEscAndTheCloseBoxSkipTheCheck) {
    Run(false, [&](QWidget* d) { QTest::mouseClick(Child<QPushButton>(d, "cmdCancel"), Qt::LeftButton); });
    EXPECT_FALSE(shown);
    EXPECT_FALSE(dialog.DoIt());

    // These two prompts are shown without Run, with no answer queued for a message box, since none
    // may appear.
    frmInput esc;
    Modal::next([&](QWidget* d) {
        QTest::keyClicks(Child<QLineEdit>(d, "txtInput"), "smith");
        QTest::keyClick(d, Qt::Key_Escape);
    });
    esc.Display(1000, "Search", "Text:", false);
    EXPECT_EQ(esc.InputResult(), "");
    EXPECT_FALSE(esc.DoIt());

    frmInput closed;
    Modal::next([&](QWidget* d) {
        // An unfinished date would fail the check if closing ran it.
        QTest::keyClicks(Child<QLineEdit>(d, "txtInput1"), "2005");
        d->close();
    });
    closed.Display(1000, "Find", "CommLog Date:", true);
    EXPECT_EQ(closed.InputResult(), "");
    EXPECT_FALSE(closed.DoIt());
}

TEST_F(InputDialog, LeavingForCancelDefersTheCheckUntilTheFocusMovesOn) {
    QWidget* focusOnCancel = nullptr;
    Run(false, [&](QWidget* d) {
        auto* cancel = Child<QPushButton>(d, "cmdCancel");
        // Focus on Cancel alone must not raise the message for the empty box, or the user could
        // not leave without answering it.
        cancel->setFocus();
        QTest::qWait(20);
        focusOnCancel = Focused();
        EXPECT_FALSE(shown);
        // Shift+Tab takes the focus from Cancel to another widget, and now the postponed check of
        // the text box runs and brings the focus back.
        QTest::keyClick(cancel, Qt::Key_Backtab);
        EXPECT_TRUE(QTest::qWaitFor([&] { return shown.has_value(); }));
        EXPECT_TRUE(QTest::qWaitFor([&] { return d->focusWidget() == Child<QWidget>(d, "txtInput"); }));
        Modal::click(d, "cmdCancel");
    });
    EXPECT_EQ(focusOnCancel ? focusOnCancel->objectName() : "", "cmdCancel");
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->text, "Please input condition.");
}

// Two checked boxes side by side: a failed check brings the focus back without checking the box
// the focus had reached, and no check runs while the message box is shown.
TEST_F(InputDialog, AFailedCheckDoesNotCheckTheBoxItLeftFor) {
    ProgramDialog form;
    auto* a = new QLineEdit(&form);
    auto* b = new QLineEdit(&form);
    b->move(0, 40);
    int checksOfA = 0, checksOfB = 0;
    // The comma operator counts the call and then yields the result, so a always fails and b
    // always passes.
    FieldCheck::Install(a, [&] { return ++checksOfA, false; });
    FieldCheck::Install(b, [&] { return ++checksOfB, true; });
    form.show();
    // Focus is reported only for an active window, so the test cannot go on before that.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    a->setFocus();
    QTest::keyClick(a, Qt::Key_Tab);
    EXPECT_TRUE(QTest::qWaitFor([&] { return checksOfA == 1 && Focused() == a; }));
    // Gives a late check of b the time to run, so that the zero below means something.
    QTest::qWait(20);
    EXPECT_EQ(checksOfB, 0);
    // Asking for the whole form runs the check of a once more, which makes two.
    EXPECT_FALSE(FieldCheck::Passes(&form));
    EXPECT_EQ(checksOfA, 2);

    // With the flag set, leaving a runs no check: the focus stays on b and the count stays at 2.
    gMsgBoxShown = true;
    QTest::keyClick(a, Qt::Key_Tab);
    QTest::qWait(20);
    EXPECT_EQ(Focused(), b);
    EXPECT_EQ(checksOfA, 2);
    // The flag is program-wide and would switch off the checks in later tests.
    gMsgBoxShown = false;
}

} // namespace
