/*
 * Checks that the components the program needs are present and new enough. CheckInstalledFiles
 * fills gDllFiles with names and minimum versions, asks the probe about each in turn and stops at
 * the first that fails. The probe is a parameter, so another can take the place of ProbeComponent,
 * which looks at this machine.
 */
#include "core/app/components.h"
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/data/state.h"

#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <dlfcn.h>
#include <hunspell/hunspell.h>

namespace {

QString LoadedLibraryOf(const void* symbol) {
    Dl_info info{};
    // Asks the dynamic linker which loaded file holds the symbol. Symbolic links are then
    // resolved, so the name is that of the real file.
    if (symbol && dladdr(symbol, &info) && info.dli_fname)
        return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).canonicalFilePath();
    return {};
}

// libhunspell-1.7.so.0 → "1.7"
QString VersionInLibraryName(const QString& path, const QString& stem) {
    const QString name = QFileInfo(path).fileName();
    const QRegularExpression re(QRegularExpression::escape(stem) + R"(-(\d+(\.\d+)*))");
    const auto m = re.match(name);
    return m.hasMatch() ? m.captured(1) : QString();
}

QString SqliteVersion() {
    const QString name = "vorna_component_check";
    QString version;
    {
        // The connection and its query live in this block because Qt wants both gone before
        // removeDatabase. The separate name leaves the default connection alone, and the database
        // in memory leaves no file behind.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
        db.setDatabaseName(":memory:");
        if (db.open()) {
            QSqlQuery q("select sqlite_version()", db);
            if (q.next())
                version = q.value(0).toString();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return version;
}

} // namespace

void ReadDllFiles(int index, const QString& file, const QString& minimum) {
    try {
        // Grows the table when needed; rows skipped over stay blank.
        if (gDllFiles.size() <= index)
            gDllFiles.resize(index + 1);
        gDllFiles[index] = {file, minimum};
    } catch (...) {
        ReportError("modStart - ReadDllFiles");
    }
}

int CompareVersion(const QString& a, const QString& b) {
    const QStringList pa = a.split('.'), pb = b.split('.');
    for (int i = 0; i < 4; ++i) {
        // Parts are compared as numbers, so 3.9 is below 3.35. A missing part counts as 0, which
        // makes 1.7 equal to 1.7.0, and so does a part that is not a number.
        const uint va = i < pa.size() ? pa[i].toUInt() : 0;
        const uint vb = i < pb.size() ? pb[i].toUInt() : 0;
        if (va != vb)
            return va < vb ? -1 : 1;
    }
    return 0;
}

bool CheckInstalledFiles(QString& message, int& reason, const ComponentProbe& probe) {
    // Index of the component being examined, -1 before the first. It is raised before the probe
    // runs, so an exception in the first probe already counts as a later failure.
    int examined = -1;
    try {
        gDllFiles.clear();
        ReadDllFiles(0, "Qt Widgets", "6.4.0");
        ReadDllFiles(1, "QSQLITE", "6.4.0");
        ReadDllFiles(2, "SQLite", "3.35.0");
        ReadDllFiles(3, "Hunspell", "1.7.0");
        // Without a minimum version only the presence is checked.
        ReadDllFiles(4, "en_US.aff", "");
        ReadDllFiles(5, "en_US.dic", "");
        for (const DllFile& row : gDllFiles) {
            ++examined;
            const InstalledComponent c = probe(row.file);
            if (!c.present) {
                message = c.path;
                reason = 0;
                return false;
            }
            // A component that reports no version passes, since there is nothing to compare.
            if (!c.version.isEmpty() && !row.minimum.isEmpty() && CompareVersion(c.version, row.minimum) < 0) {
                message = c.path;
                reason = 1;
                return false;
            }
        }
        return true;
    } catch (...) {
        ReportError("modStart - CheckInstalledFiles");
        // A failure before the first component stops the start; a later one lets it go on.
        return examined >= 0;
    }
}

bool CheckInstalledFiles(QString& message, int& reason) {
    return CheckInstalledFiles(message, reason, ProbeComponent);
}

InstalledComponent ProbeComponent(const QString& file) {
    InstalledComponent c;
    if (file == "Qt Widgets") {
        c.path = LoadedLibraryOf(reinterpret_cast<const void*>(&qVersion));
        c.present = true;
        c.version = QString::fromLatin1(qVersion());
    } else if (file == "QSQLITE") {
        // The path serves the message only; whether the driver is there is Qt's own answer.
        c.path = QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/sqldrivers/libqsqlite.so";
        c.present = QSqlDatabase::isDriverAvailable("QSQLITE");
        c.version = c.present ? QString::fromLatin1(qVersion()) : QString();
    } else if (file == "SQLite") {
        c.path = "SQLite";
        c.version = QSqlDatabase::isDriverAvailable("QSQLITE") ? SqliteVersion() : QString();
        c.present = !c.version.isEmpty();
    } else if (file == "Hunspell") {
        c.path = LoadedLibraryOf(reinterpret_cast<const void*>(&Hunspell_create));
        c.present = !c.path.isEmpty();
        // The version is read from the file name; without one there it stays empty.
        c.version = VersionInLibraryName(c.path, "libhunspell");
    } else {
        // The main dictionary lies in the program folder, or where the system keeps it.
        c.path = ProgramFile(file);
        if (!FileExists(c.path))
            c.path = "/usr/share/hunspell/" + file;
        // When both places lack the file, the path reported is the system's.
        c.present = FileExists(c.path);
    }
    return c;
}
