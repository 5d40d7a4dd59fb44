/*
 * Builds or upgrades the database while holding it alone, and turns the outcome into a notice. A
 * failure that BuildSchema returns and an AppError that is thrown end up in the same variable, so
 * ShowFailure can choose the answer by number alone. gDbExisted, set by Main, decides between the
 * wording for a new database and for an upgrade.
 */
#include "core/app/syncschema.h"
#include "core/app/frmStart.h"
#include "core/app/repair.h"
#include "core/app/startupnotices.h"
#include "core/data/dberror.h"
#include "core/data/general.h"
#include "core/data/maintenance.h"
#include "core/data/schema.h"
#include "core/data/state.h"
#include "core/data/versionfile.h"
#include "core/security/presencelock.h"
#include "core/ui/frmMsgBox.h"
#include "core/ui/windowroutines.h"

#include <QFile>

namespace {

void ShowSyncMessage(const QString& message, const QString& title) {
    frmMsgBox box;
    box.Display(message, title, 1000, false, false, false, false);
}

// The answer to a failed sync, by the error's number.
void ShowFailure(int number, const QString& description, int tableIndex) {
    switch (number) {
    case kErrInUse:
        HourglassOff();
        ShowSyncMessage("The database is being used by another user.  Please wait.", "Data Alert");
        break;
    case kErrNoProgramDatabase:
        HourglassOff();
        // No backup has been made at this point, so none is passed on to be named.
        ShowRefusal(AppError(number, description), std::nullopt, "upgraded", "Upgrade Failed", 1000);
        break;
    case kErrCorrupt:
        // A damaged database is repaired before it is upgraded: the next start upgrades the repaired file.
        HourglassOff();
        try {
            // An empty text still means success and brings the message. Without a value the repair
            // has already shown its own failure.
            if (const std::optional<QString> lost = QMXRepairDatabase())
                ShowRepairComplete(*lost);
        } catch (const AppError&) {
            ShowSyncMessage("The database is being used by another user.  Please wait.", "Data Alert");
        }
        break;
    case kErrNoPermission:
        HourglassOff();
        ShowSyncMessage("Error: " + description, kProgramTitle);
        break;
    default:
        // Must be set before the notices below, which read it. An index outside the table list
        // gives no name.
        gErrorTable = tableIndex < kTableCount ? gTableDefs[tableIndex].Name.toUpper() : QString();
        if (gDbExisted)
            ShowUpgradeD();
        else
            ShowUpgradeC();
        break;
    }
}

} // namespace

void SyncSchema() {
    const QString workgroupTemplate = ProgramFile("TRELKAN0.MDW");
    if (FileExists(workgroupTemplate)) {
        const QString workgroupCopy = ProgramFile("TRELKAN1.MDW");
        // QFile::copy does not overwrite, so the old copy has to go first.
        QFile::remove(workgroupCopy);
        QFile::copy(workgroupTemplate, workgroupCopy);
    }
    if (frmStart* start = frmStart::instance())
        start->repaint();
    HourglassOn();
    gErrorTable.clear();
    std::optional<SchemaFailure> failure;
    try {
        // Lives only in this block: the hold ends before a notice waits for the user or
        // ShowFailure starts a repair.
        const ExclusiveUse alone;
        failure = BuildSchema(ShowProgress);
    } catch (const AppError& e) {
        failure = SchemaFailure{e.number(), e.description()};
    }
    if (failure) {
        ShowFailure(failure->number, failure->description, failure->tableIndex);
        return;
    }
    if (gDbExisted) {
        ShowUpgradeB();
    } else {
        ShowUpgradeA();
        ReadSiteFile();
    }
    // Reached only after success; a failure has returned above without writing version.mem.
    CreateVersionMem();
    gErrorTable.clear();
}
