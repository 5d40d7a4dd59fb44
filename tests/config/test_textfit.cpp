/*
 * Opens the program's windows one after another and collects the texts that do not fit their
 * controls. Modal dialogs are checked by a queued callback that also closes them, while modeless
 * windows are shown first and then checked directly. Both ways add to one list of misfits and one
 * count of windows, and each test ends by comparing the two with what it expects. The count
 * matters as much as the list, because a window that never opened would leave no misfits either.
 */
#include "listfixture.h"
#include "support/modal.h"
#include "support/textfit.h"

#include "core/app/frmMDIMain.h"
#include "core/app/frmPass.h"
#include "core/app/frmStart.h"
#include "core/app/startupnotices.h"
#include "core/data/programdefaults.h"
#include "core/data/state.h"
#include "core/security/sitedata.h"
#include "core/ui/ListWindow.h"
#include "core/ui/SpellDialog.h"
#include "core/ui/frmAbout.h"
#include "core/ui/frmDele.h"
#include "core/ui/frmInput.h"
#include "core/ui/frmMsgBox.h"
#include "print/frmPrint.h"
#include "program/registerprogram.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTimer>

namespace {

class TextFit : public ListWindowTest {
protected:
    void SetUp() override {
        ListWindowTest::SetUp();
        RegisterProgram();
        // Windows that show these two globals are measured with a long text, so they have to be
        // set before a window is built.
        gSiteName = "NAVAL SUPPORT ACTIVITY MID-SOUTH, TN USA"; // as long as a site name may be
        gService = "DEPARTMENT OF THE NAVY";
    }
    // Checks the next modal dialog, then closes it with that button.
    void checkNext(const QString& closeWith) {
        // Has to be called before the dialog is opened, because opening it blocks until the
        // callback has clicked the button. The button name is captured by value since the callback
        // runs after this method has returned. The texts are measured before the click, while the
        // dialog is still showing.
        Modal::next([this, closeWith](QWidget* d) {
            misfits << TextMisfits(d);
            ++checked;
            Modal::click(d, closeWith);
        });
    }
    void check(QWidget* window) {
        QCoreApplication::processEvents(); // the layouts that showing the window asked for
        misfits << TextMisfits(window);
        ++checked;
    }
    void expectAllFit(int windows) {
        // A callback still waiting means that an expected dialog did not appear, even if the count
        // happens to match.
        EXPECT_TRUE(Modal::allDone());
        EXPECT_EQ(checked, windows);
        EXPECT_TRUE(misfits.isEmpty()) << misfits.join('\n').toStdString();
    }
    QStringList misfits;
    int checked = 0;
};

TEST_F(TextFit, MessageBoxesOfEveryButtonSet) {
    struct Set {
        bool cancel, yes, three, help;
        const char* close;
    };
    // The closing button has to exist in the set: cmdCancel where cancel is true, cmdOK in the
    // other rows.
    const Set sets[] = {{false, false, false, false, "cmdOK"},   {true, false, false, false, "cmdCancel"},
                        {true, true, false, false, "cmdCancel"}, {true, true, true, false, "cmdCancel"},
                        {false, false, false, true, "cmdOK"},    {true, false, false, true, "cmdCancel"},
                        {false, false, true, false, "cmdOK"},    {false, true, true, true, "cmdOK"}};
    // The messages cover a single word, a long text with a line break, and a text that begins with
    // an empty line. With eight button sets that makes 24 boxes.
    const QString messages[] = {"Done.",
                                "Another user has changed this record during your edit.\r\nDo you want to overwrite "
                                "with your changes?",
                                "\r\nThe record cannot be saved because another user has locked it for a while."};
    for (const Set& set : sets) {
        for (const QString& message : messages) {
            checkNext(set.close);
            frmMsgBox box;
            box.Display(message, "Update Warning", 1000, set.cancel, set.yes, set.three, set.help);
        }
    }
    expectAllFit(int(std::size(sets) * std::size(messages)));
}

TEST_F(TextFit, SharedDialogs) {
    for (const bool date : {false, true}) {
        checkNext("cmdCancel");
        frmInput input;
        input.Display(4240, "Find", date ? "Desk Journal Date:" : "Registration #:", date);
    }
    checkNext("cmdCancel");
    frmDele dele;
    dele.Display(7130);
    checkNext("cmdOK");
    frmAbout about;
    about.exec();
    checkNext("cmdCancel");
    SpellDialog spell;
    spell.ask("recieved", {"received", "relieved", "reserved"}, true);
    // Two input dialogs, one plain and one for a date, then the delete, about and spelling
    // dialogs.
    expectAllFit(5);
}

TEST_F(TextFit, StartUpWindowsAndNotices) {
    frmPass pass;
    pass.show();
    check(&pass);
    for (const QString& message : QStringList{
             "Creating and/or checking data files\r\nfor compatibility with version 2.19.\r\nPlease stand by.\r\n",
             "Please stand by.  Your database is being repaired."}) {
        frmStart start;
        start.setMessage(message);
        start.show();
        check(&start);
    }
    gErrorTable = "COMMAND";
    for (void (*notice)() : {ShowWarning6, ShowWarning7, ShowUpgradeA, ShowUpgradeB, ShowUpgradeC, ShowUpgradeD}) {
        checkNext("cmdOK");
        notice();
    }
    // The password window, two start windows and six notices make nine.
    expectAllFit(9);
}

TEST_F(TextFit, MainWindowAndSystemDefaults) {
    logIn("admin", "");
    // Firing the timer's signal by hand fills in the clock text without waiting for the interval,
    // so it is measured too.
    QMetaObject::invokeMethod(frmMDIMain::instance()->findChild<QTimer*>("Timer1"), "timeout"); // the clock
    check(frmMDIMain::instance());
    for (const char* item : {"mnuProDefault", "CLDJDefault"}) {
        frmMDIMain::instance()->findChild<QAction*>(item)->trigger();
        QMdiSubWindow* sub = frmMDIMain::instance()->MDIClient()->activeSubWindow();
        ASSERT_NE(sub, nullptr) << item;
        check(sub->widget());
        // Each window is closed before the next command, so the active subwindow is the one that
        // command has just opened.
        sub->close();
    }
    checkNext("cmdCancel");
    frmMDIMain::instance()->findChild<QAction*>("mnuFilePrintSetup")->trigger();
    expectAllFit(4);
}

TEST_F(TextFit, ReferenceListsAndTheirRecordDialogs) {
    logIn("admin", "");
    // One record gives the locations list a row of text to measure besides its headings.
    seedLocations({{"AAA", "Gate 2"}});
    for (const auto& [item, form] :
         {std::pair{"mnuSetupRTLocations", "frmLocation"}, std::pair{"mnuSetupRTStatus", "frmStatus"},
          std::pair{"mnuSetupRTCommands", "frmCommand"}}) {
        ListWindow* w = open(item, form);
        ASSERT_NE(w, nullptr) << form;
        check(w);
        checkNext("cmdCancel");
        w->findChild<QPushButton*>("cmdAdd")->click();
    }
    // Three lists, each with the record dialog that its cmdAdd opens.
    expectAllFit(6);
}

TEST_F(TextFit, PreviewPrintRangeAndPeriodDialogs) {
    logIn("admin", "");
    seedLocations({{"AAA", "Gate 2"}});
    ListWindow* w = open("mnuSetupRTLocations", "frmLocation");
    ASSERT_NE(w, nullptr);
    Modal::next([this](QWidget* preview) {
        check(preview);
        // Queued from inside the preview's own callback, because the range dialog comes up on top
        // of the preview. It is cancelled, and the preview is then closed by hand, since check()
        // leaves windows open.
        checkNext("cmdCancel");
        Modal::click(preview, "cmdPrint");
        Modal::click(preview, "cmdClose");
    });
    w->findChild<QPushButton*>("cmdPrint")->click();
    for (int mode = 0; mode <= 4; ++mode) {
        gDJCode = mode == 1;
        // Modes 3 and 4 share the button cmdCancel_3; modes 0 to 2 each have their own. The five
        // modes, the preview and the range dialog add up to seven.
        checkNext(QString("cmdCancel_%1").arg(std::min(mode, 3)));
        frmPrint period;
        period.Display(4160, mode, "", "", "", "");
    }
    expectAllFit(7);
}

} // namespace
