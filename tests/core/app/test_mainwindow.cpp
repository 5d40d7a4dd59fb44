#include "support/modal.h"
#include "support/programfolder.h"

#include "core/app/childwindows.h"
#include "core/app/frmMDIMain.h"
#include "core/data/clock.h"
#include "core/data/database.h"
#include "core/data/general.h"
#include "core/data/state.h"
#include "core/data/textfile.h"
#include "core/security/presencelock.h"
#include "core/security/rights.h"
#include "core/security/rightsstrings.h"
#include "core/security/workgroup.h"
#include "core/ui/ProgramDialog.h"
#include "core/ui/frmMsgBox.h"
#include "core/ui/help.h"
#include "core/ui/twips.h"
#include "core/ui/windowroutines.h"

#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>

namespace {

// Stand-ins for the windows and dialogs of other areas, counting how often each was created or shown.
QHash<QString, int> gCreated;
// Holds the names in the order the commands ran, so a test can check both which dialogs were asked
// for and in what sequence.
QStringList gShown;

void RegisterStandIns() {
    // Registration is done once per process. The registered functions write to globals that SetUp
    // empties, so they serve later tests without being registered again.
    static bool done = false;
    if (done)
        return;
    done = true;
    const QList<std::pair<QString, QString>> windows = {{"frmCommunication", "Communications Log"},
                                                        {"frmDesk", "Desk Journal"},
                                                        {"frmICR", "Incident/Complaint Reports"},
                                                        {"frmPerson", "PERSONNEL"},
                                                        {"frmSystem", "System Defaults"}};
    for (const auto& [name, caption] : windows) {
        // The name and caption are copied into the function because it runs long after the loop
        // has ended, when a menu item or icon asks for the window.
        RegisterChildWindow(name, [name, caption] {
            ++gCreated[name];
            auto* w = new QWidget;
            w->setObjectName(name);
            w->setWindowTitle(caption);
            return w;
        });
    }
    for (const char* name : {"frmUtExR1", "frmUtExR2", "frmUtDeR1", "frmUtDeR2", "frmUtExR3", "frmUtExR4", "frmSUser",
                             "frmSGroup", "frmSPermission", "frmSPrint", "frmUtExCL"}) {
        RegisterCommand(name, [name] { gShown.append(name); });
    }
}

// The order matters: the parameterised test collects enabled items in this order and compares the
// lists as they stand.
const QStringList kAdminItems = {"mnuSecurity",     "mnuSetupDefaults", "mnuToolsDictionary",
                                 "mnuToolsCompact", "mnuToolsRepair",   "mnuFileImportMenu"};

// Holds the state shared by the main window tests. gCatalog stays signed on as admin throughout,
// so that accounts and rights can be edited; the user that the window sees is set only through
// gUserName, gLoginName and gIsAdmin.
class MainWindowTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        RegisterStandIns();
        gCreated.clear();
        gShown.clear();
        const QString workgroup = folder->file("trelkano.mdw");
        // Removing an existing file first makes the accounts and groups those that
        // Workgroup::Create supplies.
        QFile::remove(workgroup);
        Workgroup::Create(workgroup);
        gCatalog = std::make_unique<Workgroup>(workgroup);
        gCatalog->SignOn("admin", "");
        signOn("BOB", false);
        QFile::copy(folder->file("stru2000.mdb"), gDbPath);
        OpenSharedConnection(gDbPath);
    }
    void TearDown() override {
        CloseSharedConnection();
        gCatalog.reset();
        ProgramTest::TearDown();
    }
    // Signs the account on, with every right on the tables that the rights strings are read from.
    void signOn(const QString& user, bool admin) {
        gUserName = user;
        gLoginName = user.toLower();
        gIsAdmin = admin;
        if (!gCatalog->IsUser(gLoginName))
            gCatalog->AddUser(gLoginName, "");
        for (RightsArea area : kRightsAreas)
            setPerm(area, "tttt");
    }
    // Gives the signed-on account the own rights of that rights string on the area's table; the
    // empty string removes the account, whose strings then all read empty.
    void setPerm(RightsArea area, const QString& perm) {
        if (perm.isEmpty()) {
            gCatalog->DeleteUser(gLoginName);
            return;
        }
        // The array follows the letters of a rights string: insert, delete, update, read. For
        // "tftt" the loop sets Insert, Update and Read and leaves Delete out; "ffff" gives 0.
        const quint32 bits[] = {Rights::Insert, Rights::Delete, Rights::Update, Rights::Read};
        quint32 rights = 0;
        for (int i = 0; i < 4; ++i)
            rights |= perm.at(i) == 't' ? bits[i] : 0;
        gCatalog->SetPermissions(gLoginName, AreaTable(area), rights);
    }
    frmMDIMain* load() {
        // A later load replaces this pointer without deleting the earlier window, so tests that
        // load twice get rid of the first one themselves.
        main = new frmMDIMain;
        main->show();
        return main;
    }
    QAction* item(const QString& name) const { return main->findChild<QAction*>(name); }
    QPushButton* icon(int i) const { return main->findChild<QPushButton*>(QString("cmdVorn%1").arg(i)); }
    bool enabled(const QString& name) const {
        // Menu items are looked up first and buttons second, so one list of names can mix both. A
        // submenu answers through the action that bears its name.
        if (QAction* a = item(name))
            return a->isEnabled();
        return main->findChild<QPushButton*>(name)->isEnabled();
    }
    // Sends the signal without showing the menu, so the handlers that refresh its items run but no
    // popup waits for input.
    void open(const QString& menu) { emit main->findChild<QMenu*>(menu)->aboutToShow(); }
    // trigger() does nothing on a disabled item, so the assertion makes that case visible. It
    // leaves only this helper; the calling test goes on.
    void choose(const QString& name) {
        ASSERT_TRUE(item(name)->isEnabled()) << name.toStdString();
        item(name)->trigger();
    }
    QList<QMdiSubWindow*> children() const { return main->MDIClient()->subWindowList(); }

    // Turns null by itself when the window is destroyed, which lets a test check that Exit really
    // deleted it.
    QPointer<frmMDIMain> main;
};

