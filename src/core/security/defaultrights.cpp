/*
 * Writes the default rights of the standard groups and hands them on to their members.
 * ApplyFirstRunRights picks the full set or the Users set from the global flags; each set runs its
 * steps on the groups first and copies into the members afterwards, so that the members receive
 * the new rights. A failed step or copy does not stop the rest, but it makes the result false, and
 * the flags and the version marker then stay for another try.
 */
#include "core/security/defaultrights.h"
#include "core/data/apperror.h"
#include "core/data/definedtables.h"
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/data/state.h"
#include "core/data/versionfile.h"
#include "core/security/memberrights.h"
#include "core/security/workgroup.h"

#include <vector>

namespace {

struct DefaultStep {
    const char* group;
    QStringList tables; // empty: every defined table
    const char* perm;
};

// The steps are applied in this order; the first two alone after an upgrade.
const std::vector<DefaultStep>& DefaultSteps() {
    // The first step clears the group Users on every defined table and the second gives reading
    // back on the listed ones; in the reverse order the clearing would take that reading away
    // again.
    static const std::vector<DefaultStep> steps = {
        {"Users", {}, "0000"},
        {"Users",
         {"DEFAULTS",
          "TblTypeActivity",
          "TblTypeBias",
          "TblTypeCircumstance",
          "TblTypeCircumstanceExtra",
          "TblTypeColor",
          "TblTypeDrug",
          "TblTypeLocation",
          "TblTypeLoss",
          "TblTypeMake",
          "TblTypePeople",
          "TblTypeProperty",
          "TblTypeRelationship",
          "TblTypeUnit",
          "TblTypeVictim",
          "TblTypeWeapon",
          "QTCL",
          "QUICKTXT",
          "COMMAND",
          "LOCATION",
          "OFFICER",
          "STATUS",
          "TblTypeCrime"},
         "1000"},
        {"Dispatch", {"Commlog", "Journal"}, "1111"},
        {"Dispatch", {"TblPERSONNEL", "TblVehicle", "WEAPONS", "TRAFFIC", "INTERVW"}, "1000"},
        {"Officers",
         {"TblOffense", "TblEnclosure", "TblPeople", "TblPeopleArrest", "TblPeopleDescription", "TblPeopleOffense",
          "TblProperty"},
         "1111"},
        {"Officers", {"TblICR", "TblReview"}, "1110"},
        {"Pass&ID", {"TblPERSONNEL", "TblVehicle", "WEAPONS", "TRAFFIC", "INTERVW"}, "1111"},
    };
    return steps;
}
// Has to equal the number of leading steps for Users in the list above, since an upgrade applies
// just that many.
constexpr int kUsersSteps = 2;

// Applies the first steps; a failed step is reported and the next one follows. False when any failed.
bool ApplySteps(int count) {
    const auto& steps = DefaultSteps();
    bool ok = true;
    for (int i = 0; i < count; ++i) {
        const DefaultStep& step = steps[i];
        // The call stands before "&& ok" so that it runs even after an earlier failure; the other
        // way round, the first failure would skip the remaining steps.
        ok = AssignIniPermission(step.group, step.tables.isEmpty() ? DefinedTables() : step.tables, step.perm) && ok;
    }
    return ok;
}

// Adds the rights of each listed group into its members, the account admin left out; a failed copy
// is reported and the next member follows. False when any failed.
bool CopyIntoMembers(const QStringList& groups) {
    bool ok = true;
    for (const QString& group : groups) {
        // An error in reading the members is not caught here: it ends the whole pass and reaches
        // the caller's Guarded.
        for (const QString& member : gCatalog->MembersOfGroup(group)) {
            if (member.toLower() != "admin")
                ok = SetPermissionUserGroup(group, member, false) && ok;
        }
    }
    return ok;
}

} // namespace

// "1110" sets the bits for read, update and insert and leaves delete out. A string shorter than
// four characters yields empty text at the missing places, which grants nothing.
quint32 InitialPermissionRights(const QString& sPerm) {
    const quint32 bits[] = {Rights::Read, Rights::Update, Rights::Insert, Rights::Delete};
    quint32 rights = 0;
    for (int i = 0; i < 4; ++i) {
        if (sPerm.mid(i, 1) == "1")
            rights |= bits[i];
    }
    return rights;
}

bool AssignIniPermission(const QString& sGrpName, const QStringList& tables, const QString& sPerm) {
    try {
        gCatalog->SetPermissions(sGrpName, tables, InitialPermissionRights(sPerm));
    } catch (const AppError& e) {
        // This number stands for a group that the workgroup lacks: nothing needs to be set, so the
        // step counts as done.
        if (e.number() == 3030)
            return true;
        ReportError("MDIMain - AssignIniPermission");
        return false;
    } catch (...) {
        ReportError("MDIMain - AssignIniPermission");
        return false;
    }
    return true;
}

bool SetInitialPermisson() {
    // Stays false when something throws before the results are in, so the result of Guarded need
    // not be looked at.
    bool ok = false;
    Guarded("MDIMain - SetInitialPermisson", [&] {
        ok = ApplySteps(int(DefaultSteps().size()));
        ok = CopyIntoMembers(gCatalog->Groups()) && ok;
    });
    return ok;
}

bool SetInitialPermissonForUsersGroup() {
    bool ok = false;
    Guarded("MDIMain - SetInitialPermissonForUsersGroup", [&] {
        ok = ApplySteps(kUsersSteps);
        ok = CopyIntoMembers({"Users"}) && ok;
    });
    return ok;
}

void ApplyFirstRunRights() {
    if (!gIsAdmin || (!gNewDatabase && !gNewUsers))
        return;
    // The full set wins when both flags are set; it contains the steps for Users as well.
    const bool done = gNewDatabase ? SetInitialPermisson() : SetInitialPermissonForUsersGroup();
    if (!done)
        return;
    // The marker goes before the flags: if the version file cannot be rewritten, the exception
    // leaves both flags set.
    DropVersionMarker();
    gNewDatabase = gNewUsers = false;
}
