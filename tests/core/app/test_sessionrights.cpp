// The rights of a session are the account's rights when it signed on, for every table: an
// administrator at another workstation who takes the account out of a group or deletes it changes
// nothing in the session, neither what its menus offer nor what the windows may read and write,
// until the account signs on again.
#include "support/otherworkstation.h"
#include "support/runningprogram.h"

#include "core/app/frmMDIMain.h"
#include "core/security/workgroup.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

namespace {

class SessionRights : public RunningProgram {
protected:
    // A dispatcher, whose rights the administrator's first sign-on copies from its groups.
    void beforeStart() override {
        store("INSERT INTO COMMLOG (LOG_DATE, LOG_TIME, MESSAGE) VALUES ('2024-01-10', '1899-12-30 08:00:00', "
              "'gate check')");
        store("INSERT INTO JOURNAL (JRN_DATE, JRN_TIME, ENTRY, INCIDENT) VALUES ('2024-01-10', "
              "'1899-12-30 08:00:00', 1, 'patrol out')");
        store("INSERT INTO QTCL (CODE, TEXT) VALUES ('GC', 'gate closed')");
        store("INSERT INTO tblPERSONNEL (LastName, FirstName) VALUES ('Carmichael', 'Pat')");
        Workgroup workgroup(folder->file("trelkano.mdw"));
        workgroup.SignOn("admin", "");
        workgroup.AddUser("disp", "1234");
        for (const char* group : {"Users", "Dispatch"})
            workgroup.AddMember("disp", group);
    }

    // The items of the VORNA menu and the icon-bar buttons that the main window enables.
    std::string enabledControls() {
        QStringList names;
        for (QAction* action : frmMDIMain::instance()->findChildren<QAction*>())
            if (action->isEnabled() && action->objectName().startsWith("mnuVorna"))
                names << action->objectName();
        for (QPushButton* button : frmMDIMain::instance()->findChildren<QPushButton*>())
            if (button->isEnabled() && button->objectName().startsWith("cmdVorn"))
                names << button->objectName();
        names.sort();
        return names.join(' ').toStdString();
    }

    // Adds an entry through the Add button of the window, its text typed into the entry's box.
    void addEntry(QWidget* window, const char* box, const QString& text) {
        User::nextDialog([&](QWidget* d) {
            User::type(User::find(d, box), text);
            User::press(d, "cmdOK");
        });
        User::press(window, "cmdAdd");
        ASSERT_TRUE(User::dialogsDone());
    }

    int shownRows(QWidget* window) { return User::find<QTableView>(window, "grdMain")->model()->rowCount(); }

    // Signs the dispatcher on with the communications log open; the administrator at another
    // workstation then takes the account out of the group or, with no group, deletes it. Every
    // window of the session works as it did, those opened after the change too.
    void workOnAfterTheChange(const QString& group) {
        ASSERT_TRUE(signOnAgain("disp", "1234"));
        User::icon("CL");
        QWidget* log = User::activeWindow();
        ASSERT_NE(log, nullptr);
        const std::string offered = enabledControls();
        ASSERT_NE(offered.find("mnuVornaDJ"), std::string::npos);
        {
            AdministratorWorkstation administrator(folder->path(), "disp", group);
            ASSERT_EQ(administrator.readLine(), "done");
        }
        addEntry(log, "txtAdd_4", "GHOST ON THE LOG");
        EXPECT_EQ(value("SELECT count(*) FROM COMMLOG WHERE MESSAGE = 'GHOST ON THE LOG'"), "1");

        User::icon("DJ");
        QWidget* desk = User::activeWindow();
        ASSERT_NE(desk, nullptr);
        EXPECT_EQ(desk->objectName(), "frmDesk");
        EXPECT_EQ(shownRows(desk), 1);
        addEntry(desk, "txtAdd_6", "GHOST IN THE JOURNAL");
        EXPECT_EQ(value("SELECT count(*) FROM JOURNAL WHERE INCIDENT = 'GHOST IN THE JOURNAL'"), "1");

        User::menu("Tools/QuickText/CommLog");
        ASSERT_NE(User::activeWindow(), nullptr);
        EXPECT_EQ(User::activeWindow()->objectName(), "frmClqtext");
        EXPECT_EQ(shownRows(User::activeWindow()), 1);
        User::icon("PER");
        ASSERT_NE(User::activeWindow(), nullptr);
        EXPECT_EQ(User::activeWindow()->objectName(), "frmPerson");
        EXPECT_EQ(shownRows(User::activeWindow()), 1);
        EXPECT_EQ(enabledControls(), offered);
    }
};

TEST_F(SessionRights, ARightTakenAwayElsewhereHoldsUntilTheNextSignOn) {
    workOnAfterTheChange("Dispatch");
    // Signed on again, the account holds what the group Users gives alone.
    ASSERT_TRUE(signOnAgain("disp", "1234"));
    const std::string offered = enabledControls();
    for (const char* closed : {"mnuVornaCL ", "cmdVorn0 ", "mnuVornaDJ ", "cmdVorn1 "})
        EXPECT_EQ(offered.find(closed), std::string::npos) << closed;
    User::menu("Tools/QuickText/CommLog");
    ASSERT_NE(User::activeWindow(), nullptr);
    EXPECT_EQ(shownRows(User::activeWindow()), 1);
}

TEST_F(SessionRights, AnAccountDeletedElsewhereWorksOnUntilItSignsOnAgain) {
    workOnAfterTheChange("");
    QString refusal;
    User::nextDialog([&](QWidget* d) {
        refusal = User::labels(d).join(' ');
        User::press(d, "cmdOK");
    });
    EXPECT_FALSE(signOnAgain("disp", "1234", 2000));
    ASSERT_TRUE(User::dialogsDone());
    EXPECT_TRUE(refusal.contains("You have entered an invalid user name or")) << refusal.toStdString();
}

} // namespace