TEST_F(MainWindowTest, ShowsCaptionMenusIconBarMessageLineAndClock) {
    Clock::setNow(QDateTime(QDate(2001, 9, 30), QTime(14, 5, 9)));
    load();
    EXPECT_EQ(main->windowTitle(), "V*O*R*N*A v2.19");
    QStringList titles;
    for (QAction* a : main->menuBar()->actions())
        titles.append(a->text());
    EXPECT_EQ(titles, (QStringList{"&File", "&VORNA", "&Reports", "&Tools", "&Configure", "&Windows", "&Help"}));
    EXPECT_EQ(item("mnuWindowCascade")->shortcut(), QKeySequence("Shift+F5"));
    // Loading leaves two unset marks, so code that reads gICRMarks finds entries even before any
    // list has been opened.
    EXPECT_EQ(gICRMarks, std::vector<bool>(2, false));

    EXPECT_TRUE(main->findChild<QToolBar*>("panVorn")->isVisible());
    for (int i = 0; i < 9; ++i) {
        // Icons stand 1028 twips apart from a start at 50, so the third one, i = 2, is expected at
        // 50 + 2 * 1028 = 2106 twips.
        EXPECT_EQ(icon(i)->x(), Twips(50 + i * 1028)) << i;
        EXPECT_TRUE(icon(i)->isEnabled());
    }

    ShowStatus("Ready.");
    EXPECT_EQ(main->findChild<QLabel*>("panMsg")->text(), "Ready.");
    auto* clock = main->findChild<QLabel*>("panTime");
    EXPECT_TRUE(clock->text().isEmpty());
    // The clock is blank right after load and is filled a little later, so the test waits up to
    // 2500 ms for text. The comparison below stops at the minute and leaves the seconds open.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !clock->text().isEmpty(); }, 2500));
    EXPECT_TRUE(clock->text().startsWith("2001/09/30  14:05:")) << clock->text().toStdString();

    // The size asked for is below the minimum on both sides, so the window must stay at 9500 by
    // 6800 twips or more.
    main->resize(Twips(8000), Twips(6000));
    EXPECT_GE(main->width(), Twips(9500));
    EXPECT_GE(main->height(), Twips(6800));
}

