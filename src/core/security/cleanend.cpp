/*
 * Notes the state of the database file in one line of text at the end of a session and compares it
 * at the next sign-on. NoteCleanEnd and UntouchedSinceCleanEnd both build the line with FileState,
 * so any difference in it, or any doubt, means that the file has to be checked.
 */
#include "core/security/cleanend.h"
#include "core/data/apperror.h"
#include "core/data/general.h"
#include "core/data/maintenance.h"
#include "core/data/state.h"
#include "core/data/textfile.h"

#include <QFile>
#include <sys/stat.h>

namespace {

QString NotePath() {
    return ProgramFile("vornadb.chk");
}

// The state of the database file; empty when it cannot be read or a journal lies beside it.
QString FileState() {
    for (const char* journal : {"-journal", "-wal"}) {
        if (QFile::exists(gDbPath + journal))
            return {};
    }
    struct stat info {};
    QFile file(gDbPath);
    if (::stat(QFile::encodeName(gDbPath).constData(), &info) != 0 || !file.open(QIODevice::ReadOnly))
        return {};
    // An SQLite file begins with a header of 100 bytes; the four bytes from offset 24 are its
    // change counter.
    const QByteArray header = file.read(100);
    if (header.size() < 100)
        return {};
    return QString("%1 %2 %3.%4 %5")
        .arg(qint64(info.st_size))
        .arg(quint64(info.st_ino))
        .arg(qint64(info.st_mtim.tv_sec))
        .arg(qint64(info.st_mtim.tv_nsec), 9, 10, QChar('0'))
        .arg(QString::fromLatin1(header.mid(24, 4).toHex()));
}

} // namespace

void NoteCleanEnd() {
    // The old note goes first, so a check that fails or throws leaves none behind.
    QFile::remove(NotePath());
    try {
        {
            // The inner block ends the check's connection before FileState looks at the file and
            // its journals.
            const MaintenanceConnection check(gDbPath, "vorna_clean_end");
            if (QueryValue(check.db(), "PRAGMA quick_check(1)").toString() != "ok")
                return;
        }
        if (const QString state = FileState(); !state.isEmpty())
            WriteTextLines(NotePath(), {state});
    } catch (const AppError&) {
        QFile::remove(NotePath());
    }
}

bool UntouchedSinceCleanEnd() {
    const QString state = FileState();
    if (state.isEmpty() || !QFile::exists(NotePath()))
        return false;
    try {
        return ReadTextLines(NotePath()) == QStringList{state};
    } catch (const AppError&) {
        return false;
    }
}
