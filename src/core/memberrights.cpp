/*
 * Carries rights from groups to user accounts over the defined tables through gCatalog, and turns
 * an error into a report and the result false.
 */
#include "core/memberrights.h"
#include "core/definedtables.h"
#include "core/errorreport.h"
#include "core/general.h"
#include "core/workgroup.h"

bool SetPermissionUserGroup(const QString& group, const QString& user, bool replace) {
    return Guarded("DBU - SetPermissionUserGroup",
                   [&] { gCatalog->CopyGroupPermissions(group, user, DefinedTables(), replace); });
}

bool SetPermissionUser(const QString& user, bool resetFirst) {
    const QString name = user.toLower();
    // The account admin is left untouched, which counts as success.
    if (name == "admin")
        return true;
    return Guarded("DBU - SetPermissionUser", [&] {
        HourglassOn();
        gCatalog->MergeGroupPermissions(name, DefinedTables(), resetFirst);
        HourglassOff();
    });
}