struct AdminCase {
    const char* who;
    QString user;
    bool admin;
    QStringList enabledItems;
};

// GoogleTest finds this function through the parameter's type, so it has to stand in the same
// namespace; it prints a readable case name in place of raw bytes.
void PrintTo(const AdminCase& c, std::ostream* os) {
    *os << c.who;
}

class AdministratorItems : public MainWindowTest, public ::testing::WithParamInterface<AdminCase> {};

// Signing on again replaces the plain user from SetUp before the window is built.
TEST_P(AdministratorItems, AreEnabledAtLoadByAccount) {
    signOn(GetParam().user, GetParam().admin);
    load();
    QStringList on;
    for (const QString& name : kAdminItems) {
        if (enabled(name))
            on.append(name);
    }
    EXPECT_EQ(on, GetParam().enabledItems);
}

// The two administrator cases have the same flag and differ only in the name. ADMIN gets the whole
// list, while CHIEF goes without Security, Compact and Repair.
INSTANTIATE_TEST_SUITE_P(Accounts, AdministratorItems,
                         ::testing::Values(AdminCase{"plain user", "BOB", false, {}},
                                           AdminCase{"member of Admins",
                                                     "CHIEF",
                                                     true,
                                                     {"mnuSetupDefaults", "mnuToolsDictionary", "mnuFileImportMenu"}},
                                           AdminCase{"admin account", "ADMIN", true, kAdminItems}));

struct ClosedCase {
    RightsArea area;
    const char* name;
    QStringList disabled;
};

void PrintTo(const ClosedCase& c, std::ostream* os) {
    *os << c.name << " ffff";
}

class ClosedArea : public MainWindowTest, public ::testing::WithParamInterface<ClosedCase> {};

// The items and buttons that some area's "ffff" disables; admin, so that Program Defaults is enabled first.
const QStringList kRightsControls = {
    "mnuVornaCL",       "mnuVornaDJ",        "mnuVornaICR", "mnuVornaPhvwti", "mnuReportsLog", "mnuReportsCrosstab",
    "mnuReportsWeekly", "mnuReportsMonthly", "mnuToolsQT",  "mnuSetupRT",     "mnuSetupLeave", "mnuSetupDefaults",
    "cmdVorn0",         "cmdVorn1",          "cmdVorn2",    "cmdVorn3",       "cmdVorn4",      "cmdVorn5",
    "cmdVorn6",         "cmdVorn7",          "cmdVorn8"};

TEST_P(ClosedArea, DisablesThatAreasItemsAndButtons) {
    signOn("CHIEF", true);
    setPerm(GetParam().area, "ffff");
    load();
    QStringList off;
    for (const QString& name : kRightsControls) {
        if (!enabled(name))
            off.append(name);
    }
    // Comparing the complete list tests both directions: the area's own controls are off, and
    // those of the other areas are still on.
    EXPECT_EQ(off, GetParam().disabled);
    // An icon is drawn flat exactly when it is disabled, so the two properties must change
    // together.
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(icon(i)->isFlat(), !icon(i)->isEnabled());
}

