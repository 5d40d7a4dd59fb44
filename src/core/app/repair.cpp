#include "core/app/repair.h"
#include "core/app/frmStart.h"
#include "core/data/apperror.h"
#include "core/data/diskfull.h"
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

QString SalvageDatabase() {
    const QString target = ProgramFile("tmp0y1zx.mdb");
    RemoveFile(target);
    try {
        return LostRowsNotice(RepairDatabaseFile(gDbPath, target));
    } catch (const AppError& e) {
        QFile::remove(target);
        QFile::remove(target + "-journal");
        throw FileWriteError(target, e);
    } catch (...) {
        QFile::remove(target);
        throw;
    }
}

std::optional<QString> QMXRepairDatabase() {
    // A start-up window that the repair opened goes with the repair, whichever way it ends.
    QPointer<frmStart> opened;
    const auto closeStart = qScopeGuard([&] {
        if (opened)
            opened->close();
    });
    std::optional<QString> lastGood;
    try {
        // The file is replaced: no other workstation may have it open until the new one is in place.
        const ExclusiveUse alone;
        // Only a database of the program is copied over the backup, which may be its last good copy.
        CheckWholeDatabaseFile(gDbPath);
        CheckWritable(gDbPath);
        gRepairing = true;
        HourglassOn();
        lastGood = BackUpDatabaseFile(gDbPath);
        HourglassOff();
        frmMsgBox notice;
        notice.Display("Your V*O*R*N*A database is corrupt and will need to be repaired." + gCrLf +
                           BackupNotice(*lastGood) + "Press OK to start.",
                       "Repairing V*O*R*N*A Database", 2197, false, false, false, false);
        opened = ShowRepairWindow();
        HourglassOn();
        QString lost;
        try {
            lost = SalvageDatabase();
        } catch (const AppError& e) {
            if (e.number() != kErrCorrupt)
                throw;
            lost = SalvageDatabase();
        }
        HourglassOff();
        return lost;
    } catch (const AppError& e) {
        HourglassOff();
        if (e.number() == kErrInUse)
            throw;
        if (opened)
            opened->close();
        ShowRepairFailed(e, lastGood);
    } catch (...) {
        HourglassOff();
        ReportError("MStart - QMXRepairDatabase");
    }
    return std::nullopt;
}

QString LostRowsNotice(const QList<LostRows>& lost) {
    if (lost.isEmpty())
        return {};
    QString notice = "Rows that could not be recovered:" + gCrLf;
    for (const LostRows& table : lost) {
        notice += table.table + ": " +
                  (table.held < 0 ? QStringLiteral("an unknown number of rows")
                                  : QString::number(table.lost) + " of " + QString::number(table.held) + " rows") +
                  gCrLf;
    }
    return notice + "The copy made before the repair is in " + QDir::toNativeSeparators(BackupPath()) + "." + gCrLf;
}

void CheckWritable(const QString& path) {
    if (!FileWritable(path))
        throw AppError(kErrNoPermission, "The database file " + QDir::toNativeSeparators(path) +
                                             " is read-only: V*O*R*N*A cannot write to it.");
}

QString BackupNotice(const QString& lastGood) {
    QString notice = "VORNADB.MDB has been copied to " + QDir::toNativeSeparators(BackupPath()) + ".  " + gCrLf;
    if (lastGood == BackupPath()) {
        if (QFile::exists(EarlierBackupPath()))
            notice += "The earlier copy is kept in " + QDir::toNativeSeparators(EarlierBackupPath()) + ".  " + gCrLf;
    } else if (lastGood.isEmpty()) {
        notice += "That copy is damaged; no copy that passes the integrity check is kept.  " + gCrLf;
    } else {
        notice += "That copy is damaged; the last good copy is kept in " + QDir::toNativeSeparators(lastGood) +
                  ".  " + gCrLf;
    }
    return notice;
}

void ShowRefusal(const AppError& failure, const std::optional<QString>& lastGood, const QString& undone,
                 const QString& title, int helpId) {
    QString copies;
    if (lastGood) {
        copies = "; a copy of it is in " + QDir::toNativeSeparators(BackupPath());
        if (*lastGood != BackupPath())
            copies += lastGood->isEmpty() ? ", and no copy that passes the integrity check is kept"
                                          : ", and the last good copy is in " + QDir::toNativeSeparators(*lastGood);
    }
    frmMsgBox box;
    box.Display("Your V*O*R*N*A database could not be " + undone + ":" + gCrLf + failure.description() + gCrLf +
                    "VORNADB.MDB is left as it was" + copies + "." + gCrLf +
                    "Please call your program administrator.  V*O*R*N*A will now end.",
                title, helpId, false, false, false, false);
}

void ShowRepairFailed(const AppError& failure, const std::optional<QString>& lastGood) {
    ShowRefusal(failure, lastGood, "repaired", "Repair Failed", 2197);
}

void DeleteLdbFile(const QString& path) {
    if (path.endsWith(".mdb", Qt::CaseInsensitive))
        QFile::remove(path.left(path.size() - 4) + ".ldb");
}
