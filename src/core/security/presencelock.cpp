#include "core/security/presencelock.h"

#include <fcntl.h>
#include <unistd.h>

PresenceLock::~PresenceLock() {
    leave();
}

bool PresenceLock::lock(const QString& programFolder, short type) {
    if (m_fd >= 0 && m_folder != programFolder)
        leave();
    if (m_fd < 0) {
        const QByteArray path = (programFolder + "presence.lck").toLocal8Bit();
        m_fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (m_fd < 0)
            return false;
        m_folder = programFolder;
    }
    struct flock request = {};
    request.l_type = type;
    request.l_whence = SEEK_SET;
    // A refused request leaves the lock held before unchanged.
    return ::fcntl(m_fd, F_OFD_SETLK, &request) == 0;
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
}