// Areas may share controls. Both ICR and Enclosure close mnuVornaICR and cmdVorn2, but only ICR
// also closes the four report items, and Intervw alone closes six icons.
INSTANTIATE_TEST_SUITE_P(Areas, ClosedArea,
                         ::testing::Values(ClosedCase{RightsArea::ICR,
                                                      "ICR",
                                                      {"mnuVornaICR", "mnuReportsLog", "mnuReportsCrosstab",
                                                       "mnuReportsWeekly", "mnuReportsMonthly", "cmdVorn2"}},
                                           ClosedCase{RightsArea::Enclosure, "Enclosure", {"mnuVornaICR", "cmdVorn2"}},
                                           ClosedCase{RightsArea::Commlog, "Commlog", {"mnuVornaCL", "cmdVorn0"}},
                                           ClosedCase{RightsArea::Journal, "Journal", {"mnuVornaDJ", "cmdVorn1"}},
                                           ClosedCase{RightsArea::Command, "Command", {"mnuSetupRT"}},
                                           ClosedCase{RightsArea::QTCL, "QTCL", {"mnuToolsQT"}},
                                           ClosedCase{RightsArea::Intervw,
                                                      "Intervw",
                                                      {"mnuVornaPhvwti", "cmdVorn3", "cmdVorn4", "cmdVorn5", "cmdVorn6",
                                                       "cmdVorn7", "cmdVorn8"}},
                                           ClosedCase{RightsArea::Leave, "Leave", {"mnuSetupLeave"}},
                                           ClosedCase{RightsArea::Defaults, "Defaults", {"mnuSetupDefaults"}}));

TEST_F(MainWindowTest, EmptyAndPartialStringsCloseNothing) {
    // One granted letter is enough to keep an area open; only the full "ffff" closes it.
    setPerm(RightsArea::Commlog, "ffft");
    load();
    // The user is no administrator, so mnuSetupDefaults may be off. mnuReportsLog still counts as
    // enabled because the Reports menu, which checks the marks, has not been opened yet.
    for (const QString& name : kRightsControls)
        EXPECT_TRUE(enabled(name) || name == "mnuSetupDefaults") << name.toStdString();
    delete main.data();

    // The empty string deletes the account, so the strings of all areas read empty, not just the
    // one named here.
    setPerm(RightsArea::ICR, ""); // an account the workgroup does not know
    load();
    for (RightsArea area : kRightsAreas)
        EXPECT_EQ(PermString(area), "");
    for (const QString& name : kRightsControls)
        EXPECT_TRUE(enabled(name) || name == "mnuSetupDefaults") << name.toStdString();
}

struct UtilityCase {
    RightsArea area;
    QString perm;
    QString submenu;
    QStringList enabledItems; // of the submenu's items
};

void PrintTo(const UtilityCase& c, std::ostream* os) {
    *os << c.submenu.toStdString() << " " << c.perm.toStdString();
}

class UtilityRights : public MainWindowTest, public ::testing::WithParamInterface<UtilityCase> {};

TEST_P(UtilityRights, EnableTheSubmenuAndItsItemsByLetter) {
    const UtilityCase& c = GetParam();
    setPerm(c.area, c.perm);
    load();
    open("mnuTools");
    QStringList on;
    for (QAction* a : main->findChild<QMenu*>(c.submenu)->actions()) {
        if (a->isEnabled())
            on.append(a->objectName());
    }
    // The submenu itself must be open exactly when at least one of its items is.
    EXPECT_EQ(enabled(c.submenu), !c.enabledItems.isEmpty());
    EXPECT_EQ(on, c.enabledItems);
}

