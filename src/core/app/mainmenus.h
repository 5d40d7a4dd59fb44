#pragma once
#include <QString>
#include <functional>
#include <vector>

class QMenuBar;

// What a menu item of the main window does when it is chosen.
enum class MenuAct {
    None,       // a menu title, a submenu or a separator
    Window,     // brings the child window `target` to the front, loading it when needed
    ICRList,    // the same for the ICR list, found by its caption
    Dialog,     // shows the modal dialog `target`
    LogUtility, // clears the message line and shows the modal dialog `target`
    CountedICR, // counts the marked ICRs; shows `target` when some are marked, else `notice`
    Security,   // refuses while the admin account is signed on elsewhere, else shows the dialog `target`
    Routine,    // runs the routine `target` of another area
    Defaults,   // the System Defaults window `target` in the mode `value`
    Own,        // a handler of the main window itself
};

// One entry of the menu tree, in menu order. An entry followed by entries of a deeper level is a
// submenu. Items of the main window are found by these names as object names (a submenu's QMenu
// and its QAction both carry the name).
struct MenuItem {
    int level; // 0 menu title, 1 entry of a title, 2 entry of a submenu
    const char* name;
    const char* caption; // "-" for a separator
    bool enabled;        // the state before the main window loads
    MenuAct act = MenuAct::None;
    const char* target = nullptr;
    const char* notice = nullptr;
    int value = 0; // help id of a security item; mode of a defaults item
    const char* shortcut = nullptr;
    bool checked = false; // a check mark, set at start
};

const std::vector<MenuItem>& MainMenuTree();

// Builds the menu tree into the bar; chosen runs when an item is chosen.
void BuildMainMenus(QMenuBar* bar, const std::function<void(const MenuItem&)>& chosen);
