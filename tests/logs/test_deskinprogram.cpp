// The desk journal's entry dialog in the running program: Esc and Cancel ask before they drop what
// was typed.
#include "support/runningprogram.h"

#include <QPlainTextEdit>

namespace {

class DeskInProgram : public RunningProgram {
protected:
    QWidget* openJournal() {
        User::icon("DJ");
        QWidget* journal = User::activeWindow();
        EXPECT_NE(journal, nullptr);
        return journal;
    }
};

// A new entry left as it opened closes without a question; with an incident typed, Esc asks: No
// keeps the dialog with the text, and Cancel then asked again and answered Yes stores nothing.
TEST_F(DeskInProgram, EscAndCancelAskBeforeTheyDropWhatWasTyped) {
    QWidget* journal = openJournal();
    QStringList asked;
    const auto answer = [&asked](const char* button) {
        User::nextDialog([&asked, button](QWidget* box) {
            asked << User::text(box, "lblmsg");
            User::press(box, button);
        });
    };
    bool closedUnasked = false;
    User::nextDialog([&](QWidget* d) {
        User::press(d, "cmdCancel");
        closedUnasked = !d->isVisible();
    });
    User::press(journal, "cmdAdd");
    ASSERT_TRUE(User::dialogsDone());
    EXPECT_TRUE(closedUnasked);
    EXPECT_TRUE(asked.isEmpty());

    QString kept;
    User::nextDialog([&](QWidget* d) {
        auto* incident = User::find<QPlainTextEdit>(d, "txtAdd_6");
        User::type(incident, "GATE FOUND OPEN");
        answer("cmdCancel");
        User::key(d, Qt::Key_Escape);
        EXPECT_TRUE(d->isVisible());
        kept = incident->toPlainText();
        answer("cmdOK");
        User::press(d, "cmdCancel");
    });
    User::press(journal, "cmdAdd");
    ASSERT_TRUE(User::dialogsDone());
    EXPECT_EQ(asked, QStringList({"Discard the change?", "Discard the change?"}));
    EXPECT_EQ(kept, "GATE FOUND OPEN");
    EXPECT_EQ(value("SELECT count(*) FROM JOURNAL"), "0");
}

} // namespace
