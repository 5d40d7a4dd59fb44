#include "core/security/presencelock.h"
#include "core/data/dberror.h"
#include "core/data/state.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Opens the presence file, creating it for everybody when it is missing; read-only when the
// account may not write it. -1 when it cannot be opened.
int OpenPresenceFile(const QByteArray& path, bool& readOnly) {
    readOnly = false;
    int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
        ::fchmod(fd, 0666); // whatever the creator's umask
        return fd;
    }
    if (errno == EEXIST)
        fd = ::open(path.constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0 && errno == EACCES) {
        fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
        readOnly = fd >= 0;
    }
    return fd;
}

} // namespace

PresenceLock::~PresenceLock() {
    leave();
}

bool PresenceLock::lock(const QString& programFolder, short type) {
    if (m_fd >= 0 && m_folder != programFolder)
        leave();
    if (m_fd < 0) {
        m_fd = OpenPresenceFile((programFolder + "presence.lck").toLocal8Bit(), m_readOnly);
        if (m_fd < 0)
            return false;
        m_folder = programFolder;
    }
    // A file opened for reading only takes no exclusive lock.
    if (type == F_WRLCK && m_readOnly)
        return false;
    struct flock request = {};
    request.l_type = type;
    request.l_whence = SEEK_SET;
    // A refused request leaves the lock held before unchanged.
    if (::fcntl(m_fd, F_OFD_SETLK, &request) != 0)
        return false;
    m_held = true;
    return true;
}

bool PresenceLock::join(const QString& programFolder) {
    return lock(programFolder, F_RDLCK);
}

bool PresenceLock::tryExclusive(const QString& programFolder) {
    return lock(programFolder, F_WRLCK);
}

void PresenceLock::leave() {
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_held = false;
}

ExclusiveUse::ExclusiveUse() : m_wasPresent(gPresence.present()) {
    if (!gPresence.tryExclusive(gAppPath)) {
        if (!m_wasPresent)
            gPresence.leave();
        throw AppError(kErrInUse, "The database is in use by another user.");
    }
}

ExclusiveUse::~ExclusiveUse() {
    if (m_wasPresent)
        gPresence.join(gAppPath);
    else
        gPresence.leave();
}
