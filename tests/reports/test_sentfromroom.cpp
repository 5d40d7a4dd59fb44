// The summaries' Sent from box in the running program holds what its printed From line has room
// for beside the date, however the text arrives.
#include "support/runningprogram.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>

namespace {

class SummaryInProgram : public RunningProgram {};

TEST_F(SummaryInProgram, TheSentFromBoxHoldsWhatItsLineHasRoomFor) {
    for (const auto& [menu, room] :
         {std::pair{"Reports/Weekly ICR Summary...", 59}, {"Reports/Monthly ICR Summary...", 114}}) {
        SCOPED_TRACE(menu);
        User::menu(menu);
        QWidget* w = User::activeWindow();
        ASSERT_NE(w, nullptr);
        auto* from = User::find<QLineEdit>(w, "txtMar_0");
        User::retype(from, QString(room + 10, 'F'));
        EXPECT_EQ(from->text(), QString(room, 'F'));
        User::retype(from, "");
        QGuiApplication::clipboard()->setText(QString(32767, 'P'));
        User::key(from, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(from->text(), QString(room, 'P'));
        User::closeBox(w);
    }
}

} // namespace
