#include "core/app/repair.h"
#include "core/app/frmStart.h"
#include "core/data/apperror.h"
#include "core/data/dberror.h"
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/data/maintenance.h"
#include "core/data/salvage.h"
#include "core/data/state.h"
#include "core/security/presencelock.h"
#include "core/ui/frmMsgBox.h"
#include "core/ui/windowroutines.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QScopeGuard>

namespace {

void RemoveFile(const QString& path) {
    if (QFile::exists(path) && !QFile::remove(path))
        throw AppError(75, "Path/File access error: " + path);
}

// Shows the start-up window with the repair's notice; returns the window when the repair opened it.
frmStart* ShowRepairWindow() {
    frmStart* opened = frmStart::instance() ? nullptr : new frmStart;
    frmStart* start = frmStart::instance();
    start->show();
    start->picStatus()->hide();
    start->setMessage("Please stand by.  Your database is being repaired.");
    start->raise();
    QApplication::processEvents();
    return opened;
}

} // namespace

void SalvageDatabase() {
    const QString target = ProgramFile("tmp0y1zx.mdb");
    RemoveFile(target);
    try {
        RepairDatabaseFile(gDbPath, target);
    } catch (...) {
        QFile::remove(target);
        throw;
    }
}

void QMXRepairDatabase() {
    // A start-up window that the repair opened goes with the repair, whichever way it ends.
    QPointer<frmStart> opened;
    const auto closeStart = qScopeGuard([&] {
        if (opened)
            opened->close();
    });
    try {
        // The file is replaced: no other workstation may have it open until the new one is in place.
        const ExclusiveUse alone;
        // Only a database of the program is copied over the backup, which may be its last good copy.
        CheckWholeDatabaseFile(gDbPath);
        gRepairing = true;
        HourglassOn();
        BackUpDatabaseFile(gDbPath);
        HourglassOff();
        frmMsgBox notice;
        notice.Display("Your V*O*R*N*A database is corrupt and will need to be repaired." + gCrLf + BackupNotice() +
                           "Press OK to start.",
                       "Repairing V*O*R*N*A Database", 2197, false, false, false, false);
        opened = ShowRepairWindow();
        HourglassOn();
        try {
            SalvageDatabase();
        } catch (const AppError& e) {
            if (e.number() != kErrCorrupt)
                throw;
            SalvageDatabase();
        }
        HourglassOff();
    } catch (const AppError& e) {
        HourglassOff();
        if (e.number() == kErrCorrupt || e.number() == kErrInUse || e.number() == kErrNoProgramDatabase)
            throw;
        ReportError("MStart - QMXRepairDatabase");
    } catch (...) {
        ReportError("MStart - QMXRepairDatabase");
    }
}

QString BackupNotice() {
    QString notice = "VORNADB.MDB has been copied to " + QDir::toNativeSeparators(BackupPath()) + ".  " + gCrLf;
    if (QFile::exists(EarlierBackupPath()))
        notice += "The earlier copy is kept in " + QDir::toNativeSeparators(EarlierBackupPath()) + ".  " + gCrLf;
    return notice;
}

void ShowRepairFailed(const AppError& failure, bool copied) {
    frmMsgBox box;
    box.Display("Your V*O*R*N*A database could not be repaired:" + gCrLf + failure.description() + gCrLf +
                    "VORNADB.MDB is left as it was" +
                    (copied ? "; a copy of it is in " + QDir::toNativeSeparators(BackupPath()) : QString()) + "." +
                    gCrLf + "Please call your program administrator.  V*O*R*N*A will now end.",
                "Repair Failed", 2197, false, false, false, false);
}

void DeleteLdbFile(const QString& path) {
    if (path.endsWith(".mdb", Qt::CaseInsensitive))
        QFile::remove(path.left(path.size() - 4) + ".ldb");
}
