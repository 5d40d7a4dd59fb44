#include "listfixture.h"
#include "support/modal.h"

#include "core/app/corewindows.h"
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

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTimer>

namespace {

QString NameOf(const QWidget* w) {
    return w->objectName().isEmpty() ? QString(w->metaObject()->className()) : w->objectName();
}

// The size a text takes in a font, line by line.
QSize TextSize(const QFont& font, QString text) {
    text.replace("\r\n", "\n");
    return QFontMetrics(font).size(Qt::TextShowMnemonic, text);
}

bool InsideScrollArea(const QWidget* w, const QWidget* window) {
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget()) {
        if (qobject_cast<const QAbstractScrollArea*>(p))
            return true;
    }
    return false;
}

// The texts that do not fit their controls, and the controls that stick out of their parents.
QStringList Misfits(QWidget* window) {
    QStringList misfits;
    const auto misfit = [&](const QWidget* w, const QString& what) {
        misfits << NameOf(window) + "." + NameOf(w) + ": " + what;
    };
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->isWindow() || !w->isVisibleTo(window) || InsideScrollArea(w, window))
            continue;
        if (!w->parentWidget()->rect().contains(w->geometry()))
            misfit(w, QString("lies outside its parent %1").arg(NameOf(w->parentWidget())));
        QRect room;
        QSize need;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            if (label->text().isEmpty())
                continue;
            const int margin = label->margin();
            room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
            need = label->wordWrap() ? QSize(0, label->heightForWidth(label->width()) - 2 * margin)
                                     : TextSize(label->font(), label->text());
        } else if (auto* button = qobject_cast<QPushButton*>(w)) {
            QStyleOptionButton option;
            option.initFrom(button);
            room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            need = TextSize(button->font(), button->text());
            if (!button->icon().isNull())
                need = QSize(need.width() + button->iconSize().width() + (need.width() ? 4 : 0),
                             std::max(need.height(), button->iconSize().height()));
        } else if (auto* check = qobject_cast<QCheckBox*>(w)) {
            QStyleOptionButton option;
            option.initFrom(check);
            room = check->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, check);
            need = TextSize(check->font(), check->text());
        } else if (auto* radio = qobject_cast<QRadioButton*>(w)) {
            QStyleOptionButton option;
            option.initFrom(radio);
            room = radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
            need = TextSize(radio->font(), radio->text());
        } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
            room = group->rect();
            need = TextSize(group->font(), group->title()) + QSize(16, 0);
        } else {
            continue;
        }
        if (need.width() > room.width() || need.height() > room.height())
            misfit(w, QString("needs %1 x %2 for \"%3\" in %4 x %5")
                          .arg(need.width())
                          .arg(need.height())
                          .arg(w->property("text").toString().left(40))
                          .arg(room.width())
                          .arg(room.height()));
    }
    return misfits;
}

class TextFit : public ListWindowTest {
protected:
    void SetUp() override {
        ListWindowTest::SetUp();
        RegisterCoreWindows();
        gSiteName = "NAVAL SUPPORT ACTIVITY MID-SOUTH, TN USA"; // as long as a site name may be
        gService = "DEPARTMENT OF THE NAVY";
    }
    // Checks the next modal dialog, then closes it with that button.
    void checkNext(const QString& closeWith) {
        Modal::next([this, closeWith](QWidget* d) {
            misfits << Misfits(d);
            ++checked;
            Modal::click(d, closeWith);
        });
    }
    void check(QWidget* window) {
        QCoreApplication::processEvents(); // the layouts that showing the window asked for
        misfits << Misfits(window);
        ++checked;
    }
    void expectAllFit(int windows) {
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
    const Set sets[] = {{false, false, false, false, "cmdOK"},   {true, false, false, false, "cmdCancel"},
                        {true, true, false, false, "cmdCancel"}, {true, true, true, false, "cmdCancel"},
                        {false, false, false, true, "cmdOK"},    {true, false, false, true, "cmdCancel"},
                        {false, false, true, false, "cmdOK"},    {false, true, true, true, "cmdOK"}};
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
    expectAllFit(9);
}

TEST_F(TextFit, MainWindowAndSystemDefaults) {
    logIn("admin", "");
    QMetaObject::invokeMethod(frmMDIMain::instance()->findChild<QTimer*>("Timer1"), "timeout"); // the clock
    check(frmMDIMain::instance());
    for (const char* item : {"mnuProDefault", "CLDJDefault"}) {
        frmMDIMain::instance()->findChild<QAction*>(item)->trigger();
        QMdiSubWindow* sub = frmMDIMain::instance()->MDIClient()->activeSubWindow();
        ASSERT_NE(sub, nullptr) << item;
        check(sub->widget());
        sub->close();
    }
    checkNext("cmdCancel");
    frmMDIMain::instance()->findChild<QAction*>("mnuFilePrintSetup")->trigger();
    expectAllFit(4);
}

TEST_F(TextFit, ReferenceListsAndTheirRecordDialogs) {
    logIn("admin", "");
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
    expectAllFit(6);
}

TEST_F(TextFit, PreviewPrintRangeAndPeriodDialogs) {
    logIn("admin", "");
    seedLocations({{"AAA", "Gate 2"}});
    ListWindow* w = open("mnuSetupRTLocations", "frmLocation");
    ASSERT_NE(w, nullptr);
    Modal::next([this](QWidget* preview) {
        check(preview);
        checkNext("cmdCancel");
        Modal::click(preview, "cmdPrint");
        Modal::click(preview, "cmdClose");
    });
    w->findChild<QPushButton*>("cmdPrint")->click();
    for (int mode = 0; mode <= 4; ++mode) {
        gDJCode = mode == 1;
        checkNext(QString("cmdCancel_%1").arg(std::min(mode, 3)));
        frmPrint period;
        period.Display(4160, mode, "", "", "", "");
    }
    expectAllFit(7);
}

} // namespace