// The letters work differently by area. For ICR, "fttt" enables deletion but "ftft" does not, so
// the third letter counts as well; for Commlog, "ftft" is enough. An empty string closes the
// utilities, although it leaves the items of the VORNA menu open.
INSTANTIATE_TEST_SUITE_P(
    Letters, UtilityRights,
    ::testing::Values(
        UtilityCase{RightsArea::ICR,
                    "tttt",
                    "mnuToolsICR",
                    {"mnuToolsICRExport", "mnuToolsICRImport", "mnuToolsICRdelete", "mnuToolsICRNIBRS"}},
        UtilityCase{
            RightsArea::ICR, "tftt", "mnuToolsICR", {"mnuToolsICRExport", "mnuToolsICRImport", "mnuToolsICRNIBRS"}},
        UtilityCase{RightsArea::ICR, "fttt", "mnuToolsICR", {"mnuToolsICRdelete"}},
        UtilityCase{RightsArea::ICR, "ftft", "mnuToolsICR", {}},
        UtilityCase{RightsArea::ICR, "ffft", "mnuToolsICR", {}}, UtilityCase{RightsArea::ICR, "", "mnuToolsICR", {}},
        UtilityCase{RightsArea::Commlog, "ftft", "mnuToolsCL", {"mnuToolsCLdelete"}},
        UtilityCase{RightsArea::Commlog, "tfft", "mnuToolsCL", {"mnuToolsCLExport", "mnuToolsCLImport"}},
        UtilityCase{
            RightsArea::Journal, "ttft", "mnuToolsDJ", {"mnuToolsDJExport", "mnuToolsDJImport", "mnuToolsDJdelete"}},
        UtilityCase{RightsArea::Journal, "ffff", "mnuToolsDJ", {}}));

// With no groups left, even "ffff" does not close mnuVornaICR, just as with an empty string, while
// the utilities still stay shut.
TEST_F(MainWindowTest, WithoutGroupsInTheWorkgroupTheUtilitiesStayClosed) {
    setPerm(RightsArea::ICR, "ffff");
    for (const QString& group : gCatalog->Groups())
        gCatalog->DeleteGroup(group);
    load();
    open("mnuTools");
    EXPECT_FALSE(enabled("mnuToolsICR"));
    EXPECT_TRUE(enabled("mnuVornaICR"));
}

TEST_F(MainWindowTest, UtilitiesCompactAndImportsOnlyWhileNoChildWindowIsOpen) {
    signOn("ADMIN", true);
    load();
    choose("mnuVornaCL");
    ASSERT_EQ(children().size(), 1);
    // Both menus are opened because the items are spread over them: the import menu is refreshed
    // with File, the others with Tools.
    open("mnuTools");
    open("mnuFile");
    for (const char* name :
         {"mnuToolsCL", "mnuToolsDJ", "mnuToolsICR", "mnuToolsCompact", "mnuToolsRepair", "mnuFileImportMenu"})
        EXPECT_FALSE(enabled(name)) << name;

    children().first()->close();
    // Runs the events that closing has posted, so that the list of children is up to date when it
    // is read.
    QCoreApplication::processEvents();
    ASSERT_TRUE(children().isEmpty());
    open("mnuTools");
    open("mnuFile");
    for (const char* name :
         {"mnuToolsCL", "mnuToolsDJ", "mnuToolsICR", "mnuToolsCompact", "mnuToolsRepair", "mnuFileImportMenu"})
        EXPECT_TRUE(enabled(name)) << name;
}

TEST_F(MainWindowTest, AdminsMemberGetsImportsButNeverCompactOrRepair) {
    signOn("CHIEF", true);
    load();
    // No child window is open here, so what still holds Compact and Repair back is the account,
    // even after the menus have refreshed their items.
    open("mnuTools");
    open("mnuFile");
    EXPECT_FALSE(enabled("mnuToolsCompact"));
    EXPECT_FALSE(enabled("mnuToolsRepair"));
    EXPECT_TRUE(enabled("mnuFileImportMenu"));
}

TEST_F(MainWindowTest, IcrLogFollowsTheMarksEachTimeReportsOpens) {
    load();
    open("mnuReports");
    EXPECT_FALSE(enabled("mnuReportsLog"));
    // Setting a mark tells the window nothing; the item changes only when the menu is opened
    // again.
    gICRMarks[1] = true;
    open("mnuReports");
    EXPECT_TRUE(enabled("mnuReportsLog"));
}

