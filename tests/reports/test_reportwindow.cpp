#include "reportsfixture.h"

#include "core/app/frmMDIMain.h"
#include "core/ui/help.h"
#include "core/ui/twips.h"

#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

namespace {

using ReportWindow = ReportsTest;

TEST_F(ReportWindow, TheFrameStandsCentredAndKeysReachTheWindowFirst) {
    for (const char* form : {"frmICRLog", "frmRandomizer"}) {
        SCOPED_TRACE(form);
        QWidget* w = open(form);
        ASSERT_NE(w, nullptr);
        QTest::qWait(0);
        EXPECT_TRUE(w->isVisible());
        const QFrame* frame = w->findChild<QFrame*>("picAdd");
        EXPECT_EQ(frame->x(), (w->width() - frame->width()) / 2);
        EXPECT_EQ(frame->y(), (w->height() - frame->height()) / 2 - Twips(200));

        // A box selects its text on focus; Enter moves on and types nothing.
        w->window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w->window()));
        auto* first = w->findChild<QLineEdit*>(QString(form) == "frmICRLog" ? "txtLog_5" : "txtMar_4");
        first->setFocus();
        QTest::qWait(0);
        EXPECT_EQ(first->selectedText(), first->text());
        QTest::keyClick(first, Qt::Key_Return);
        EXPECT_NE(QApplication::focusWidget(), first);

        // F1 in a box passes the window's help id; Esc closes the window, which sets it back.
        QTest::keyClick(first, Qt::Key_F1);
        EXPECT_EQ(gHelpContextID, QString(form) == "frmICRLog" ? 5200 : 5600);
        CloseHelpWindows();
        QTest::keyClick(first, Qt::Key_Escape);
        QTest::qWait(0);
        EXPECT_EQ(gHelpContextID, 1000);
        EXPECT_TRUE(frmMDIMain::instance()->MDIClient()->subWindowList().isEmpty());
    }
}

} // namespace
