#include "exchange/CompactRepair.h"
#include "core/app/repair.h"
#include "core/data/dberror.h"
#include "core/data/general.h"
#include "core/data/maintenance.h"
#include "core/data/state.h"
#include "core/security/databaseswap.h"
#include "core/ui/frmMsgBox.h"
#include "core/ui/windowroutines.h"
#include "exchange/exclusivecommand.h"

#include <QCoreApplication>


namespace {

struct RebuildDesign {
    QString title, progress, success, commandTag;
    int helpId;
};

const RebuildDesign& Design(RebuildKind kind) {
    static const RebuildDesign designs[] = {
        {"Compacting VORNA database", "Compacting database, please wait ...", "Compact database successful.",
         "MDIMain - mnuToolsCompact_Click", 2195},
        {"Repairing VORNA database", "Repairing database, please wait ...", "Repair database successful.",
         "MDIMain - mnuToolsRepair_Click", 2197},
    };
    return designs[int(kind)];
}

// False when the confirmation was cancelled.
bool BackUpAndConfirm(const RebuildDesign& design) {
    HourglassOn();
    BackUpDatabaseFile(gDbPath);
    HourglassOff();
    frmMsgBox box;
    box.Display(BackupNotice() + "Press OK to start.", design.title, design.helpId, true, false, false, true);
    return box.ReturnMessage();
}

// False, after telling the user and ending the program, when the file is no whole database of the
// program to repair or to work on: nothing is copied or changed.
bool RepairableFile() {
    try {
        CheckWholeDatabaseFile(gDbPath);
        return true;
    } catch (const AppError& e) {
        if (e.number() != kErrNoProgramDatabase)
            throw;
        HourglassOff();
        ShowRepairFailed(e, false);
        QCoreApplication::quit();
        return false;
    }
}

} // namespace

void RebuildDatabase(RebuildKind kind) {
    const RebuildDesign& design = Design(kind);
    const bool repair = kind == RebuildKind::Repair;
    ExclusiveCommand command{design.commandTag, design.helpId, {}};
    if (repair)
        command.repairCorrupt = SalvageDatabase;
    RunExclusive(command, [&] {
        if (repair && !RepairableFile())
            return false;
        if (!BackUpAndConfirm(design))
            return true;
        ShowStatus(design.progress);
        HourglassOn();
        try {
            if (!CompactSharedDatabase(design.commandTag))
                return false;
        } catch (const AppError& e) {
            // The compaction failed before the database was touched; the shared connection is closed.
            if (!repair || e.number() != kErrCorrupt)
                throw;
            SalvageDatabase();
        }
        ShowStatus(design.success);
        HourglassOff();
        return true;
    });
}
