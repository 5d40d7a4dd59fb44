/*
 * Turns the rights bits of the workgroup into the letter strings that the program tests.
 * ReadRightsStrings walks the areas, AreaTable names the table for each, and CheckPermission
 * leaves its answer in gPermResult, from where it must be copied before the next check overwrites
 * it.
 */
#include "core/security/rightsstrings.h"
#include "core/data/apperror.h"
#include "core/data/errorreport.h"
#include "core/data/state.h"
#include "core/security/workgroup.h"

QString PermissionString(quint32 rights) {
    QString perm;
    // The order of this list fixes the letter positions that PermLetter reads: Insert and Read
    // alone give "tfft".
    for (quint32 bit : {Rights::Insert, Rights::Delete, Rights::Update, Rights::Read})
        perm += (rights & bit) ? 't' : 'f';
    return perm;
}

QString AreaTable(RightsArea area) {
    switch (area) {
    case RightsArea::ICR:
        return "TBLICR";
    case RightsArea::Commlog:
        return "Commlog";
    case RightsArea::Journal:
        return "JOURNAL";
    case RightsArea::Enclosure:
        return "TblEnclosure";
    case RightsArea::Command:
        return "COMMAND";
    case RightsArea::QTCL:
        return "QTCL";
    case RightsArea::Intervw:
        return "INTERVW";
    case RightsArea::Leave:
        return "LEAVE";
    case RightsArea::Defaults:
        break;
    }
    return "DEFAULTS";
}

bool CheckPermission(const QString& sName, const QString& sTable) {
    try {
        if (!gCatalog)
            throw AppError(3028, "The workgroup information file is not open.");
        gPermResult = PermissionString(gCatalog->GetPermissions(sName, sTable));
    } catch (const AppError& e) {
        // Error 3030 stands for the unknown account: the result is emptied and the check still
        // succeeds.
        if (e.number() != 3030) {
            ReportError("MDIMain - CheckPermission");
            return false;
        }
        gPermResult.clear();
    } catch (...) {
        ReportError("MDIMain - CheckPermission");
        return false;
    }
    return true;
}

void ReadRightsStrings() {
    // Emptied before the first read, since a pass that ends early would otherwise leave the
    // initial "tttt" or an earlier account's strings.
    for (RightsArea area : kRightsAreas)
        PermString(area).clear();
    for (RightsArea area : kRightsAreas) {
        if (!CheckPermission(gLoginName, AreaTable(area)))
            return;
        PermString(area) = gPermResult;
    }
}
