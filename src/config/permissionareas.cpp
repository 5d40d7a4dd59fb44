/*
 * Holds the rules of the group permission grid as tables and looks them up. PermissionAreas gives
 * the database tables behind each row, RightsBit turns a box into its rights flag, and BoxRule
 * finds what else changes when a box is ticked or cleared. The rules name rows by number, so they
 * depend on the order of the grid's rows.
 */
#include "config/permissionareas.h"
#include "core/security/workgroup.h"

#include <QList>

const std::array<PermissionArea, kPermissionRows>& PermissionAreas() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::array<PermissionArea, kPermissionRows> areas = {{
        {"CommLog", {"COMMLOG"}, "COMMLOG"},
        {"Desk Journal", {"JOURNAL"}, "JOURNAL"},
        {"IR Data/Details",
         {"tblOffense", "tblEnclosure", "tblPeople", "tblPeopleArrest", "tblPeopleDescription", "tblPeopleOffense",
          "tblProperty"},
         "tblOffense"},
        {"IR Administrative", {"tblICR", "tblReview"}, "tblICR"},
        {"Pass & ID", {"tblPERSONNEL", "tblVEHICLE", "WEAPONS", "TRAFFIC", "INTERVW"}, "tblPERSONNEL"},
        {"QuickText", {"QTCL", "QUICKTXT"}, "QTCL"},
        {"Leave List", {"LEAVE"}, "LEAVE"},
        {"Reference Tables", {"COMMAND", "LOCATION", "OFFICER", "STATUS", "tblTypeCrime"}, "COMMAND"},
    }};
    return areas;
}

quint32 RightsBit(RightsBox box) {
    switch (box) {
    case RightsBox::View:
        return Rights::Read;
    case RightsBox::Edit:
        return Rights::Update;
    case RightsBox::Add:
        return Rights::Insert;
    case RightsBox::Delete:
        // Delete shares the final return, which also gives every path out of the function a value.
        break;
    }
    return Rights::Delete;
}

namespace {

// Marks a change in the row that was asked about; BoxRule puts the real row number in its place.
constexpr int kSameRow = -1;

// The rule of a box: the rows it holds for (none: every row not named by an earlier rule of the
// same box), and the changes when it becomes ticked and when it becomes clear.
struct AreaRule {
    RightsBox box;
    QList<int> rows;
    QList<BoxChange> ticked, cleared;
};

using B = RightsBox;
// The order counts, because BoxRule takes the first match: a rule without rows must stand after
// the rules with rows for the same box. Ticking Edit in row 3 ticks View in rows 3 and 4; in row 5
// it reaches the general rule and ticks View in row 5 alone.
const QList<AreaRule> kRules = {
    {B::View,
     {2},
     {{B::View, 3, true}},
     {{B::Add, 2, false},
      {B::Delete, 2, false},
      {B::Edit, 2, false},
      {B::View, 3, false},
      {B::Add, 3, false},
      {B::Delete, 3, false},
      {B::Edit, 3, false}}},
    {B::View,
     {3},
     {{B::View, 2, true}},
     {{B::Add, 3, false},
      {B::Delete, 3, false},
      {B::Edit, 3, false},
      {B::View, 2, false},
      {B::Add, 2, false},
      {B::Delete, 2, false},
      {B::Edit, 2, false}}},
    {B::View, {4}, {}, {{B::Add, 4, false}, {B::Delete, 4, false}, {B::Edit, 4, false}, {B::Edit, 3, false}}},
    {B::View, {}, {}, {{B::Add, kSameRow, false}, {B::Delete, kSameRow, false}, {B::Edit, kSameRow, false}}},
    {B::Edit, {2}, {{B::View, 2, true}, {B::Edit, 3, true}}, {{B::Add, 2, false}}},
    {B::Edit, {3}, {{B::View, 3, true}, {B::View, 4, true}}, {{B::Add, 3, false}, {B::Edit, 2, false}}},
    {B::Edit, {}, {{B::View, kSameRow, true}}, {}},
    {B::Add, {2, 3, 4}, {{B::View, kSameRow, true}, {B::Edit, kSameRow, true}}, {}},
    {B::Add, {}, {{B::View, kSameRow, true}}, {}},
    {B::Delete, {3}, {{B::View, 3, true}, {B::Delete, 2, true}}, {}},
    {B::Delete, {}, {{B::View, kSameRow, true}}, {}},
};

} // namespace

QList<BoxChange> BoxRule(RightsBox box, int row, bool ticked) {
    for (const AreaRule& rule : kRules) {
        if (rule.box != box || (!rule.rows.isEmpty() && !rule.rows.contains(row)))
            continue;
        // A copy, so that filling in the row leaves the shared rule as it was. An empty list means
        // that nothing follows.
        QList<BoxChange> changes = ticked ? rule.ticked : rule.cleared;
        for (BoxChange& change : changes) {
            if (change.row == kSameRow)
                change.row = row;
        }
        return changes;
    }
    // The four boxes each have a rule without rows, so only a value outside the enum comes here.
    return {};
}
