#include "walker.h"
#include "support/signedon.h"

#include "config/configwindows.h"
#include "core/app/corewindows.h"
#include "core/app/frmMDIMain.h"
#include "core/ui/errorbox.h"
#include "exchange/exchangewindows.h"
#include "icr/details/detailwindows.h"
#include "icr/editor/icreditor.h"
#include "icr/list/icrwindows.h"
#include "logs/logswindows.h"
#include "quicktext/quicktextwindows.h"
#include "reports/reportswindows.h"
#include "roster/editor/personneleditorwindow.h"
#include "roster/rosterwindows.h"

#include <QAction>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <iostream>

namespace {

QString Caption(const QAction* action) {
    return action->text().remove('&');
}

// The paths ("Tools/CommLog Utilities/Export...") of every item of a top menu, in menu order.
void ItemsOf(QMenu* menu, const QString& path, QStringList& items) {
    for (QAction* action : menu->actions()) {
        if (action->isSeparator())
            continue;
        if (action->menu())
            ItemsOf(action->menu(), path + "/" + Caption(action), items);
        else
            items << path + "/" + Caption(action);
    }
}

class Walk : public SignedOnTest {
protected:
    void SetUp() override {
        SignedOnTest::SetUp();
        RegisterCoreWindows();
        RegisterConfigWindows();
        RegisterIcrWindows();
        RegisterIcrEditorWindow();
        RegisterIcrDetailWindows();
        RegisterLogsWindows();
        RegisterQuickTextWindows();
        RegisterReportsWindows();
        RegisterExchangeWindows();
        RegisterRosterWindows();
        RegisterPersonnelEditorWindow();
        InstallErrorBox();
        logIn("admin", "");
        main()->show();
        QTest::qWait(50);
    }

    frmMDIMain* main() { return frmMDIMain::instance(); }

    void menu(const QString& path) {
        QStringList parts = path.split('/');
        QWidget* where = main()->menuBar();
        QAction* found = nullptr;
        for (const QString& part : parts) {
            found = nullptr;
            for (QAction* action : where->actions()) {
                if (Caption(action) == part)
                    found = action;
            }
            ASSERT_NE(found, nullptr) << path.toStdString();
            ASSERT_TRUE(found->isEnabled()) << path.toStdString() << " is disabled";
            if (found->menu()) {
                QMetaObject::invokeMethod(found->menu(), "aboutToShow");
                where = found->menu();
            }
        }
        found->trigger();
    }

    QStringList itemsOf(const QString& topMenu) {
        QStringList items;
        for (QAction* action : main()->menuBar()->actions()) {
            if (Caption(action) == topMenu)
                ItemsOf(action->menu(), topMenu, items);
        }
        return items;
    }

    // Walks every item of the top menu but those given; the count of windows looked at.
    void walkMenu(const QString& topMenu, const QStringList& skipped, int windows) {
        Walker walker(main()->MDIClient());
        for (const QString& item : itemsOf(topMenu)) {
            if (!skipped.contains(item))
                walker.walk(item, [&] { menu(item); });
        }
        report(walker, windows);
    }

    void report(const Walker& walker, int windows) {
        std::cout << "Windows visited:\n";
        for (const QString& visit : walker.visited())
            std::cout << "  " << visit.toStdString() << "\n";
        EXPECT_TRUE(walker.faults().isEmpty()) << walker.faults().join('\n').toStdString();
        EXPECT_EQ(walker.visited().size(), windows);
    }
};

TEST_F(Walk, FileMenu) {
    walkMenu("File", {"File/Exit"}, 0);
}

TEST_F(Walk, VornaMenu) {
    walkMenu("VORNA", {}, 0);
}

TEST_F(Walk, IconBar) {
    Walker walker(main()->MDIClient());
    for (int i = 0; i < 9; ++i) {
        auto* button = main()->findChild<QPushButton*>(QString("cmdVorn%1").arg(i));
        walker.walk(button->objectName(), [&] { QTest::mouseClick(button, Qt::LeftButton); });
    }
    report(walker, 0);
}

TEST_F(Walk, ReportsMenu) {
    walkMenu("Reports", {}, 0);
}

TEST_F(Walk, ToolsMenu) {
    walkMenu("Tools", {}, 0);
}

TEST_F(Walk, ConfigureMenu) {
    walkMenu("Configure", {}, 0);
}

TEST_F(Walk, WindowsAndHelpMenus) {
    Walker walker(main()->MDIClient());
    walker.look("main window", main());
    for (const QString& item : itemsOf("Windows") + itemsOf("Help"))
        walker.walk(item, [&] { menu(item); });
    report(walker, 0);
}

} // namespace
