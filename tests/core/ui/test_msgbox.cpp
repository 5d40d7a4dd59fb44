/*
 * Opens the message box with different button sets and checks the buttons shown, the answers, the
 * caption, the focus and the size. Display does not return until the box is closed, so a test that
 * opens one first hands Modal::next a handler that inspects the open box and closes it. What the
 * handler sees is kept in local variables, and the answers are read from the box after Display
 * returns.
 */
#include "support/modal.h"
#include "support/programfolder.h"

#include "core/data/state.h"
#include "core/ui/frmMsgBox.h"

#include <QApplication>
#include <QTest>

#include <QPushButton>

namespace {

struct ButtonSetCase {
    bool cancel, yes, three, help;
    QStringList shown; // faces of the shown buttons, left to right
    QString press;     // button to press
    bool returnMessage, returnNo;
};

// GoogleTest finds this by its name and argument type and describes a case with it, for example
// "OK/Cancel pressing cmdCancel", instead of dumping raw bytes.
void PrintTo(const ButtonSetCase& c, std::ostream* os) {
    *os << c.shown.join('/').toStdString() << " pressing " << c.press.toStdString();
}

class MsgBoxButtonSets : public ProgramTest, public ::testing::WithParamInterface<ButtonSetCase> {};

TEST_P(MsgBoxButtonSets, ShowsTheSetAndAnswers) {
    const ButtonSetCase c = GetParam();
    bool shownWhileOpen = false;
    QStringList faces;
    Modal::next([&](QWidget* d) {
        // The flag has to be read here, since it is false again once Display has returned.
        shownWhileOpen = gMsgBoxShown;
        QList<QPushButton*> visible;
        for (auto* b : d->findChildren<QPushButton*>())
            if (!b->isHidden())
                visible.append(b);
        // findChildren follows the object tree, not the screen. x() is relative to the parent, so
        // this order holds for buttons that share one parent.
        std::sort(visible.begin(), visible.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
        for (auto* b : visible)
            faces.append(b->text());
        Modal::click(d, c.press);
    });
    frmMsgBox box;
    box.Display("Save changes?", "Question", 1000, c.cancel, c.yes, c.three, c.help);
    EXPECT_TRUE(shownWhileOpen);
    EXPECT_FALSE(gMsgBoxShown);
    EXPECT_EQ(faces, c.shown);
    EXPECT_EQ(box.ReturnMessage(), c.returnMessage);
    EXPECT_EQ(box.ReturnNO(), c.returnNo);
}

// The object names do not follow the faces: cmdOK reads Yes when yes is set, and cmdCancel reads
// No in a Yes/No box. No therefore gives false and false there, but true and true from cmdNo in a
// three-button box, where only ReturnNO tells it from Yes.
INSTANTIATE_TEST_SUITE_P(
    AllSets, MsgBoxButtonSets,
    ::testing::Values(ButtonSetCase{false, false, false, false, {"OK"}, "cmdOK", true, false},
                      ButtonSetCase{true, false, false, false, {"OK", "Cancel"}, "cmdCancel", false, false},
                      ButtonSetCase{true, false, false, true, {"OK", "Cancel", "Help"}, "cmdOK", true, false},
                      ButtonSetCase{true, true, false, false, {"Yes", "No"}, "cmdCancel", false, false},
                      ButtonSetCase{true, true, false, false, {"Yes", "No"}, "cmdOK", true, false},
                      ButtonSetCase{false, true, true, true, {"Yes", "No", "Help"}, "cmdNo", true, true},
                      ButtonSetCase{true, true, true, false, {"Yes", "No", "Cancel"}, "cmdNo", true, true},
                      ButtonSetCase{true, false, true, false, {"OK", "No", "Cancel"}, "cmdCancel", false, false},
                      ButtonSetCase{false, false, true, true, {"OK", "No", "Help"}, "cmdOK", true, false}));

TEST(MsgBoxLayout, WorkedExampleOfAnOkCancelBox) {
    const auto l = frmMsgBox::ComputeLayout(1500, 195, true, false, false);
    // The box is 280 wider and 500 higher than this frame, and the buttons start at half the
    // frame's height, 1350 / 2 = 675.
    EXPECT_EQ(l.frameWidth, 2700);
    EXPECT_EQ(l.frameHeight, 1350);
    EXPECT_EQ(l.buttonTop, 675);
    EXPECT_EQ(l.okLeft, 305);
    EXPECT_EQ(l.cancelLeft, 1450);
    EXPECT_EQ(l.labelLeft, 720);
    EXPECT_EQ(l.boxWidth, 2980);
    EXPECT_EQ(l.boxHeight, 1850);
}

class MsgBoxTest : public ProgramTest {};

// Esc presses Cancel where the box shows it; a box without one closes by Esc as by its close box.
TEST_F(MsgBoxTest, EmptyTitleKeepsTheProgramCaptionAndEscIsCancelOrTheCloseBox) {
    QString caption;
    Modal::next([&](QWidget* d) {
        caption = d->windowTitle();
        QTest::keyClick(d, Qt::Key_Escape);
    });
    frmMsgBox ok;
    ok.Display("Done.", "", 1000, false, false, false, false);
    EXPECT_EQ(caption, "V*O*R*N*A");
    // Esc answers false even though OK is the only button.
    EXPECT_FALSE(ok.ReturnMessage());

    Modal::next([&](QWidget* d) { QTest::keyClick(d, Qt::Key_Escape); });
    frmMsgBox three;
    three.Display("Save?", "Q", 1000, true, true, true, false);
    // Both answers are false as for Cancel; cmdNo would have made both true.
    EXPECT_FALSE(three.ReturnMessage());
    EXPECT_FALSE(three.ReturnNO());
}

TEST_F(MsgBoxTest, FocusStartsOnNoOfAYesNoBox) {
    QString focused;
    Modal::next([&](QWidget* d) {
        focused = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
        Modal::click(d, "cmdOK");
    });
    frmMsgBox box;
    box.Display("Delete?", "Q", 1000, true, true, false, false);
    EXPECT_EQ(focused, "cmdCancel");
}

TEST_F(MsgBoxTest, LongMessagesWrapOnlyAfterALeadingLineBreak) {
    const QString longLine = QString(60, 'x');
    QSize plain, wrapped;
    Modal::next([&](QWidget* d) {
        plain = d->size();
        Modal::click(d, "cmdOK");
    });
    frmMsgBox a;
    a.Display(QString("word ").repeated(12), "", 1000, false, false, false, false);
    Modal::next([&](QWidget* d) {
        wrapped = d->size();
        Modal::click(d, "cmdOK");
    });
    frmMsgBox b;
    // The words are the same as in the first box, so the leading line break alone makes this one
    // narrower and taller.
    b.Display(gCrLf + QString("word ").repeated(12), "", 1000, false, false, false, false);
    EXPECT_GT(plain.width(), wrapped.width());
    EXPECT_GT(wrapped.height(), plain.height());
    // Integer division gives 198 pixels, from the same box width of 2980 as in the worked example.
    EXPECT_EQ(wrapped.width(), 2980 / 15);
}

} // namespace