TEST_F(MainWindowTest, IcrUtilitiesCountTheMarks) {
    load();
    open("mnuTools");
    choose("mnuToolsICRExport");
    choose("mnuToolsICRdelete");
    choose("mnuToolsICRNIBRS");
    // With no marks each command leads to a different dialog than with marks: frmUtExR1, frmUtDeR1
    // and frmUtExR3 here, and frmUtExR2, frmUtDeR2 and frmUtExR4 below.
    EXPECT_EQ(gShown, (QStringList{"frmUtExR1", "frmUtDeR1", "frmUtExR3"}));
    EXPECT_EQ(gTotalMarked, 0);

    gShown.clear();
    gICRMarks.assign(10, false);
    // Three of ten marks are set, among them the first and the last. A count that missed either
    // end would give 2 instead of 3.
    gICRMarks[0] = gICRMarks[4] = gICRMarks[9] = true;
    // Puts a text on the message line so that the check at the end can tell that the commands
    // cleared it.
    ShowStatus("old message");
    choose("mnuToolsICRExport");
    choose("mnuToolsICRdelete");
    choose("mnuToolsICRNIBRS");
    EXPECT_EQ(gShown, (QStringList{"frmUtExR2", "frmUtDeR2", "frmUtExR4"}));
    EXPECT_EQ(gTotalMarked, 3);
    EXPECT_TRUE(main->findChild<QLabel*>("panMsg")->text().isEmpty());
}

TEST_F(MainWindowTest, SecurityDialogsRefuseWhileAdminIsSignedOnElsewhere) {
    signOn("ADMIN", true);
    load();
    choose("mnuSecurityUsers");
    EXPECT_EQ(gShown, QStringList{"frmSUser"});

    gShown.clear();
    // The same account is listed twice in different letter case, which counts as a second
    // administrator. With only this session's own line, as above, the dialog opens.
    WriteTextLines(folder->file("qmxusers.txt"), {"admin", "ADMIN"});
    QStringList warnings;
    // One handler is queued for each expected warning. The index is copied, since the handlers run
    // after the loop, and picks the help number that belongs to that dialog.
    for (int i = 0; i < 3; ++i) {
        Modal::next([&, i](QWidget* d) {
            warnings.append(d->windowTitle() + ": " + Modal::text(d, "lblmsg"));
            EXPECT_EQ(static_cast<ProgramDialog*>(d)->helpId(), QList<int>({7310, 7320, 7330}).at(i));
            Modal::click(d, "cmdOK");
        });
    }
    choose("mnuSecurityUsers");
    choose("mnuSecurityGroups");
    choose("mnuSecurityPermissions");
    choose("mnuSecurityPrint");
    EXPECT_EQ(warnings, QStringList(3, "User Warning: V*O*R*N*A is in use by another Admin user."));
    // Printing is the one security command that runs despite the second administrator, so it needs
    // no handler.
    EXPECT_EQ(gShown, QStringList{"frmSPrint"});
}

TEST_F(MainWindowTest, ChildWindowsExistOnceAndComeToTheFront) {
    load();
    choose("mnuVornaCL");
    icon(1)->click();
    // The first window is already open behind the second, so this click must bring it forward
    // without creating another.
    icon(0)->click();
    EXPECT_EQ(gCreated.value("frmCommunication"), 1);
    EXPECT_EQ(children().size(), 2);
    EXPECT_EQ(main->MDIClient()->activeSubWindow()->widget()->objectName(), "frmCommunication");
    EXPECT_TRUE(main->MDIClient()->activeSubWindow()->isMaximized());

    // The roster stays minimised when brought forward; the ICR list is restored.
    icon(3)->click();
    icon(2)->click();
    QMdiSubWindow* roster = nullptr;
    QMdiSubWindow* icr = nullptr;
    // The conditional picks the variable to assign to: roster for frmPerson, icr for frmICR. For
    // the other windows it is the loop variable itself, so that assignment changes nothing.
    for (QMdiSubWindow* sub : children())
        (sub->widget()->objectName() == "frmPerson" ? roster
         : sub->widget()->objectName() == "frmICR"  ? icr
                                                    : sub) = sub;
    roster->showMinimized();
    icr->showMinimized();
    icon(3)->click();
    EXPECT_TRUE(roster->isMinimized());
    icon(2)->click();
    EXPECT_FALSE(icr->isMinimized());
    EXPECT_EQ(main->MDIClient()->activeSubWindow(), icr);

    // A closed ICR list comes back as a new window.
    icr->close();
    QCoreApplication::processEvents();
    choose("mnuVornaICR");
    // The count of 2 shows that closing ended the first window; a hidden one brought back would
    // have left it at 1.
    EXPECT_EQ(gCreated.value("frmICR"), 2);
}

