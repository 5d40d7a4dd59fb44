#include "support/modal.h"
#include "support/runningprogram.h"

#include "core/app/frmMDIMain.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFrame>
#include <QMenuBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QMdiSubWindow>
#include <QPushButton>
#include <gtest/gtest-spi.h>

// The program-level fixture itself: the program started from a fresh folder as a user starts it,
// windows opened from the menus and the icon bar, and no press of a control a user can't reach.

TEST_F(RunningProgram, StartsFromAFreshFolderAndOpensWindowsFromMenusAndIcons) {
    EXPECT_EQ(value("SELECT COUNT(*) FROM sqlite_master WHERE name = 'tblICR'"), "1");
    User::menu("VORNA/CommLog...");
    ASSERT_NE(User::activeWindow(), nullptr);
    EXPECT_EQ(User::activeWindow()->objectName(), "frmCommunication");
    User::icon("ICR");
    User::icon("DJ");
    ASSERT_NE(User::activeWindow(), nullptr);
    EXPECT_EQ(User::activeWindow()->objectName(), "frmDesk");
    User::menu("VORNA/Personnel/Personnel Roster...");
    ASSERT_NE(User::activeWindow(), nullptr);
    EXPECT_EQ(User::activeWindow()->objectName(), "frmPerson");
    EXPECT_EQ(User::childWindowCount(), 4);
}

TEST_F(RunningProgram, StartsLaidOutWithTheIconBarBelowTheMenus) {
    QWidget* main = frmMDIMain::instance();
    const QRect menus = main->findChild<QMenuBar*>()->geometry();
    for (const char* icon : {"panVorn", "cmdVorn0"}) {
        QWidget* w = main->findChild<QWidget*>(icon);
        ASSERT_NE(w, nullptr);
        EXPECT_GT(w->mapTo(main, QPoint(0, 0)).y(), menus.bottom()) << icon;
    }
}

// A click lands on the widget at the click point, in a window that takes the mouse; a key goes to
// the control with the focus. Each step that no user could make fails, naming what is in the way.
TEST_F(RunningProgram, AStepThatNoUserCouldMakeFailsTheTest) {
    User::icon("CL");
    QWidget* log = User::activeWindow();
    ASSERT_NE(log, nullptr);
    auto* hidden = new QPushButton("Hidden", log);
    hidden->hide();
    auto* disabled = new QPushButton("Disabled", log);
    disabled->setEnabled(false);
    disabled->show();
    auto* outside = new QPushButton("Outside", log);
    outside->move(log->width() + 50, 0);
    outside->show();
    auto* covered = new QPushButton("Covered", log);
    covered->setGeometry(10, 10, 80, 24);
    covered->show();
    auto* cover = new QFrame(log);
    cover->setObjectName("cover");
    cover->setGeometry(0, 0, 200, 60);
    cover->show();
    auto* grid = new QTableView(log);
    grid->setObjectName("grid");
    auto* model = new QStandardItemModel(3, 3, grid);
    grid->setModel(model);
    grid->setGeometry(10, 80, 300, 150);
    grid->setColumnHidden(1, true);
    grid->show();
    EXPECT_NONFATAL_FAILURE(User::press(hidden), "is hidden");
    EXPECT_NONFATAL_FAILURE(User::press(disabled), "is disabled");
    EXPECT_NONFATAL_FAILURE(User::press(outside), "lies outside");
    EXPECT_NONFATAL_FAILURE(User::press(covered), "is covered by cover");
    EXPECT_NONFATAL_FAILURE(User::clickCell(grid, 0, 1), "hidden column");
    EXPECT_NONFATAL_FAILURE(User::menu("Tools/Nothing..."), "no menu item");

    // The desk journal opens maximised over the log: the log's buttons lie under it.
    User::icon("DJ");
    ASSERT_NE(User::activeWindow(), nullptr);
    ASSERT_EQ(User::activeWindow()->objectName(), "frmDesk");
    EXPECT_NONFATAL_FAILURE(User::press(User::find(log, "cmdExit")), "is covered by");
    EXPECT_EQ(User::activeWindow()->objectName(), "frmDesk");

    // Behind a modal dialog no key reaches the log, and the dialog's own buttons are pressed only
    // where a user can press them.
    QWidget* desk = User::activeWindow();
    User::nextDialog([&](QWidget* about) {
        EXPECT_NONFATAL_FAILURE(User::key(desk, Qt::Key_Q), "would go to");
        EXPECT_NONFATAL_FAILURE(User::press(desk, "cmdExit"), "is behind the modal dialog frmAbout");
        auto* off = new QPushButton("Off", about);
        off->setObjectName("cmdOff");
        off->setEnabled(false);
        off->show();
        EXPECT_NONFATAL_FAILURE(Modal::click(about, "cmdOff"), "is disabled");
        off->setEnabled(true);
        off->hide();
        EXPECT_NONFATAL_FAILURE(Modal::click(about, "cmdOff"), "is hidden");
        off->show();
        off->resize(0, 0);
        EXPECT_NONFATAL_FAILURE(Modal::click(about, "cmdOff"), "has no size");
        off->setGeometry(about->width() + 10, 0, 40, 20);
        EXPECT_NONFATAL_FAILURE(Modal::click(about, "cmdOff"), "lies outside");
        User::closeBox(about);
    });
    User::menu("Help/About VORNA");
    ASSERT_TRUE(User::dialogsDone());
}

// The close box closes a child window and a dialog as the title bar's close box does.
TEST_F(RunningProgram, TheCloseBoxClosesAChildWindowAndADialog) {
    User::icon("CL");
    ASSERT_EQ(User::childWindowCount(), 1);
    User::closeBox(User::activeWindow());
    EXPECT_EQ(User::childWindowCount(), 0);
    bool closed = false;
    User::nextDialog([&](QWidget* about) {
        User::closeBox(about);
        closed = !about->isVisible();
    });
    User::menu("Help/About VORNA");
    ASSERT_TRUE(User::dialogsDone());
    EXPECT_TRUE(closed);
}

TEST_F(RunningProgram, ADropDownIsChosenFromItsListAndTypedIntoItsText) {
    User::icon("CL");
    QWidget* window = User::activeWindow();
    ASSERT_NE(window, nullptr);
    for (const bool editable : {false, true}) {
        auto* box = new QComboBox(window);
        box->setEditable(editable);
        box->addItems({"Alpha", "Bravo", "Charlie"});
        box->setGeometry(10, 10, 150, 24);
        box->show();
        box->raise();
        User::choose(box, "Charlie");
        EXPECT_EQ(box->currentText(), "Charlie") << editable;
        EXPECT_FALSE(box->view()->isVisible()) << editable;
        if (editable) {
            User::retype(box, "Delta");
            EXPECT_EQ(box->currentText(), "Delta");
        }
        delete box;
    }
}
