/*
 * Exchanges the database file while the shared connection is closed. Holders of open queries let
 * go first, then the connection closes, the file is replaced and the connection opens again.
 * CompactSharedDatabase builds its file completely before it starts that sequence.
 */
#include "core/security/databaseswap.h"
#include "core/data/apperror.h"
#include "core/data/database.h"
#include "core/data/diskfull.h"
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/data/maintenance.h"
#include "core/data/state.h"
#include "core/data/textindex.h"
#include "core/security/session.h"

#include <QCoreApplication>
#include <QFile>
#include <QList>

namespace {

QList<std::function<void()>>& ReleaseHooks() {
    // A static inside the function exists from the first call on, so hooks can be added even
    // during static initialisation.
    static QList<std::function<void()>> hooks;
    return hooks;
}

// Opens the shared connection again; false, after reporting it and ending the program, when it
// cannot be opened.
bool Reopen(const QString& errorTag) {
    try {
        ReopenSharedConnection();
        return true;
    } catch (...) {
        ReportError(errorTag);
        // quit() only asks the event loop to end and returns, so callers still have to heed the
        // false.
        QCoreApplication::quit();
        return false;
    }
}

} // namespace

void AddConnectionReleaseHook(std::function<void()> release) {
    ReleaseHooks().append(std::move(release));
}

void ReleaseConnectionHolders() {
    for (const std::function<void()>& release : ReleaseHooks())
        release();
}

bool SwapInDatabase(const QString& newFile, const QString& errorTag) {
    ReleaseConnectionHolders();
    CloseSharedConnection();
    try {
        ReplaceDatabaseFile(newFile, gDbPath);
    } catch (...) {
        // The database keeps its old file here: the new one is dropped and the connection opened
        // again before the error goes on. If that opening fails too, the result is false instead
        // of an exception.
        QFile::remove(newFile);
        if (!Reopen(errorTag))
            return false;
        throw;
    }
    return Reopen(errorTag);
}

bool CompactSharedDatabase(const QString& errorTag) {
    const QString target = ProgramFile("tmp0y1zx.mdb");
    // A leftover that cannot be removed stops the command while the shared connection is still
    // open.
    if (QFile::exists(target) && !QFile::remove(target))
        throw AppError(75, "Path/File access error: " + target);
    try {
        CompactDatabase(gDbPath, target);
        // The compaction copies the text indexes whole; only one missing or marked incomplete is
        // made afresh from its table's rows.
        MaintenanceConnection compacted(target, "vorna_text_index");
        EnsureTextIndexes(compacted.db());
    } catch (const AppError& e) {
        // The free space is asked for before the partial file is removed, since the removal would
        // give back the room whose lack caused the error.
        const bool full = e.number() == kErrDiskFull || NoRoomFor(target);
        QFile::remove(target);
        QFile::remove(target + "-journal");
        throw full ? DiskFull(target) : e;
    }
    return SwapInDatabase(target, errorTag);
}

void RemoveStaleWorkFiles() {
    for (const char* name : {"tmp0y1zx.mdb", "VORNABAK.MDB"}) {
        const QString target = ProgramFile(name);
        const QStringList leftovers = {target + ".new", target + ".new-journal", target + "-journal"};
        for (const QString& file : leftovers)
            QFile::remove(file);
    }
    // Of the two targets only the compaction's is removed itself; VORNABAK.MDB stays.
    QFile::remove(ProgramFile("tmp0y1zx.mdb"));
}
