/*
 * Writes the administrators' rights for Admins and then for Admin in one guarded pass, so an error
 * at the group leaves the account unwritten.
 */
#include "core/security/adminsgroup.h"
#include "core/data/definedtables.h"
#include "core/data/errorreport.h"
#include "core/security/workgroup.h"

// Ties the number in the header to the Rights flags: changing either alone stops the build.
static_assert(kAdministratorRights == (Rights::Read | Rights::Update | Rights::Insert | Rights::Delete |
                                       Rights::Create | Rights::ReadDesign | Rights::WriteDesign | Rights::WriteOwner));

void AssignAdminsGroup1(Workgroup& catalog) {
    try {
        catalog.SetPermissions("Admins", DefinedTables(), kAdministratorRights);
        catalog.SetPermissions("Admin", DefinedTables(), kAdministratorRights);
    } catch (...) {
        ReportError("modStart - AssignAdminsGroup1");
    }
}
