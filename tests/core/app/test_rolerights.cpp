/*
 * Signs on as each kind of account and checks what its rights allow. The fixture builds the
 * accounts once per test, and the test body then follows one role through four results: the rights
 * strings, the closed menu items and icons, the open utility items and the enabled buttons of the
 * list windows. The rights strings are program-wide globals filled at sign-on, so signing on has
 * to come before every check.
 */
#include "support/signedon.h"

#include "core/app/frmMDIMain.h"
#include "core/app/startup.h"
#include "core/data/state.h"
#include "core/data/textfile.h"
#include "core/data/versionfile.h"
#include "core/security/rights.h"
#include "core/security/workgroup.h"
#include "core/ui/setbutton.h"

#include <QMenu>
#include <QPushButton>

namespace {

// The menu items and icon-bar buttons that the rights strings can disable.
const QStringList kAreaControls = {
    "mnuVornaCL",       "mnuVornaDJ",        "mnuVornaICR", "mnuVornaPhvwti", "mnuReportsLog", "mnuReportsCrosstab",
    "mnuReportsWeekly", "mnuReportsMonthly", "mnuToolsQT",  "mnuSetupRT",     "mnuSetupLeave", "mnuSetupDefaults",
    "cmdVorn0",         "cmdVorn1",          "cmdVorn2",    "cmdVorn3",       "cmdVorn4",      "cmdVorn5",
    "cmdVorn6",         "cmdVorn7",          "cmdVorn8"};
const QStringList kUtilityItems = {"mnuToolsICRImport", "mnuToolsICRExport", "mnuToolsICRNIBRS", "mnuToolsICRdelete",
                                   "mnuToolsCLExport",  "mnuToolsCLImport",  "mnuToolsCLdelete", "mnuToolsDJExport",
                                   "mnuToolsDJImport",  "mnuToolsDJdelete"};
// These groups are joined with + to build a role's closed list, so each holds the controls that
// close together. Bob gets all of them, while otto's list leaves this one out because his string
// at index 0 is "tftt".
const QStringList kIcrClosed = {"mnuVornaICR",      "mnuReportsLog",     "mnuReportsCrosstab",
                                "mnuReportsWeekly", "mnuReportsMonthly", "cmdVorn2"};
const QStringList kLogsClosed = {"mnuVornaCL", "mnuVornaDJ", "cmdVorn0", "cmdVorn1"};
const QStringList kRosterClosed = {"mnuVornaPhvwti", "cmdVorn3", "cmdVorn4", "cmdVorn5",
                                   "cmdVorn6",       "cmdVorn7", "cmdVorn8"};
const QStringList kAdminOnly = {"mnuSetupDefaults"};

// List windows with the rights string each applies, and their buttons.
struct ListWindowCase {
    const char* form;
    // A pointer, so the string is read when the test applies it after signing on, not when this
    // table is built.
    QString* perm;
    QStringList buttons;
};
const ListWindowCase kListWindows[] = {
    {"frmCommunication", &gPermCommlog, {"cmdAdd", "cmdDelete", "cmdEdit", "cmdSpell"}},
    {"frmICR", &gPermICR, {"cmdAdd", "cmdDelete", "cmdEdit"}},
    {"frmVehicle", &gPermIntervw, {"cmdDelete", "cmdEdit"}},
    {"frmLocation", &gPermCommand, {"cmdAdd", "cmdDelete", "cmdEdit"}},
};

struct Role {
    const char* who;
    const char* user;
    // In the expectations below, otto's "tftt" at index 0 goes with cmdAdd and cmdEdit on frmICR
    // but no cmdDelete. Dan's "ffft" at index 6 opens the roster controls, yet leaves both
    // frmVehicle buttons disabled.
    QStringList strings; // ICR, Commlog, Journal, Enclosure, Command, QTCL, Intervw, Leave, Defaults
    // Compared after sorting, so the order here is free.
    QStringList closed;
    // Compared unsorted, so these must stand in the order of kUtilityItems.
    QStringList utilities;
    // Compared unsorted, in the order of kListWindows and of the buttons within each window.
    QStringList listButtons; // enabled, as form.button
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of Role. A failing
// case then prints its role, not a dump of bytes.
void PrintTo(const Role& r, std::ostream* os) {
    *os << r.who;
}

// This list and the ones above must stay before kRoles, which copies them while the file's
// constants are initialised in order.
const QStringList kUsersStrings = {"ffff", "ffff", "ffff", "ffff", "ffft", "ffft", "ffff", "ffff", "ffft"};

// Takes the list by value, so the base strings stay unchanged. Each index must be within the list,
// 0 to 8 here: {{6, "tttt"}} replaces the seventh string, the one for Intervw.
QStringList With(QStringList strings, std::initializer_list<std::pair<int, const char*>> changes) {
    for (const auto& [index, perm] : changes)
        strings[index] = perm;
    return strings;
}

const QStringList kAllButtons = {
    "frmCommunication.cmdAdd", "frmCommunication.cmdDelete", "frmCommunication.cmdEdit", "frmCommunication.cmdSpell",
    "frmICR.cmdAdd",           "frmICR.cmdDelete",           "frmICR.cmdEdit",           "frmVehicle.cmdDelete",
    "frmVehicle.cmdEdit",      "frmLocation.cmdAdd",         "frmLocation.cmdDelete",    "frmLocation.cmdEdit"};

// After a new database, its defaults and the accounts: ann in Admins, bob in Users only, dan in
// Dispatch, otto in Officers, pia in Pass&ID.
const Role kRoles[] = {
    {"admin account", "admin", QStringList(9, "tttt"), {}, kUtilityItems, kAllButtons},
    {"member of Admins", "ann", QStringList(9, "tttt"), {}, kUtilityItems, kAllButtons},
    {"plain user",
     "bob",
     kUsersStrings,
     kIcrClosed + kLogsClosed + kRosterClosed + QStringList{"mnuSetupLeave"} + kAdminOnly,
     {},
     {}},
    {"Dispatch",
     "dan",
     With(kUsersStrings, {{1, "tttt"}, {2, "tttt"}, {6, "ffft"}}),
     kIcrClosed + QStringList{"mnuSetupLeave"} + kAdminOnly,
     {"mnuToolsCLExport", "mnuToolsCLImport", "mnuToolsCLdelete", "mnuToolsDJExport", "mnuToolsDJImport",
      "mnuToolsDJdelete"},
     {"frmCommunication.cmdAdd", "frmCommunication.cmdDelete", "frmCommunication.cmdEdit",
      "frmCommunication.cmdSpell"}},
    {"Officers",
     "otto",
     With(kUsersStrings, {{0, "tftt"}, {3, "tttt"}}),
     kLogsClosed + kRosterClosed + QStringList{"mnuSetupLeave"} + kAdminOnly,
     {"mnuToolsICRImport", "mnuToolsICRExport", "mnuToolsICRNIBRS"},
     {"frmICR.cmdAdd", "frmICR.cmdEdit"}},
    {"Pass&ID",
     "pia",
     With(kUsersStrings, {{6, "tttt"}}),
     kIcrClosed + kLogsClosed + QStringList{"mnuSetupLeave"} + kAdminOnly,
     {},
     {"frmVehicle.cmdDelete", "frmVehicle.cmdEdit"}},
};

class RoleRights : public SignedOnTest, public ::testing::WithParamInterface<Role> {
protected:
    void SetUp() override {
        SignedOnTest::SetUp();
        addUser("ann", {"Admins"});
        addUser("bob");
        addUser("dan", {"Dispatch"});
        addUser("otto", {"Officers"});
        addUser("pia", {"Pass&ID"});
        // The marker TRUE makes CheckVer ask for no rebuild but note a new database. Admin signs
        // on and off once in that state before the role under test does.
        WriteTextLines(folder->file("version.mem"), {"2.19", "TRUE"});
        ASSERT_FALSE(CheckVer());
        logIn("admin", "");
        signOff();
    }
    // Looks for a menu action first and then for an icon-bar button. The name must belong to one
    // of the two in the main window, since the button is used without a null check.
    bool enabled(const QString& name) const {
        frmMDIMain* main = frmMDIMain::instance();
        if (auto* action = main->findChild<QAction*>(name))
            return action->isEnabled();
        return main->findChild<QPushButton*>(name)->isEnabled();
    }
};

} // namespace

TEST_P(RoleRights, StringsMenusIconsAndListButtons) {
    const Role& role = GetParam();
    // Admin has an empty password here, and the accounts added by the fixture sign on with "1".
    logIn(role.user, QString(role.user) == "admin" ? "" : "1");

    QStringList strings;
    // kRightsAreas must run in the order listed beside Role::strings, as the two lists are
    // compared position by position.
    for (RightsArea area : kRightsAreas)
        strings.append(PermString(area));
    EXPECT_EQ(strings, role.strings);

    QStringList closed;
    for (const QString& name : kAreaControls) {
        if (!enabled(name))
            closed.append(name);
    }
    closed.sort();
    QStringList expectedClosed = role.closed;
    expectedClosed.sort();
    EXPECT_EQ(closed, expectedClosed);

    // The menu is never opened here, so its signal is sent by hand to run whatever is connected to
    // it before the utility items are read.
    emit frmMDIMain::instance()->findChild<QMenu*>("mnuTools")->aboutToShow();
    QStringList utilities;
    for (const QString& name : kUtilityItems) {
        if (enabled(name))
            utilities.append(name);
    }
    EXPECT_EQ(utilities, role.utilities);
    // The ICR submenu must be open exactly when at least one ICR utility is: true for otto, false
    // for dan, whose items are all CL or DJ. Joining the names allows a search for part of a name.
    EXPECT_EQ(enabled("mnuToolsICR"), utilities.join(' ').contains("ICR"));

    QStringList listButtons;
    for (const ListWindowCase& w : kListWindows) {
        // A bare widget with the form's name and buttons stands in for the real window. It owns
        // the buttons, so they go with it at the end of each pass.
        QWidget window;
        window.setObjectName(w.form);
        for (const QString& name : w.buttons)
            (new QPushButton(&window))->setObjectName(name);
        // New buttons start enabled, so one missing from the result was disabled by this call.
        setButton(&window, *w.perm);
        for (const QString& name : w.buttons) {
            if (window.findChild<QPushButton*>(name)->isEnabled())
                listButtons.append(QString(w.form) + "." + name);
        }
    }
    EXPECT_EQ(listButtons, role.listButtons);
}

INSTANTIATE_TEST_SUITE_P(Roles, RoleRights, ::testing::ValuesIn(kRoles),
                         [](const ::testing::TestParamInfo<Role>& info) {
                             // Test names may hold just letters, digits and underscores, and must
                             // differ from one another. "Pass&ID" becomes "Pass_ID".
                             std::string name = info.param.who;
                             for (char& c : name)
                                 c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });
