#pragma once
#include <QString>
#include <QStringList>

// The default rights of the standard groups, written once after the database was rebuilt: on a
// new database for the groups Users, Dispatch, Officers and Pass&ID, after an upgrade for Users
// alone; then copied into the member accounts. Each routine reports its own errors.

// The rights value of an initial permission string: four characters "1" (grant) or "0" in the
// order read, update, insert, delete; any other character grants nothing.
quint32 InitialPermissionRights(const QString& sPerm);

// Sets the group's rights on the tables to the value of sPerm. A group that the workgroup lacks is
// skipped without a message; false after any other error, which is reported.
bool AssignIniPermission(const QString& sGrpName, const QStringList& tables, const QString& sPerm);

// The defaults of a new database for all four groups, then the rights of every group added into
// its member accounts but admin. True when every step and copy succeeded.
bool SetInitialPermisson();
// The defaults of the group Users after an upgrade, then added into its members but admin.
bool SetInitialPermissonForUsersGroup();

// Run by the main window's load: when the signed-on user is an administrator and the version file
// still carries the marker of a rebuild (gNewDatabase, else gNewUsers), writes that rebuild's
// defaults and, when all succeeded, drops the marker. Otherwise the marker stays for the next
// administrator's log-in. Throws when the version file cannot be rewritten.
void ApplyFirstRunRights();
