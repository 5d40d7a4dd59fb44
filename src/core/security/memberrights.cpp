/*
 * Hands the copying of rights to gCatalog over the tables that DefinedTables gives, each call run
 * through Guarded under its own routine name.
 */
#include "core/security/memberrights.h"
#include "core/data/definedtables.h"
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/security/workgroup.h"

bool SetPermissionUserGroup(const QString& group, const QString& user, bool replace) {
    return Guarded("DBU - SetPermissionUserGroup",
                   [&] { gCatalog->CopyGroupPermissions(group, user, DefinedTables(), replace); });
}

bool SetPermissionUser(const QString& user, bool resetFirst) {
    // Lower-cased before the comparison, so "Admin" returns true here too without any merge.
    const QString name = user.toLower();
    if (name == "admin")
        return true;
    return Guarded("DBU - SetPermissionUser",
                   [&] { gCatalog->MergeGroupPermissions(name, DefinedTables(), resetFirst); });
}
