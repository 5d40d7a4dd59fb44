/*
 * Looks for traces of an unfinished run before the database is opened, and copies a journal to
 * where playing it back cannot harm it. KeepFilesOfUncleanEnd holds the database alone during both
 * the search and the copying. The helpers throw AppError, and it decides whether the start ends or
 * goes on. Two flags carry the findings to later steps: gUncleanEnd and gWholeCopyBeforeJournal.
 */
#include "core/app/uncleanend.h"
#include "core/data/apperror.h"
#include "core/data/dberror.h"
#include "core/data/diskfull.h"
#include "core/data/general.h"
#include "core/data/maintenance.h"
#include "core/data/state.h"
#include "core/data/textfile.h"
#include "core/security/presencelock.h"
#include "core/ui/frmMsgBox.h"
#include "core/ui/windowroutines.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>

namespace {

bool gWholeCopyBeforeJournal = false;

// The journal of an unfinished write beside the database: an empty one holds nothing to play back.
QString JournalOf(const QString& database) {
    // For vornadb.mdb this tries vornadb.mdb-journal, then vornadb.mdb-wal, SQLite's names for a
    // rollback journal and a write-ahead log.
    for (const char* suffix : {"-journal", "-wal"}) {
        const QFileInfo journal(database + suffix);
        if (journal.isFile() && journal.size() > 0)
            return journal.filePath();
    }
    return {};
}

// One line that is not blank is enough. A list that cannot be read counts as a trace as well,
// which at worst costs a full check.
bool SignedOnLineLeft() {
    const QString users = ProgramFile("qmxusers.txt");
    if (!FileExists(users))
        return false;
    try {
        for (const QString& line : ReadTextLines(users)) {
            if (!line.trimmed().isEmpty())
                return true;
        }
    } catch (const AppError&) {
        return true;
    }
    return false;
}

bool WorkFileLeft() {
    for (const char* name : {"tmp0y1zx.mdb", "VORNABAK.MDB.new"}) {
        if (FileExists(ProgramFile(name)))
            return true;
    }
    return false;
}

// Copies the journal beside its copy's place; the copy takes that place in KeepJournalCopy.
QString CopyJournal(const QString& journal) {
    const QString work = JournalCopyPath() + ".new";
    // copy_file fails when its target exists, so a leftover from an earlier stop must be removed.
    QFile::remove(work);
    std::error_code error;
    std::filesystem::copy_file(QFile::encodeName(journal).toStdString(), QFile::encodeName(work).toStdString(), error);
    if (error) {
        // The room is judged before the partial copy is removed, since removing it frees space and
        // would hide the cause.
        const bool full = NoRoomError(error.value()) || NoRoomFor(work);
        QFile::remove(work);
        throw full ? DiskFull(JournalCopyPath()) : AppError(75, "Path/File access error: " + JournalCopyPath());
    }
    return work;
}

void KeepJournalCopy(const QString& work) {
    std::error_code error;
    // Replaces an earlier VORNABAK.JNL in one step, so that name does not stand for a half-written
    // file.
    std::filesystem::rename(QFile::encodeName(work).toStdString(), QFile::encodeName(JournalCopyPath()).toStdString(),
                            error);
    if (error) {
        QFile::remove(work);
        throw AppError(75, "Path/File access error: " + JournalCopyPath());
    }
}

void ShowJournalRefused(const QString& journal, const AppError& failure) {
    HourglassOff();
    frmMsgBox box;
    box.Display("The database file " + QDir::toNativeSeparators(gDbPath) + " has a journal beside it, " +
                    QDir::toNativeSeparators(journal) +
                    ", which V*O*R*N*A must copy before it opens the database:" + gCrLf + failure.description() +
                    gCrLf + "Every file is left as it was.  Please call your program administrator.  " +
                    "V*O*R*N*A will now end.",
                "File Error", 1000, false, false, false, false);
}

} // namespace

bool KeepFilesOfUncleanEnd() {
    gUncleanEnd = false;
    gWholeCopyBeforeJournal = false;
    if (!FileExists(gDbPath))
        return true;
    try {
        // Throws kErrInUse when another workstation has the database. The outer handler then lets
        // the start go on with both flags false.
        const ExclusiveUse alone;
        const QString journal = JournalOf(gDbPath);
        gUncleanEnd = !journal.isEmpty() || SignedOnLineLeft() || WorkFileLeft();
        if (journal.isEmpty())
            return true;
        QString journalCopy;
        try {
            HourglassOn();
            // The journal is copied first, so a failure there leaves the earlier backup alone. It
            // takes its final name last, once the database copy it belongs to exists.
            journalCopy = CopyJournal(journal);
            // BackUpDatabaseFile answers with the last good copy; when that is the new backup
            // itself, the copy just made is whole.
            gWholeCopyBeforeJournal = BackUpDatabaseFile(gDbPath) == BackupPath();
            KeepJournalCopy(journalCopy);
            HourglassOff();
        } catch (const AppError& e) {
            // Matters when the backup failed after the journal was copied; CopyJournal and
            // KeepJournalCopy remove their own work file.
            QFile::remove(journalCopy);
            ShowJournalRefused(journal, e);
            return false;
        }
    } catch (const AppError& e) {
        // Another workstation uses the database: what lies beside it is its work.
        if (e.number() != kErrInUse)
            throw;
    }
    return true;
}

QString JournalCopyPath() {
    return ProgramFile("VORNABAK.JNL");
}

bool KeptWholeCopyBeforeJournal() {
    return gWholeCopyBeforeJournal;
}