TEST_F(MainWindowTest, WindowsMenuClosesAndHidesBars) {
    load();
    // Close is chosen once with no child open, where it must simply do nothing.
    choose("mnuWindowClose");
    choose("mnuVornaCL");
    choose("mnuVornaDJ");
    // Close acts on the active child, here the desk journal opened last, which leaves the
    // communications log.
    choose("mnuWindowClose");
    QCoreApplication::processEvents();
    ASSERT_EQ(children().size(), 1);
    EXPECT_EQ(children().first()->widget()->objectName(), "frmCommunication");
    choose("mnuVornaICR");
    choose("mnuWindowCloseAll");
    QCoreApplication::processEvents();
    EXPECT_TRUE(children().isEmpty());

    auto* bar = main->findChild<QToolBar*>("panVorn");
    // The item is a switch: its check mark has to follow the bar's visibility both ways.
    choose("mnuWindowIcon");
    EXPECT_FALSE(bar->isVisible());
    EXPECT_FALSE(item("mnuWindowIcon")->isChecked());
    choose("mnuWindowIcon");
    EXPECT_TRUE(bar->isVisible());
    EXPECT_TRUE(item("mnuWindowIcon")->isChecked());
    choose("mnuWindowMessage");
    EXPECT_FALSE(main->findChild<QWidget*>("panConHelp")->isVisible());
}

TEST_F(MainWindowTest, FileMenuListsTheOpenWindows) {
    load();
    choose("mnuVornaCL");
    choose("mnuVornaDJ");
    open("mnuFile");
    QStringList texts;
    for (QAction* a : main->findChild<QMenu*>("mnuFile")->actions())
        texts.append(a->text());
    // Starting two places after Exit skips that item and the entry behind it. The windows are
    // numbered in the order they were opened.
    EXPECT_EQ(texts.mid(texts.indexOf("E&xit") + 2), (QStringList{"&1 Communications Log", "&2 Desk Journal"}));
}

TEST_F(MainWindowTest, DefaultsItemsSetTheModeAndOpenOneWindow) {
    signOn("ADMIN", true);
    load();
    choose("mnuProDefault");
    EXPECT_EQ(gSystemMode, -1);
    choose("CLDJDefault");
    EXPECT_EQ(gSystemMode, 0);
    // The second item finds the window already open, so only gSystemMode changes and the count
    // stays at 1.
    EXPECT_EQ(gCreated.value("frmSystem"), 1);
}

TEST_F(MainWindowTest, LoadClearsTheLockFilesOnlyWhenAloneAndExitSignsTheUserOff) {
    WriteTextLines(folder->file("icrlock.txt"), {"1  from ANN"});
    // The user's name stands in the list twice. Exit takes out one line, the first, so the second
    // stays for another session under the same name.
    WriteTextLines(folder->file("qmxusers.txt"), {"bob", "ann", "bob"});
    {
        PresenceLock other;
        ASSERT_TRUE(other.join(gAppPath));
        load();
        EXPECT_EQ(ReadTextLines(folder->file("icrlock.txt")), QStringList{"1  from ANN"});
        choose("mnuFileExit");
        QCoreApplication::processEvents();
        // The guarded pointer has become null, so Exit destroyed the window and did not just hide
        // it.
        EXPECT_TRUE(main.isNull());
        EXPECT_EQ(ReadTextLines(folder->file("qmxusers.txt")), (QStringList{"ann", "bob"}));
    }
    // The other presence lock ended with the block, so this load runs alone: it empties the lock
    // file and leaves one line for this user.
    load();
    EXPECT_EQ(ReadTextLines(folder->file("icrlock.txt")), QStringList());
    EXPECT_EQ(ReadTextLines(folder->file("qmxusers.txt")), QStringList{"BOB"});
}

