#include "core/security/userfile.h"
#include "core/data/apperror.h"
#include "core/data/diskfull.h"
#include "core/security/programfiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <filesystem>
#include <unistd.h>

namespace {

// A work file that nothing has changed for this long belongs to no write still running.
constexpr qint64 kAbandonedAfterSeconds = 3600;

[[noreturn]] void AccessError(const QString& path) {
    throw AppError(75, "Path/File access error: " + path);
}

// Removes the work files, with their journals, that writes ended midway left in the folder: the
// hidden files of this routine's name pattern that were last changed well before this write.
void RemoveAbandonedWorkFiles(const QDir& folder) {
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-kAbandonedAfterSeconds);
    const QFileInfoList leftovers = folder.entryInfoList({".*-??????.part", ".*-??????.part-journal"},
                                                         QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo& file : leftovers) {
        if (file.lastModified().toUTC() < before)
            QFile::remove(file.absoluteFilePath());
    }
}

} // namespace

// The work file, noting a write that did not reach it whole.
class UserFile::WorkFile : public QTemporaryFile {
public:
    using QTemporaryFile::QTemporaryFile;
    bool writeFailed() const { return m_writeFailed; }

protected:
    qint64 writeData(const char* data, qint64 length) override {
        const qint64 written = QTemporaryFile::writeData(data, length);
        if (written != length)
            m_writeFailed = true;
        return written;
    }

private:
    bool m_writeFailed = false;
};

UserFile::UserFile(const QString& path) : m_path(QFileInfo(path).absoluteFilePath()) {
    if (IsProgramFile(path))
        throw AppError(75, ProgramFileRefusal(path));
    const QFileInfo target(m_path);
    RemoveAbandonedWorkFiles(target.absoluteDir());
    m_work = std::make_unique<WorkFile>(target.absoluteDir().filePath("." + target.fileName() + "-XXXXXX.part"));
    if (!m_work->open())
        AccessError(path);
    m_work->close();
}

UserFile::~UserFile() {
    if (m_work->autoRemove())
        QFile::remove(m_work->fileName() + "-journal");
}

QString UserFile::workPath() const {
    return m_work->fileName();
}

QIODevice& UserFile::device() {
    if (!m_work->isOpen() && !m_work->open())
        AccessError(m_path);
    return *m_work;
}

void UserFile::commit() {
    if (m_work->isOpen()) {
        // Every write, the last buffered one too, on the disk.
        const bool whole = !m_work->writeFailed() && m_work->flush() && ::fsync(m_work->handle()) == 0;
        m_work->close();
        if (!whole)
            throw FileWriteError(m_path, AppError(75, "Path/File access error: " + m_path));
    }
    // The work file was made for its owner alone.
    QFile::setPermissions(workPath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    std::error_code error;
    std::filesystem::rename(QFile::encodeName(workPath()).toStdString(), QFile::encodeName(m_path).toStdString(),
                            error);
    if (error)
        AccessError(m_path);
    m_work->setAutoRemove(false);
}
