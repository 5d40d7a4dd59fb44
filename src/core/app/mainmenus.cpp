/*
 * Keeps the whole menu bar as one flat table and turns it into Qt menus in a single pass. Nesting
 * is not stored as a tree: it follows from each entry's level and from the level of the entry
 * after it. The actions built here do nothing by themselves. Each chosen item is handed to the
 * caller's function together with its table entry, so the table also carries what that function
 * needs to act on it.
 */
#include "core/app/mainmenus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

// The table is built on the first call and lives until the program ends. Later calls return the
// same vector, so references to its entries stay valid, which the handlers connected in
// BuildMainMenus depend on.
const std::vector<MenuItem>& MainMenuTree() {
    using A = MenuAct;
    // Order matters here. The first entry must have level 0, and a level may rise by only one from
    // an entry to the next, though it may drop by more. For example, mnuFileImportMenu (1) is
    // followed by mnuFileImport (2) and so becomes a submenu; mnuFileSep1 (1) ends it and goes
    // back into the File menu. An entry can be enabled under a disabled submenu, as
    // mnuSecurityUsers is under mnuSecurity: it cannot be reached until the submenu itself is
    // enabled.
    static const std::vector<MenuItem> tree = {
        {0, "mnuFile", "&File", true},
        {1, "mnuFileImportMenu", "&Import...", false},
        {2, "mnuFileImport", "Import from VORNA for DOS", true, A::Routine, "mnuFileImport_Click"},
        {2, "mnuFileImportFor1xx", "Import from VORNA for Windows 1.xx", true, A::Routine, "mnuFileImportFor1xx_Click"},
        {1, "mnuFileSep1", "-", true},
        {1, "mnuFilePrintSetup", "&Print Setup...", true, A::Routine, "mnuFilePrintSetup_Click"},
        {1, "mnuFileSep2", "-", true},
        {1, "mnuFileExit", "E&xit", true, A::Own},

        {0, "mnuVorna", "&VORNA", true},
        {1, "mnuVornaCL", "&CommLog...", true, A::Window, "frmCommunication"},
        {1, "mnuVornaDJ", "Desk&Journal...", true, A::Window, "frmDesk"},
        {1, "mnuVornaICR", "&ICRs...", true, A::ICRList, "frmICR"},
        {1, "mnuVornaPhvwti", "&Personnel", true},
        {2, "mnuVornaPhvwtiP", "&Personnel Roster...", true, A::Window, "frmPerson"},
        {2, "mnuVornaPhvwtiH", "&Housing Lists...", true, A::Window, "frmHousing"},
        {2, "mnuVornaPhvwtiV", "&Vehicle Ownership...", true, A::Window, "frmVehicle"},
        {2, "mnuVornaPhvwtiW", "&Weapons Registration...", true, A::Window, "frmWeapon"},
        {2, "mnuVornaPhvwtiT", "&Traffic Citations...", true, A::Window, "frmTraffic"},
        {2, "mnuVornaPhvwtiI", "Field &Interviews...", true, A::Window, "frmInterview"},

        {0, "mnuReports", "&Reports", true},
        {1, "mnuReportsLog", "ICR &Log...", true, A::Window, "frmICRLog"},
        {1, "mnuReportsCrosstab", "&Crosstab Report...", true, A::Window, "frmCrosstab"},
        {1, "mnuReportsWeekly", "&Weekly ICR Summary...", true, A::Window, "frmWeekICR"},
        {1, "mnuReportsMonthly", "&Monthly ICR Summary...", true, A::Window, "frmMonthICR"},
        {1, "mnuReportRan", "&Randomizer...", true, A::Window, "frmRandomizer"},

        {0, "mnuTools", "&Tools", true},
        {1, "mnuToolsDictionary", "&Dictionary...", false, A::Window, "frmDictionary"},
        {1, "mnuToolsQT", "&QuickText", true},
        {2, "mnuToolsQTCL", "&CommLog", true, A::Window, "frmClqtext"},
        {2, "mnuToolsQTDJ", "&Desk Journal", true, A::Window, "frmDjqtext"},
        {2, "mnuToolsQTICR", "&ICR", true, A::Window, "frmICRqtext"},
        {2, "mnuToolsSW", "&Statements and Waivers", true, A::Window, "frmStatement"},
        {1, "mnuToolsSep2", "-", true},
        {1, "mnuToolsCL", "&CommLog Utilities", false},
        {2, "mnuToolsCLExport", "&Export...", false, A::LogUtility, "frmUtExCL"},
        {2, "mnuToolsCLImport", "&Import...", false, A::Routine, "mnuToolsCLImport_Click"},
        {2, "mnuToolsCLdelete", "&Delete...", false, A::LogUtility, "frmUtDeCL"},
        {1, "mnuToolsDJ", "Desk &Journal Utilities", false},
        {2, "mnuToolsDJExport", "&Export...", false, A::LogUtility, "frmUtExDJ"},
        {2, "mnuToolsDJImport", "&Import...", false, A::Routine, "mnuToolsDJImport_Click"},
        {2, "mnuToolsDJdelete", "&Delete...", false, A::LogUtility, "frmUtDeDJ"},
        {1, "mnuToolsICR", "&ICR Utilities", false},
        {2, "mnuToolsICRExport", "&Export...", false, A::CountedICR, "frmUtExR2", "frmUtExR1"},
        {2, "mnuToolsICRImport", "&Import...", false, A::Routine, "mnuToolsICRImport_Click"},
        {2, "mnuToolsICRdelete", "&Delete...", false, A::CountedICR, "frmUtDeR2", "frmUtDeR1"},
        {2, "mnuToolsICRNIBRS", "&NIBRS...", false, A::CountedICR, "frmUtExR4", "frmUtExR3"},
        {1, "mnuToolsCompact", "Com&pact Database", false, A::Routine, "mnuToolsCompact_Click"},
        {1, "mnuToolsRepair", "&Repair Database", false, A::Routine, "mnuToolsRepair_Click"},

        {0, "mnuSetup", "&Configure", true},
        {1, "mnuSetupRT", "&Reference Tables", true},
        {2, "mnuSetupRTNCIS", "&Crime Codes/Descriptions...", true, A::Window, "frmNCIS"},
        {2, "mnuSetupRTLocations", "&Location Codes...", true, A::Window, "frmLocation"},
        {2, "mnuSetupRTStatus", "&Status Codes...", true, A::Window, "frmStatus"},
        {2, "mnuSetupRTOfficers", "&Officer List...", true, A::Window, "frmOfficer"},
        {2, "mnuSetupRTCommands", "Commands/&UICs...", true, A::Window, "frmCommand"},
        {1, "mnuSetupLeave", "&Leave List...", true, A::Window, "frmLeave"},
        {1, "mnuSetupSep1", "-", true},
        {1, "mnuSecurity", "&Security", false},
        {2, "mnuSecurityPermissions", "&Permissions", true, A::Security, "frmSPermission", nullptr, 7330},
        {2, "mnuSecurityUsers", "&Users", true, A::Security, "frmSUser", nullptr, 7310},
        {2, "mnuSecurityGroups", "&Groups", true, A::Security, "frmSGroup", nullptr, 7320},
        {2, "mnuSecurityPrint", "P&rint Security", true, A::Dialog, "frmSPrint"},
        {1, "mnuPassword", "Change &Password", true, A::Dialog, "frmSPassword"},
        {1, "mnuSetupDefaults", "Program &Defaults", false},
        {2, "mnuProDefault", "&Site Data and Report Routing", true, A::Defaults, "frmSystem", nullptr, -1},
        {2, "CLDJDefault", "&CommLog and Desk Journal Defaults", true, A::Defaults, "frmSystem", nullptr, 0},

        {0, "mnuWindow", "&Windows", true},
        {1, "mnuWindowCascade", "&Cascade", true, A::Own, nullptr, nullptr, 0, "Shift+F5"},
        {1, "mnuWindowHorizontal", "Tile &Horizontally", true, A::Own, nullptr, nullptr, 0, "Shift+F4"},
        {1, "mnuWindowVertical", "Tile &Vertically", true, A::Own, nullptr, nullptr, 0, "Shift+F6"},
        {1, "mnuWindowArrange", "Arrange &Icons", true, A::Own},
        {1, "mnuWindowClose", "Cl&ose", true, A::Own},
        {1, "mnuWindowCloseAll", "Close &All", true, A::Own},
        {1, "mnuWindowSep1", "-", true},
        {1, "mnuWindowIcon", "&Show Icon Bar", true, A::Own, nullptr, nullptr, 0, nullptr, true},
        {1, "mnuWindowMessage", "Show &Message Line", true, A::Own, nullptr, nullptr, 0, nullptr, true},

        {0, "mnuHelp", "&Help", true},
        {1, "mnuHelpContents", "&Contents", true, A::Own},
        {1, "mnuHelpHelp", "&Help on Help", true, A::Own},
        {1, "mnuHelpSep1", "-", true},
        {1, "mnuHelpAbout", "&About VORNA", true, A::Own},
    };
    return tree;
}

