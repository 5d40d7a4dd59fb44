#include "core/data/diskfull.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdlib>
#include <unistd.h>

namespace {

bool NoRoom(int error) {
    return error == ENOSPC || error == EDQUOT || error == EFBIG;
}

} // namespace

bool NoRoomIn(const QString& folder) {
    QByteArray name = QFile::encodeName(QDir(folder).filePath(".vorna-room-XXXXXX"));
    const int fd = ::mkstemp(name.data());
    if (fd < 0)
        return NoRoom(errno);
    const QByteArray probe(4096, '\0');
    const ssize_t written = ::write(fd, probe.constData(), size_t(probe.size()));
    const int error = errno;
    const bool full = written < 0 ? NoRoom(error) : written < probe.size();
    ::close(fd);
    ::unlink(name.constData());
    return full;
}

AppError FileWriteError(const QString& path, const AppError& otherwise) {
    if (NoRoomIn(QFileInfo(path).absolutePath()))
        return AppError(61, "Disk full: there is no room left on the disk to write " + QDir::toNativeSeparators(path));
    return otherwise;
}
