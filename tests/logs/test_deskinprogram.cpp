// The desk journal in the running program: Esc and Cancel of the entry dialog ask before they drop
// what was typed; a reversed printing period is refused.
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

// A period whose end lies before its start is refused with a message and the dialog stays for a
// correction, also when the end differs by its time alone; no preview opens meanwhile.
TEST_F(DeskInProgram, AReversedPrintingPeriodIsRefusedWithAMessage) {
    store("INSERT INTO JOURNAL (JRN_DATE, JRN_TIME, INCIDENT) VALUES ('2024-02-05', '1899-12-30 08:00:00', 'GATE')");
    QWidget* journal = openJournal();
    QStringList said;
    int refusals = 0;
    User::nextDialog([&](QWidget* period) {
        EXPECT_EQ(period->objectName(), "frmPrint");
        for (const auto& [end, endTime] : {std::pair{"20240201", "1200"}, std::pair{"20240210", "0700"}}) {
            User::retype(User::find(period, "txtAdd1_4"), "20240210");
            User::retype(User::find(period, "txtAdd1_5"), "0800");
            User::retype(User::find(period, "txtAdd1_6"), end);
            User::retype(User::find(period, "txtAdd1_7"), endTime);
            User::nextDialog([&](QWidget* box) {
                said << User::text(box, "lblmsg");
                User::press(box, "cmdOK");
            });
            User::press(period, "cmdOK_1");
            refusals += period->isVisible();
        }
        User::press(period, "cmdCancel_1");
    });
    User::press(journal, "cmdPrint");
    ASSERT_TRUE(User::dialogsDone());
    EXPECT_EQ(refusals, 2);
    EXPECT_EQ(said, QStringList(2, "The period ends before it starts. Enter an end after the start."));
}

} // namespace
