/*
 * Tells whether room is lacking by trying to write a page: at the end of the work file when it
 * opens, else in a temporary file in its folder. FileWriteError uses the folder test to choose
 * between disk full and the caller's error.
 */
#include "core/data/diskfull.h"
#include "core/data/dberror.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace {

// True when a page cannot be written at the end of the open file.
bool CannotGrow(int fd) {
    const off_t end = ::lseek(fd, 0, SEEK_END);
    const QByteArray probe(4096, '\0');
    const ssize_t written = ::write(fd, probe.constData(), size_t(probe.size()));
    // Kept at once, since ftruncate may overwrite errno.
    const int error = errno;
    if (end >= 0 && ::ftruncate(fd, end) != 0)
        return false;
    // A short write counts as full too, as only part of the page fitted.
    return written < 0 ? NoRoomError(error) : written < probe.size();
}

} // namespace

bool NoRoomError(int error) {
    return error == ENOSPC || error == EDQUOT || error == EFBIG;
}

bool NoRoomIn(const QString& folder) {
    // mkstemp writes the chosen name into this buffer, and unlink needs it afterwards.
    QByteArray name = QFile::encodeName(QDir(folder).filePath(".vorna-room-XXXXXX"));
    const int fd = ::mkstemp(name.data());
    if (fd < 0)
        return NoRoomError(errno);
    const bool full = CannotGrow(fd);
    ::close(fd);
    ::unlink(name.constData());
    return full;
}

bool NoRoomFor(const QString& work) {
    // Without O_CREAT or O_TRUNC the file is neither created nor emptied.
    const int fd = ::open(QFile::encodeName(work).constData(), O_WRONLY);
    if (fd < 0)
        return NoRoomIn(QFileInfo(work).absolutePath());
    const bool full = CannotGrow(fd);
    ::close(fd);
    return full;
}

AppError DiskFull(const QString& path) {
    return AppError(kErrDiskFull,
                    "Disk full: there is no room left on the disk to write " + QDir::toNativeSeparators(path));
}

AppError FileWriteError(const QString& path, const AppError& otherwise) {
    if (otherwise.number() == kErrDiskFull || NoRoomIn(QFileInfo(path).absolutePath()))
        return DiskFull(path);
    return otherwise;
}
