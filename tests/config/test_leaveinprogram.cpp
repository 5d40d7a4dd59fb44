// The leave list's entry dialog refuses at once a number of days that its column cannot hold.
#include "support/runningprogram.h"

#include <QLineEdit>

namespace {

class LeaveInProgram : public RunningProgram {};

// Clicks into the box, erases what it holds with Backspace and types the text.
void TypeOver(QLineEdit* box, const QString& text) {
    User::type(box, QString());
    User::key(box, Qt::Key_End);
    for (qsizetype i = box->text().size(); i > 0; --i)
        User::key(box, Qt::Key_Backspace);
    User::keys(box, text);
}

// 99999 days is refused with a message naming the box when OK is pressed, the dialog stays with
// the entries and nothing is stored; the corrected number is stored.
TEST_F(LeaveInProgram, DaysTheColumnCannotHoldAreRefusedAndNothingIsStored) {
    User::menu("Configure/Leave List...");
    QWidget* list = User::activeWindow();
    ASSERT_NE(list, nullptr);
    QString refused;
    int storedMeanwhile = -1;
    User::nextDialog([&](QWidget* d) {
        User::type(User::find<QLineEdit>(d, "txtAdd_0"), "DOE");
        auto* days = User::find<QLineEdit>(d, "txtAdd_4");
        TypeOver(days, "99999");
        User::nextDialog([&](QWidget* box) {
            refused = User::text(box, "lblmsg");
            User::press(box, "cmdOK");
        });
        User::press(d, "cmdOK");
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(days->text(), "99999");
        EXPECT_EQ(d->focusWidget(), days);
        storedMeanwhile = value("SELECT count(*) FROM LEAVE").toInt();
        TypeOver(days, "12");
        User::press(d, "cmdOK");
    });
    User::press(list, "cmdAdd");
    ASSERT_TRUE(User::dialogsDone());
    EXPECT_EQ(refused, "# of days must be a number from 0 to 32767.");
    EXPECT_EQ(storedMeanwhile, 0);
    EXPECT_EQ(rows("SELECT LNAME, DAYS FROM LEAVE"), QStringList{"DOE|12"});
}

} // namespace
