#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>

// The rows of the group permission grid: each area is a fixed set of tables that always receive
// the same rights, shown by the rights on one of them.
struct PermissionArea {
    QString caption;
    QStringList tables; // written by Assign, in this order
    QString readTable;  // read to show the row
};
inline constexpr int kPermissionRows = 8;
const std::array<PermissionArea, kPermissionRows>& PermissionAreas();

// The four boxes of a row, in the order of the grid's columns.
enum class RightsBox { View, Edit, Add, Delete };
inline constexpr RightsBox kRightsBoxes[] = {RightsBox::View, RightsBox::Edit, RightsBox::Add, RightsBox::Delete};
quint32 RightsBit(RightsBox box);

// A box set to a value by the rule of another box.
struct BoxChange {
    RightsBox box;
    int row;
    bool ticked;
};
// What follows when a box of the row became ticked or clear, in order; each change applies its own
// rule at once, before the next one.
QList<BoxChange> BoxRule(RightsBox box, int row, bool ticked);
