// The print preview in the running program: the page zoomed larger than the window scrolls by
// the keyboard as by its scroll bars.
#include "support/runningprogram.h"

#include <QScrollBar>

namespace {

class PreviewInTheProgram : public RunningProgram {};

TEST_F(PreviewInTheProgram, AZoomedPageScrollsByTheKeyboard) {
    // Handlers are queued before the dialogs they answer open: this one before the menu is used,
    // the preview's own before cmdOK is pressed on the first dialog.
    User::nextDialog([](QWidget* d) {
        User::nextDialog([](QWidget* preview) {
            User::press(User::find(preview, "picPrint")); // zooms in
            auto* down = User::find<QScrollBar>(preview, "VScroll1");
            auto* across = User::find<QScrollBar>(preview, "HScroll1");
            // Without a range to scroll, the key presses below would move nothing and their
            // results would tell nothing about the keys.
            ASSERT_TRUE(down->isVisible() && across->isVisible()) << "the zoomed page fits the window";
            const int top = down->value();
            User::key(preview, Qt::Key_PageDown);
            // A scroll bar cuts its value at its maximum, so the exact sums here and after the
            // Down key hold only while the page overhangs the window by at least one page step
            // plus one single step.
            EXPECT_EQ(down->value(), top + down->pageStep());
            User::key(preview, Qt::Key_Down);
            EXPECT_EQ(down->value(), top + down->pageStep() + down->singleStep());
            User::key(preview, Qt::Key_End);
            EXPECT_EQ(down->value(), down->maximum());
            User::key(preview, Qt::Key_Home);
            EXPECT_EQ(down->value(), down->minimum());
            // Read after Home, so the sideways check starts from wherever the vertical keys left
            // this bar.
            const int left = across->value();
            User::key(preview, Qt::Key_Right);
            EXPECT_EQ(across->value(), left + across->singleStep());
            User::key(preview, Qt::Key_Left);
            EXPECT_EQ(across->value(), left);
            User::press(preview, "cmdClose");
        });
        User::press(d, "cmdOK");
        User::press(d, "cmdCancel");
    });
    User::menu("Configure/Security/Print Security");
    EXPECT_TRUE(User::dialogsDone());
}

} // namespace
