#include "support/runningprogram.h"

#include <QAbstractItemView>
#include <QComboBox>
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

TEST_F(RunningProgram, APressThatNoUserCouldMakeFailsTheTest) {
    User::icon("CL");
    QWidget* window = User::activeWindow();
    ASSERT_NE(window, nullptr);
    auto* hidden = new QPushButton("Hidden", window);
    hidden->hide();
    auto* disabled = new QPushButton("Disabled", window);
    disabled->setEnabled(false);
    disabled->show();
    auto* outside = new QPushButton("Outside", window);
    outside->move(window->width() + 50, 0);
    outside->show();
    EXPECT_NONFATAL_FAILURE(User::press(hidden), "is hidden");
    EXPECT_NONFATAL_FAILURE(User::press(disabled), "is disabled");
    EXPECT_NONFATAL_FAILURE(User::press(outside), "lies outside");
    EXPECT_NONFATAL_FAILURE(User::menu("Tools/Nothing..."), "no menu item");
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
