#include "support/runningprogram.h"
#include "walker.h"

#include "core/app/frmMDIMain.h"
#include "support/textfit.h"

#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QTableView>
#include <QTest>
#include <iostream>

namespace {

QString Caption(const QAction* action) {
    return action->text().replace("&&", "\x01").remove('&').replace('\x01', '&');
}

// The captions of every item of a menu, each item's path from the menu bar, in menu order.
void ItemsOf(QMenu* menu, const QStringList& path, QList<QStringList>& items) {
    for (QAction* action : menu->actions()) {
        if (action->isSeparator())
            continue;
        if (action->menu())
            ItemsOf(action->menu(), path + QStringList{Caption(action)}, items);
        else
            items << path + QStringList{Caption(action)};
    }
}

// From the main window, as the administrator: every menu item and icon-bar button, what each opens,
// and what the buttons that need no data open there in turn. Each test case walks one menu and
// lists the windows it looked at, so that one missing from the walk shows.
class Walk : public RunningProgram {
protected:
    QList<QStringList> itemsOf(const QString& topMenu) {
        QList<QStringList> items;
        for (QAction* action : frmMDIMain::instance()->menuBar()->actions()) {
            if (Caption(action) == topMenu)
                ItemsOf(action->menu(), {topMenu}, items);
        }
        return items;
    }

    // Walks every item of the top menu but those given.
    void walkMenu(const QString& topMenu, const QStringList& skipped = {}) {
        for (const QStringList& item : itemsOf(topMenu)) {
            if (!skipped.contains(item.join('/')))
                walker().walk(item.join('/'), [&] { User::menu(item); });
        }
    }

    // Adds a report through the ICR list and marks it there, as the utilities and the ICR log
    // need marked reports.
    void markAReport() {
        User::menu("VORNA/ICRs...");
        QWidget* list = User::activeWindow();
        ASSERT_NE(list, nullptr);
        User::nextDialog([](QWidget* editor) { User::key(editor, Qt::Key_Escape); });
        User::press(list, "cmdAdd");
        ASSERT_TRUE(User::dialogsDone());
        ASSERT_EQ(rows("SELECT IncidNo FROM tblICR").size(), 1);
        auto* grid = User::find<QTableView>(list, "grdMain");
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(CutCells(grid), QStringList()) << "the report's number, date and time show whole";
        // The mark box is the list's first column in sight.
        User::clickCell(grid, 0, grid->horizontalHeader()->logicalIndexAt(0));
        User::press(list, "cmdExit");
        ASSERT_EQ(User::childWindowCount(), 0);
    }

    Walker& walker() {
        if (!m_walker)
            m_walker = std::make_unique<Walker>(frmMDIMain::instance()->MDIClient());
        return *m_walker;
    }

    void expectWalked(int windows) {
        std::cout << "Windows visited (" << walker().visited().size() << "):\n";
        for (const QString& visit : walker().visited())
            std::cout << "  " << visit.toStdString() << "\n";
        EXPECT_TRUE(walker().faults().isEmpty()) << walker().faults().join('\n').toStdString();
        EXPECT_EQ(walker().visited().size(), windows);
    }

private:
    std::unique_ptr<Walker> m_walker;
};

TEST_F(Walk, FileMenu) {
    walkMenu("File", {"File/Exit"}); // Exit ends the program
    expectWalked(3);
}

TEST_F(Walk, VornaMenu) {
    walkMenu("VORNA");
    expectWalked(23);
}

TEST_F(Walk, IconBar) {
    // The icon bar is laid out once the main window has its size.
    QWidget* last = frmMDIMain::instance()->findChild<QWidget*>("cmdVorn8");
    ASSERT_TRUE(QTest::qWaitFor([last] { return last->visibleRegion().contains(last->rect().center()); }));
    for (const QString& face : {"CL", "DJ", "ICR", "PER", "HSG", "VEH", "WPN", "TRF", "FI"})
        walker().walk("icon " + face, [&] { User::icon(face); });
    expectWalked(23);
}

// The ICR log opens for marked reports.
TEST_F(Walk, ReportsMenu) {
    markAReport();
    walkMenu("Reports");
    expectWalked(9);
}

// The ICR utilities show a notice while no report is marked and their dialogs once one is.
TEST_F(Walk, ToolsMenu) {
    walkMenu("Tools");
    markAReport();
    for (const QString& item : {"Export...", "Delete...", "NIBRS..."})
        walker().walk("marked: Tools/ICR Utilities/" + item, [&] { User::menu("Tools/ICR Utilities/" + item); });
    expectWalked(25);
}

TEST_F(Walk, ConfigureMenu) {
    walkMenu("Configure");
    expectWalked(22);
}

// The Windows menu arranges the windows and opens none; the main window is looked at here.
TEST_F(Walk, WindowsAndHelpMenus) {
    walker().look("main window", frmMDIMain::instance());
    walkMenu("Windows");
    walkMenu("Help");
    expectWalked(4);
}

// Return in the NIBRS dialog as it opens presses OK, which asks for the file.
TEST_F(Walk, NibrsDialogTakesReturnAsOk) {
    markAReport();
    QString asked;
    User::nextDialog([&](QWidget* nibrs) {
        User::nextDialog([&](QWidget* file) {
            asked = file->objectName();
            User::key(file, Qt::Key_Escape);
        });
        User::key(nibrs, Qt::Key_Return);
        User::press(nibrs, "cmdCancel");
    });
    User::menu("Tools/ICR Utilities/NIBRS...");
    EXPECT_TRUE(User::dialogsDone());
    EXPECT_EQ(asked, "cdgCommonDlg");
}

} // namespace
