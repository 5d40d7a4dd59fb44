/*
 * Sets the administrators' rights on the defined tables, first for Admins and then for Admin.
 */
#include "core/adminsgroup.h"
#include "core/definedtables.h"
#include "core/errorreport.h"
#include "core/workgroup.h"

// Stops the build when the constant and this set of flags differ.
static_assert(kAdministratorRights == (Rights::Read | Rights::Update | Rights::Insert | Rights::Delete |
                                       Rights::Create | Rights::ReadDesign | Rights::WriteDesign | Rights::WriteOwner));

void AssignAdminsGroup1(Workgroup& catalog) {
    try {
        catalog.SetPermissions("Admins", DefinedTables(), kAdministratorRights);
        catalog.SetPermissions("Admin", DefinedTables(), kAdministratorRights);
    } catch (...) {
        // A failure in the first call skips the second; it is reported and does not reach the
        // caller.
        ReportError("modStart - AssignAdminsGroup1");
    }
}