// Help windows are searched among the top-level widgets, not inside the MDI area. Only a visible
// one counts, so null means closed or hidden as well as never opened.
QTextBrowser* HelpWindow(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == name && w->isVisible())
            return qobject_cast<QTextBrowser*>(w);
    }
    return nullptr;
}

TEST_F(MainWindowTest, HelpShowsTheTopicOfTheLastWindowThatAskedAndHowToUseHelp) {
    load();
    SetHelpID(4410);
    choose("mnuHelpContents");
    QTextBrowser* help = HelpWindow("frmHelp");
    ASSERT_NE(help, nullptr);
    EXPECT_GT(help->verticalScrollBar()->value(), 0); // the topic stands far down the page
    const QString pages = ReadTextLines(ProgramFile("TRELKANO.HLP")).join("");
    // Each topic number needs an anchor of that name in the page, or help could not jump to it.
    // The three starting with 73 are those that the security warnings carry.
    for (int id : {1000, 4410, 7310, 7320, 7330})
        EXPECT_TRUE(pages.contains(QString("name=\"%1\"").arg(id))) << id;
    delete help;
    // The topic number outlives this test, so it is set back before the next one asks for help.
    SetHelpID(1000);

    choose("mnuHelpHelp");
    ASSERT_NE(HelpWindow("frmHelpOnHelp"), nullptr);
    delete HelpWindow("frmHelpOnHelp");
    // With its file gone the command must open no window, which also shows that the page is looked
    // for again at each call.
    QFile::remove(ProgramFile("winhlp32.hlp"));
    choose("mnuHelpHelp");
    EXPECT_EQ(HelpWindow("frmHelpOnHelp"), nullptr);
}

TEST_F(MainWindowTest, ClosingTheMainWindowClosesHelpAndEndsTheEventLoop) {
    load();
    QTest::keyClick(main, Qt::Key_F1);
    ASSERT_NE(HelpWindow("frmHelp"), nullptr);
    // The close is put off until the event loop runs, since a close before exec() could not end
    // it. If the loop never ends, the second timer stops it after 30 seconds with code 1, and the
    // test fails instead of hanging.
    QTimer::singleShot(0, main, [this] { main->close(); });
    QTimer::singleShot(30000, [] { QCoreApplication::exit(1); });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_EQ(HelpWindow("frmHelp"), nullptr);
}

TEST_F(MainWindowTest, HelpAskedForInADialogScrollsWhileTheDialogIsOpen) {
    load();
    // Both start at -1, so the final comparison fails if the handler never gets as far as
    // scrolling.
    int before = -1, after = -1;
    Modal::next([&](QWidget* d) {
        QTest::keyClick(d, Qt::Key_F1);
        QTextBrowser* help = HelpWindow("frmHelp");
        ASSERT_NE(help, nullptr);
        // Scrolls to the top first, so that Page Down has room to move whatever topic the window
        // opened at.
        help->verticalScrollBar()->setValue(0);
        before = help->verticalScrollBar()->value();
        // Through the window system, as the user's keys come, where a blocked window gets none.
        QTest::keyClick(help->windowHandle(), Qt::Key_PageDown);
        after = help->verticalScrollBar()->value();
        Modal::click(d, "cmdOK");
    });
    frmMsgBox box;
    // Display returns only when the handler has pressed the button, so both scroll positions are
    // set by the time they are compared.
    box.Display("Done.", "Help", 1000, false, false, false, false);
    EXPECT_GT(after, before);
}

} // namespace
