#include "core/security/userfile.h"
#include "core/data/apperror.h"
#include "core/security/programfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <filesystem>

namespace {

[[noreturn]] void AccessError(const QString& path) {
    throw AppError(75, "Path/File access error: " + path);
}

} // namespace

UserFile::UserFile(const QString& path) : m_path(QFileInfo(path).absoluteFilePath()) {
    if (IsProgramFile(path))
        throw AppError(75, ProgramFileRefusal(path));
    const QFileInfo target(m_path);
    m_work = std::make_unique<QTemporaryFile>(target.absoluteDir().filePath("." + target.fileName() + "-XXXXXX.part"));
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

void UserFile::commit() {
    // The work file was made for its owner alone.
    QFile::setPermissions(workPath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    std::error_code error;
    std::filesystem::rename(QFile::encodeName(workPath()).toStdString(), QFile::encodeName(m_path).toStdString(),
                            error);
    if (error)
        AccessError(m_path);
    m_work->setAutoRemove(false);
}
