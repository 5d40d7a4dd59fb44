/*
 * Repairs a corrupt database file and tells the user how it went. QMXRepairDatabase leads: it
 * takes sole use of the file, checks it, backs it up, and then has SalvageDatabase rebuild it
 * through a temporary file. The account of lost rows is also written to a text file, so a later
 * run can show it if this one ends too early. One value, lastGood, runs through most routines:
 * unset means no backup was made, empty means no good copy is kept, and otherwise it is the path
 * of the last good copy.
 */
#include "core/app/repair.h"
#include "core/app/frmStart.h"
#include "core/app/uncleanend.h"
#include "core/data/apperror.h"
#include "core/data/dberror.h"
#include "core/data/diskfull.h"
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/data/maintenance.h"
#include "core/data/salvage.h"
#include "core/data/state.h"
#include "core/data/textfile.h"
#include "core/security/presencelock.h"
#include "core/ui/frmMsgBox.h"
#include "core/ui/windowroutines.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QScopeGuard>

namespace {

// A missing file counts as removed. One that cannot be deleted stops the work with error 75 before
// any salvage begins.
void RemoveFile(const QString& path) {
    if (QFile::exists(path) && !QFile::remove(path))
        throw AppError(75, "Path/File access error: " + path);
}

// Shows the start-up window with the repair's notice; returns the window when the repair opened it.
frmStart* ShowRepairWindow() {
    // The window's constructor must make it the one instance() returns, because the next line
    // reads it back and uses it without a test.
    frmStart* opened = frmStart::instance() ? nullptr : new frmStart;
    frmStart* start = frmStart::instance();
    start->show();
    start->picStatus()->hide();
    start->setMessage("Please stand by.  Your database is being repaired.");
    start->raise();
    // Lets the window paint now, since the repair that follows keeps the event loop from running.
    QApplication::processEvents();
    // Null when the window was already open, so the caller closes only a window that the repair
    // itself created.
    return opened;
}

} // namespace

// Rebuilds gDbPath by way of a temporary file and returns the notice of lost rows, empty when
// there are none. On failure the temporary file and the notice file are removed and the error goes
// on to the caller.
QString SalvageDatabase(const QString& lastGood) {
    const QString target = ProgramFile("tmp0y1zx.mdb");
    RemoveFile(target);
    QString notice;
    try {
        // The callback gets the list of losses by reference and may replace it. The notice reaches
        // the disk inside the callback, so it is already there when RepairDatabaseFile returns.
        RepairDatabaseFile(gDbPath, target, [&](QList<LostRows>& lost) {
            // A journal of another file played into a whole database: its rows are those of the
            // copy kept before it was opened.
            if (KeptWholeCopyBeforeJournal() && !lastGood.isEmpty())
                lost = RowsLostSince(lastGood, target);
            notice = LostRowsNotice(lost, lastGood);
            if (!notice.isEmpty())
                WriteTextLines(LostRowsFile(), {notice});
        });
        return notice;
    } catch (const AppError& e) {
        // Measured before the temporary file is deleted: removing it frees space, and a full disk
        // could then no longer be recognised.
        const bool full = e.number() == kErrDiskFull || NoRoomFor(target);
        QFile::remove(target);
        QFile::remove(target + "-journal");
        // No repair took place, so its notice must not turn up in a later run.
        QFile::remove(LostRowsFile());
        // Errors other than a full disk keep their number, which QMXRepairDatabase needs to spot
        // kErrCorrupt and try again.
        throw full ? DiskFull(target) : e;
    } catch (...) {
        QFile::remove(target);
        QFile::remove(LostRowsFile());
        throw;
    }
}

QString LostRowsFile() {
    return ProgramFile("lostrows.txt");
}

void LostRowsShown() {
    QFile::remove(LostRowsFile());
}

// An empty text leaves just the request to restart; otherwise the notice ends with a line break,
// so the request starts on its own line. The notice file is deleted only after Display returns, so
// it survives if the box fails.
void ShowRepairComplete(const QString& lost) {
    frmMsgBox box;
    box.Display(lost + "Please restart V*O*R*N*A now.", "Repair Complete", 2197, false, false, false, false);
    LostRowsShown();
}

void ShowLostRowsOfLastRepair() {
    if (!FileExists(LostRowsFile()))
        return;
    try {
        const QString notice = ReadTextLines(LostRowsFile()).join(gCrLf);
        frmMsgBox box;
        box.Display(notice.trimmed(), "Repair Complete", 2197, false, false, false, false);
    } catch (...) {
        ReportError("MStart - ShowLostRowsOfLastRepair");
    }
    // Also reached after a failed read, so an unreadable notice is reported once and not at every
    // start.
    LostRowsShown();
}

