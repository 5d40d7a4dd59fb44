// What the communications log's entry takes from a paste in the running program: no more than its
// columns hold, so that the entry is stored and the dialog left.
#include "support/runningprogram.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace {

class CommLogLimits : public RunningProgram {};

void Paste(QWidget* box, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    User::key(box, Qt::Key_V, Qt::ControlModifier);
}

// A message pasted past 250 characters is refused with a message and the typed one kept; a unit
// takes what its box holds of a paste, in capitals, a character beyond 16 bits included.
TEST_F(CommLogLimits, APasteTakesNoMoreThanTheEntryHolds) {
    User::icon("CL");
    QWidget* log = User::activeWindow();
    ASSERT_NE(log, nullptr);
    QString told;
    User::nextDialog([&](QWidget* d) {
        auto* unit = User::find<QLineEdit>(d, "txtAdd_2");
        User::type(unit, "");
        Paste(unit, "Zo😀e pier 4\nnext");
        auto* message = User::find<QPlainTextEdit>(d, "txtAdd_4");
        User::type(message, "GATE 3 OPEN");
        User::nextDialog([&](QWidget* box) {
            told = User::text(box, "lblmsg");
            User::press(box, "cmdOK");
        });
        Paste(message, QString(300, 'x'));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !told.isEmpty(); }, 5000)) << "no message";
        User::press(d, "cmdOK");
    });
    User::press(log, "cmdAdd");
    ASSERT_TRUE(User::dialogsDone());
    EXPECT_TRUE(told.startsWith("The pasted text does not fit")) << told.toStdString();
    EXPECT_EQ(rows("SELECT UNIT_TO, MESSAGE FROM COMMLOG"), QStringList{"ZO😀E PI|GATE 3 OPEN"});
}

} // namespace
