#pragma once
#include <QString>

// The copying of group rights into the own rights of member accounts on the 40 tables of the
// database definition, through the signed-on workgroup (gCatalog). A user's menus and buttons
// follow only its own rights, so every change of a group's rights or of a membership is copied so.
// Each routine reports its own error and then returns false; a failed copy changes no table.

// Copies the group's rights into the user's own rights: with `replace` they become the group's,
// otherwise the group's are added to the user's.
bool SetPermissionUserGroup(const QString& group, const QString& user, bool replace);

// Adds the rights of every group the user belongs to to its own rights. With `resetFirst` (after
// the user left a group, or one of its groups was deleted) its own rights are cleared first, so
// that no right remains that only the former group gave. Does nothing for the account admin,
// whose rights are the administrators'.
bool SetPermissionUser(const QString& user, bool resetFirst = false);
