#pragma once
#include "core/security/rights.h"

#include <vector>

// What the rights strings do to the main window's menu items, submenus and icon-bar buttons, named
// by their object names.

// A control disabled when its area's string is "ffff".
struct ClosedByArea {
    RightsArea area;
    const char* control;
};
const std::vector<ClosedByArea>& ClosedByAreas();

// An item of a utility submenu, enabled when its rule holds for the area's string. The submenu is
// enabled with its first allowed item, and from then on the Tools menu may open it again.
struct UtilityItem {
    RightsArea area;
    const char* submenu;
    const char* item;
    bool (*allows)(const QString& perm);
};
const std::vector<UtilityItem>& UtilityItems();