// Returns the notice of lost rows, possibly empty, when the repair succeeded, and nullopt when it
// failed and the failure has been reported here. A file in use elsewhere is the exception: that
// error is thrown to the caller.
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
        // Both checks come before the backup, so a file that is refused leaves the existing backup
        // untouched.
        CheckWritable(gDbPath);
        gRepairing = true;
        HourglassOn();
        // Once this is set, later failure messages can name the copy. Until then it stays unset,
        // and they claim none.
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
            lost = SalvageDatabase(*lastGood);
        } catch (const AppError& e) {
            // A corrupt result gets one more try from the start. Any other error, or a second
            // failure, goes to the outer handler.
            if (e.number() != kErrCorrupt)
                throw;
            lost = SalvageDatabase(*lastGood);
        }
        HourglassOff();
        return lost;
    } catch (const AppError& e) {
        HourglassOff();
        if (e.number() == kErrInUse)
            throw;
        // Closed before the failure message appears, so the window no longer says that a repair is
        // running. The QPointer turns null if the window is deleted, so the guard's later test
        // stays valid.
        if (opened)
            opened->close();
        ShowRepairFailed(e, lastGood);
    } catch (...) {
        HourglassOff();
        ReportError("MStart - QMXRepairDatabase");
    }
    return std::nullopt;
}

// Lists one line per table. With lost 3 and held 120 the line ends "3 of 120 rows"; a negative
// held means the total could not be found, and gives "an unknown number of rows". An empty list
// gives an empty text, and SalvageDatabase then writes no file.
QString LostRowsNotice(const QList<LostRows>& lost, const QString& lastGood) {
    if (lost.isEmpty())
        return {};
    QString notice = "Rows that could not be recovered:" + gCrLf;
    for (const LostRows& table : lost) {
        notice += table.table + ": " +
                  (table.held < 0 ? QStringLiteral("an unknown number of rows")
                                  : QString::number(table.lost) + " of " + QString::number(table.held) + " rows") +
                  gCrLf;
    }
    const QString backup = QDir::toNativeSeparators(BackupPath());
    // Equal paths mean the backup just made is itself the last good copy. Otherwise it is damaged,
    // and the text goes on to say whether an older good copy exists.
    if (lastGood == BackupPath())
        return notice + "The copy made before the repair is in " + backup + "." + gCrLf;
    notice += "The copy made before the repair, " + backup + ", is damaged; ";
    if (lastGood.isEmpty())
        return notice + "no copy that passes the integrity check is kept." + gCrLf;
    return notice + "the last good copy is in " + QDir::toNativeSeparators(lastGood) + "." + gCrLf;
}

void CheckWritable(const QString& path) {
    if (!FileWritable(path))
        throw AppError(kErrNoPermission, "The database file " + QDir::toNativeSeparators(path) +
                                             " is read-only: V*O*R*N*A cannot write to it.");
}

// Words the same three outcomes for the message before the repair. The earlier copy is mentioned
// only when the new backup is good and that file exists.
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

// The word passed as undone completes "could not be", for example "repaired". The sentence about
// copies appears only when a backup was made, and gains a second part when that backup is not the
// last good copy.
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
    // Past this test no new backup was made, so BackupPath still holds the whole copy kept before
    // the journal was played back, and the message can point to it.
    if (lastGood || !KeptWholeCopyBeforeJournal()) {
        ShowRefusal(failure, lastGood, "repaired", "Repair Failed", 2197);
        return;
    }
    // The file is what a journal played back made of it; the file as it was before is whole.
    ShowRefusal(AppError(failure.number(), failure.description() + gCrLf + "The database file as it was before the " +
                                               "journal beside it was played back is kept in " +
                                               QDir::toNativeSeparators(BackupPath()) + " and passes the " +
                                               "integrity check; the journal is kept in " +
                                               QDir::toNativeSeparators(JournalCopyPath()) + "."),
                lastGood, "repaired", "Repair Failed", 2197);
}

// Swaps the last four characters, so VORNADB.MDB gives VORNADB.ldb. A path with another ending is
// left alone, and a missing .ldb file is no error because the result of the removal is ignored.
void DeleteLdbFile(const QString& path) {
    if (path.endsWith(".mdb", Qt::CaseInsensitive))
        QFile::remove(path.left(path.size() - 4) + ".ldb");
}
