/*
 * Holds a lock file in the user's runtime folder, or in the temporary folder when there is none,
 * until the process ends; later calls find it held.
 */
#include "core/app/singlecopy.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

bool AcquireSingleCopy() {
    static std::unique_ptr<QLockFile> lock;
    if (lock)
        return true;
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    QDir().mkpath(dir);
    auto candidate = std::make_unique<QLockFile>(dir + "/vorna.lock");
    // Zero turns off expiry by age; the default of 30 seconds could make a long session's lock
    // look stale.
    candidate->setStaleLockTime(0);
    if (!candidate->tryLock(0))
        return false;
    lock = std::move(candidate);
    return true;
}
