/*
 * Lets workstations take turns at changing a line file. The changing methods hold a ChangeLock for
 * their whole body, so reading, changing and writing count as one step. Plain reads take no lock.
 */
#include "core/security/sharedlinefile.h"
#include "core/data/apperror.h"
#include "core/data/diskfull.h"
#include "core/data/general.h"
#include "core/data/textfile.h"

#include <QLockFile>

namespace {

constexpr int kLockWaitMs = 15000;
// Shorter than the wait above, so a lock file left by a program that crashed can be taken over
// before the wait runs out.
constexpr int kStaleLockMs = 5000;

// Holds the lock file of a line file while a change runs.
class ChangeLock {
public:
    explicit ChangeLock(const QString& path) : m_lock(path + ".lck") {
        m_lock.setStaleLockTime(kStaleLockMs);
        if (!m_lock.tryLock(kLockWaitMs)) {
            const AppError denied(70, "Permission denied: " + path);
            // LockFailedError means that another holder kept the lock for the whole wait; any
            // other failure goes to FileWriteError with the 70 as its fallback.
            throw m_lock.error() == QLockFile::LockFailedError ? denied : FileWriteError(path + ".lck", denied);
        }
    }

private:
    QLockFile m_lock;
};

} // namespace

SharedLineFile::SharedLineFile(const QString& name) : m_path(ProgramFile(name)) {}

bool SharedLineFile::exists() const {
    return FileExists(m_path);
}

QStringList SharedLineFile::read() const {
    return exists() ? ReadTextLines(m_path) : QStringList();
}

void SharedLineFile::append(const QString& line) {
    const ChangeLock lock(m_path);
    AppendTextLine(m_path, line);
}

void SharedLineFile::rewrite(const std::function<QStringList(const QStringList&)>& change) {
    const ChangeLock lock(m_path);
    if (exists())
        WriteTextLines(m_path, change(ReadTextLines(m_path)));
}

void SharedLineFile::update(const std::function<QStringList(const QStringList&)>& change) {
    const ChangeLock lock(m_path);
    // read() takes no lock itself, so it can be called while this one is held.
    WriteTextLines(m_path, change(read()));
}

void SharedLineFile::replace(const QStringList& lines) {
    const ChangeLock lock(m_path);
    WriteTextLines(m_path, lines);
}
