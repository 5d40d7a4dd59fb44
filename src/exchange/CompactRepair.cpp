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
    QString done, failedTitle;
};

const RebuildDesign& Design(RebuildKind kind) {
    static const RebuildDesign designs[] = {
        {"Compacting VORNA database", "Compacting database, please wait ...", "Compact database successful.",
         "MDIMain - mnuToolsCompact_Click", 2195, "compacted", "Compact Failed"},
        {"Repairing VORNA database", "Repairing database, please wait ...", "Repair database successful.",
         "MDIMain - mnuToolsRepair_Click", 2197, "repaired", "Repair Failed"},
    };
    return designs[int(kind)];
}

// False when the confirmation was cancelled; `lastGood` is the last good copy that the backup kept.
bool BackUpAndConfirm(const RebuildDesign& design, QString& lastGood) {
    HourglassOn();
    lastGood = BackUpDatabaseFile(gDbPath);
    HourglassOff();
    frmMsgBox box;
    box.Display(BackupNotice(lastGood) + "Press OK to start.", design.title, design.helpId, true, false, false, true);
    return box.ReturnMessage();
}

// False, after telling the user and ending the program, when the file is no whole database of the
// program to repair or to compact: nothing is copied or changed. A read-only file is refused with
// its error.
bool AcceptedFile(const RebuildDesign& design) {
    try {
        CheckWholeDatabaseFile(gDbPath);
    } catch (const AppError& e) {
        if (e.number() != kErrNoProgramDatabase)
            throw;
        HourglassOff();
        ShowRefusal(e, std::nullopt, design.done, design.failedTitle, design.helpId);
        QCoreApplication::quit();
        return false;
    }
    CheckWritable(gDbPath);
    return true;
}

// The rows that a repair could not recover, when it lost any.
void ShowLostRows(const QString& lost, const RebuildDesign& design) {
    if (lost.isEmpty())
        return;
    frmMsgBox box;
    box.Display(lost.trimmed(), design.title, design.helpId, false, false, false, false);
    LostRowsShown();
}

} // namespace

void RebuildDatabase(RebuildKind kind) {
    const RebuildDesign& design = Design(kind);
    const bool repair = kind == RebuildKind::Repair;
    QString lastGood;
    ExclusiveCommand command{design.commandTag, design.helpId, {}};
    if (repair)
        command.repairCorrupt = [&] { ShowLostRows(SalvageDatabase(lastGood), design); };
    RunExclusive(command, [&] {
        if (!AcceptedFile(design))
            return false;
        if (!BackUpAndConfirm(design, lastGood))
            return true;
        ShowStatus(design.progress);
        HourglassOn();
        QString lost;
        try {
            if (!CompactSharedDatabase(design.commandTag))
                return false;
        } catch (const AppError& e) {
            // The compaction failed before the database was touched; the shared connection is closed.
            if (!repair || e.number() != kErrCorrupt)
                throw;
            lost = SalvageDatabase(lastGood);
        }
        ShowStatus(design.success);
        HourglassOff();
        ShowLostRows(lost, design);
        return true;
    });
}