// Walks the table once, front to back. A parent always comes before its entries, so the menu an
// entry belongs to already exists when the entry is reached.
void BuildMainMenus(QMenuBar* bar, const std::function<void(const MenuItem&)>& chosen) {
    const std::vector<MenuItem>& tree = MainMenuTree();
    // Holds the latest menu opened at each level, indexed by level. An entry of level n goes into
    // menus[n - 1]. A slot left over from an earlier branch does no harm, because a new parent
    // overwrites it before its own entries are added.
    QMenu* menus[3] = {};
    for (size_t i = 0; i < tree.size(); ++i) {
        const MenuItem& item = tree[i];
        // Looks one entry ahead, with the size test guarding the last entry, which is therefore
        // never a menu. A level 0 entry must have entries below it: without them it would fall to
        // the branches below and index menus[-1].
        const bool isMenu = i + 1 < tree.size() && tree[i + 1].level > item.level;
        QAction* action = nullptr;
        if (isMenu) {
            QMenu* menu = item.level == 0 ? bar->addMenu(item.caption) : menus[item.level - 1]->addMenu(item.caption);
            menu->setObjectName(item.name);
            menus[item.level] = menu;
            // The action that stands for the submenu in its parent. Taking it here lets the shared
            // lines at the end of the loop name and enable a submenu like an ordinary item;
            // disabling this action keeps the submenu from opening.
            action = menu->menuAction();
        } else if (QLatin1String(item.caption) == QLatin1String("-")) {
            action = menus[item.level - 1]->addSeparator();
        } else {
            action = menus[item.level - 1]->addAction(item.caption);
            if (item.shortcut)
                action->setShortcut(QKeySequence(item.shortcut));
            // The check mark is set before the handler is connected, and setChecked does not emit
            // triggered in any case, so building the menus never runs chosen. When the user picks
            // such an item, Qt flips the mark first, and chosen then runs with the new state
            // already in place.
            if (item.checked) {
                action->setCheckable(true);
                action->setChecked(true);
            }
            // The entry is captured by reference, which is sound because the table is static. The
            // function is captured by copy, since the caller's object may be gone by the time an
            // item is chosen. With the bar as context, the connection ends when the bar is
            // destroyed. Submenus and separators are not connected.
            QObject::connect(action, &QAction::triggered, bar, [&item, chosen] { chosen(item); });
        }
        // Separators get their name and state here too, so they can be found and switched by name
        // like other items.
        action->setObjectName(item.name);
        action->setEnabled(item.enabled);
    }
}
