#include "walker.h"

#include "core/app/frmMDIMain.h"
#include "support/textfit.h"

#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTableView>
#include <QTest>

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
class Walk : public WalkingProgram {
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
        CloseList(list);
        ASSERT_EQ(User::childWindowCount(), 0);
    }

};

TEST_F(Walk, FileMenu) {
    walkMenu("File", {"File/Exit"}); // Exit ends the program
    expectWalked(3);
}

TEST_F(Walk, VornaMenu) {
    walkMenu("VORNA");
    expectWalked(27);
}

TEST_F(Walk, IconBar) {
    // The icon bar is laid out once the main window has its size.
    QWidget* last = frmMDIMain::instance()->findChild<QWidget*>("cmdVorn8");
    ASSERT_TRUE(QTest::qWaitFor([last] { return last->visibleRegion().contains(last->rect().center()); }));
    for (const QString& face : {"CL", "DJ", "ICR", "PER", "HSG", "VEH", "WPN", "TRF", "FI"})
        walker().walk("icon " + face, [&] { User::icon(face); });
    expectWalked(27);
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
    expectWalked(24);
}

// The Windows menu arranges the windows and opens none; the main window is looked at here.
TEST_F(Walk, WindowsAndHelpMenus) {
    // Where no window manager maximises it, the main window covers the screen's free area all the same.
    frmMDIMain* main = frmMDIMain::instance();
    EXPECT_EQ(main->normalGeometry(), main->screen()->availableGeometry());
    walker().look("main window", main);
    walkMenu("Windows");
    walkMenu("Help");
    expectWalked(4);
}

// The lists whose Find works on their rows: the logs and the registers of a person.
class WalkFilledLists : public Walk {
protected:
    void beforeStart() override {
        store("INSERT INTO COMMLOG (LOG_DATE, LOG_TIME, UNIT_TO, UNIT_FR, MESSAGE) VALUES ('2026-12-18', "
              "'1899-12-30 14:30:00', 'DESK', 'PATROL', 'Gate check')");
        store("INSERT INTO JOURNAL (JRN_DATE, JRN_TIME, ENTRY, BCN, INCIDENT, ACTION) VALUES ('2026-12-18', "
              "'1899-12-30 14:30:00', 'A', '1234', 'Gate found open', 'Closed it')");
        const qint64 pid = store("INSERT INTO tblPERSONNEL (LastName, FirstName) VALUES ('Carver', 'Pat')");
        store("INSERT INTO TRAFFIC (PID, DATE, CIT_NO, OFFENSE) VALUES (?, '2026-12-18', 'C-1234', 'Speeding')", {pid});
        store("INSERT INTO INTERVW (PID, DATE, SITUATION) VALUES (?, '2026-12-18', 'Loitering')", {pid});
    }
};

TEST_F(WalkFilledLists, FindOnRows) {
    for (const QString& face : {"CL", "DJ", "TRF", "FI"})
        walker().walk("icon " + face, [&] { User::icon(face); });
    // A date typed into Find shows whole.
    for (const QString& face : {"CL", "DJ", "TRF", "FI"}) {
        User::icon(face);
        QWidget* list = User::activeWindow();
        ASSERT_NE(list, nullptr);
        User::nextDialog([&](QWidget* find) {
            User::retype(User::find(find, "txtInput1"), "20261218");
            walker().look("icon " + face + " > cmdFind, a date typed", find);
            User::press(find, "cmdCancel");
        });
        User::press(list, "cmdFind");
        ASSERT_TRUE(User::dialogsDone());
        CloseList(list);
    }
    expectWalked(30);
}

// A thousand reports, all marked through the query dialog: the utilities' counts have four digits.
class WalkThousandMarked : public Walk {
protected:
    void beforeStart() override {
        store("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000) "
              "INSERT INTO tblICR (IncidNo) SELECT printf('2612%08d', i) FROM n");
    }
};

TEST_F(WalkThousandMarked, UtilitiesShowTheCountWhole) {
    User::menu("VORNA/ICRs...");
    QWidget* list = User::activeWindow();
    ASSERT_NE(list, nullptr);
    // The buttons are scrolled to where the dialog is larger than the screen.
    User::nextDialog([](QWidget* query) {
        for (const char* button : {"cmdQuery_0", "cmdQuery_2", "cmdExit"}) { // every report, marked, and out
            User::reveal(User::find(query, button));
            User::press(query, button);
        }
    });
    User::press(list, "cmdSearch");
    ASSERT_TRUE(User::dialogsDone());
    CloseList(list);
    for (const QString& item : {"Export...", "Delete...", "NIBRS..."})
        walker().walk("Tools/ICR Utilities/" + item, [&] { User::menu("Tools/ICR Utilities/" + item); });
    expectWalked(3);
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
