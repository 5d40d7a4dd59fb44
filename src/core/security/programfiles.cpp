#include "core/security/programfiles.h"
#include "core/data/general.h"
#include "core/data/state.h"
#include "shippedfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <sys/stat.h>

namespace {

QStringList OwnNames() {
    // The files that the program makes in its folder, then those that the build ships there.
    QStringList names{"vornadb.mdb",  "vornadb.ldb",  "trelkano.mdw", "TRELKAN1.MDW", "VORNABAK.MDB", "VORNABAK.OLD",
                      "custom.dic",   "version.mem",  "headers.txt",  "vorna.ini",    "icrlock.txt",  "perlock.txt",
                      "qmxusers.txt", "presence.lck", "tmp0y1zx.mdb", "vornadb.chk"};
    for (const char* shipped : kShippedFiles)
        names << shipped;
    names << QFileInfo(gDbPath).fileName() << QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    // The journals of the database files and the lock files of the shared line files.
    for (const QString& name : QStringList(names)) {
        for (const char* suffix : {"-journal", "-wal", "-shm", ".lck", ".new", ".new-journal"})
            names << name + suffix;
    }
    return names;
}

// The folder that holds `path` with every link resolved, and the name in it that `path` ends at.
QFileInfo Resolved(const QString& path) {
    QFileInfo info(path);
    for (int links = 0; info.isSymLink() && links < 40; ++links)
        info = QFileInfo(info.symLinkTarget());
    return QFileInfo(QDir(info.absolutePath()).canonicalPath() + "/" + info.fileName());
}

bool SameFile(const QString& a, const QString& b) {
    struct stat first {}, second {};
    return ::stat(QFile::encodeName(a).constData(), &first) == 0 &&
           ::stat(QFile::encodeName(b).constData(), &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

} // namespace

bool IsProgramFile(const QString& path) {
    const QStringList names = OwnNames();
    const QFileInfo target = Resolved(path);
    if (QDir(target.absolutePath()) == QDir(QDir(gAppPath).canonicalPath()) &&
        names.contains(target.fileName(), Qt::CaseInsensitive))
        return true;
    if (!QFileInfo::exists(path))
        return false;
    for (const QString& name : names) {
        if (SameFile(path, ProgramFile(name)))
            return true;
    }
    return SameFile(path, QCoreApplication::applicationFilePath());
}

QString ProgramFileRefusal(const QString& path) {
    return QDir::toNativeSeparators(path) + " is one of V*O*R*N*A's own files and cannot be replaced." + gCrLf +
           "Please choose another file.";
}
