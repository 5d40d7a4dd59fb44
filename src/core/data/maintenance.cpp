/*
 * Runs SQL on database files and copies, checks, backs up and replaces those files as a whole.
 * Statements go through Run, which turns a failure into an AppError whose number the callers here
 * decide by, such as a full disk or a damaged file. A new copy is written under a work name beside
 * its target and renamed only when finished, so a failed copy leaves the target as it was.
 * WriteBackup relies on PassesWholeCheck, which goes from the file's header to its list of tables
 * and then to SQLite's own integrity check.
 */
#include "core/data/maintenance.h"
#include "core/data/apperror.h"
#include "core/data/diskfull.h"
#include "core/data/general.h"
#include "core/data/tabledefs.h"
#include "core/data/tablerights.h"
#include "core/data/tablesql.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <filesystem>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// SQLite's primary result codes.
enum SqliteCode {
    kPerm = 3,
    kBusy = 5,
    kLocked = 6,
    kReadOnly = 8,
    kIoError = 10,
    kCorrupt = 11,
    kFull = 13,
    kConstraint = 19,
    kAuth = 23,
    kNotADatabase = 26,
};

// The driver may give an extended code, whose low byte is the primary one: 2067, a UNIQUE
// violation, is 8 * 256 + 19, a constraint. A code without a number of its own here is returned
// whole, not cut to its low byte.
int ErrorNumber(const QSqlError& error) {
    switch (error.nativeErrorCode().toInt() & 0xff) {
    case kBusy:
    case kLocked:
        return kErrInUse;
    case kCorrupt:
    case kNotADatabase:
        return kErrCorrupt;
    case kIoError:
        return kErrDiskError;
    case kFull:
        return kErrDiskFull;
    case kPerm:
    case kReadOnly:
    case kAuth:
        return kErrNoPermission;
    case kConstraint:
        // Only a failed CHECK is reported as text too long; other constraints keep their SQLite
        // code.
        if (error.databaseText().contains("CHECK constraint failed"))
            return kErrTextTooLong;
        break;
    }
    return error.nativeErrorCode().toInt();
}

// Returns the query executed and standing before its first row. The values are bound by position,
// one for each marker.
QSqlQuery Run(const QSqlDatabase& db, const QString& sql, const QVariantList& values) {
    QSqlQuery query(db);
    {
        // The inner block ends this object's life as soon as the statement is prepared, before it
        // is executed.
        const PreparingStatement statement(db, sql);
        if (!query.prepare(sql))
            ThrowSqlError(query.lastError());
    }
    for (const QVariant& v : values)
        query.addBindValue(v);
    if (!query.exec())
        ThrowSqlError(query.lastError());
    return query;
}

} // namespace

void ThrowSqlError(const QSqlError& error) {
    throw AppError(ErrorNumber(error), error.text());
}

void ExecSql(const QSqlDatabase& db, const QString& sql, const QVariantList& values) {
    Run(db, sql, values);
}

// No row gives an invalid QVariant, which callers here turn into an empty string or 0.
QVariant QueryValue(const QSqlDatabase& db, const QString& sql, const QVariantList& values) {
    QSqlQuery query = Run(db, sql, values);
    return query.next() ? query.value(0) : QVariant();
}

// Qt keeps connections by name for the whole program, and adding a name again replaces the earlier
// connection: two of these objects alive at once need different names.
MaintenanceConnection::MaintenanceConnection(const QString& path, const QString& connectionName, bool exclusive)
    : m_name(connectionName) {
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", m_name);
    db.setDatabaseName(path);
    // A lock held elsewhere is waited for up to 1000 milliseconds before the statement fails as in
    // use.
    db.setConnectOptions("QSQLITE_BUSY_TIMEOUT=1000");
    if (!db.open())
        ThrowSqlError(db.lastError());
    // As on the shared connection: a row that REPLACE removes fires the delete triggers.
    ExecSql(db, "PRAGMA recursive_triggers = ON");
    if (exclusive) {
        // In exclusive locking mode the lock that a write transaction takes is kept until the close.
        ExecSql(db, "PRAGMA main.locking_mode = EXCLUSIVE");
        // The transaction changes nothing; it takes the lock at once, so that a database in use
        // fails here and not in the middle of the later work. The locking mode must be set before
        // it, or the COMMIT would give the lock up.
        ExecSql(db, "BEGIN EXCLUSIVE");
        ExecSql(db, "COMMIT");
    }
}

// The inner block is needed: Qt wants no QSqlDatabase handle left when a connection is removed, so
// `db` must be gone before removeDatabase.
MaintenanceConnection::~MaintenanceConnection() {
    {
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(m_name);
}

// The handle returned, and queries made on it, must be gone before this object is. The false keeps
// Qt from opening a closed connection.
QSqlDatabase MaintenanceConnection::db() const {
    return QSqlDatabase::database(m_name, false);
}

void AttachDatabase(const QSqlDatabase& db, const QString& path, const QString& alias) {
    ExecSql(db, "ATTACH DATABASE ? AS " + QuoteName(alias), {path});
}

void AttachDatabaseReadOnly(const QSqlDatabase& db, const QString& path, const QString& alias) {
    // Holds for the whole connection, also after the detach: views and triggers in a schema may
    // then not call functions that are not marked harmless.
    ExecSql(db, "PRAGMA trusted_schema = OFF");
    // Only a file: URI can carry mode=ro, and the connection must accept URI names. With that mode
    // a missing file is an error and is not created. The full encoding keeps a ? or # in the
    // file's name from being read as the start of another part of the URI.
    QUrl url = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    url.setQuery("mode=ro");
    ExecSql(db, "ATTACH DATABASE ? AS " + QuoteName(alias), {url.toString(QUrl::FullyEncoded)});
}

void DetachDatabase(const QSqlDatabase& db, const QString& alias) {
    ExecSql(db, "DETACH DATABASE " + QuoteName(alias));
}

namespace {

// Gives the finished work file the target's name, replacing an earlier target.
void PutInPlace(const QString& work, const QString& target) {
    std::error_code error;
    // On one file system a rename replaces the target in a single step: whoever opens it finds the
    // old file or the new one, never a part.
    std::filesystem::rename(work.toStdString(), target.toStdString(), error);
    if (error) {
        QFile::remove(work);
        throw AppError(kErrNoPermission, "Cannot replace the file " + target + ".");
    }
}

// The work file lies in the target's folder, so that the rename stays within one file system. One
// left by an earlier run is removed first, because VACUUM INTO refuses a file that already has
// content.
QString FreshWorkFile(const QString& target) {
    const QString work = target + ".new";
    if (QFile::exists(work) && !QFile::remove(work))
        throw AppError(kErrNoPermission, "Cannot replace the file " + work + ".");
    return work;
}

} // namespace

void CopyDatabaseInto(const QSqlDatabase& db, const QString& target) {
    const QString work = FreshWorkFile(target);
    try {
        ExecSql(db, "VACUUM INTO ?", {work});
    } catch (const AppError& e) {
        // The room must be asked for before the work file is removed, since removing it frees the
        // very room that was short.
        const bool full = e.number() == kErrDiskFull || NoRoomFor(work);
        QFile::remove(work);
        QFile::remove(work + "-journal");
        // A full disk is reported with the target's name, not that of the work file.
        throw full ? DiskFull(target) : e;
    }
    PutInPlace(work, target);
}

QString BackupPath() {
    return ProgramFile("VORNABAK.MDB");
}

QString EarlierBackupPath() {
    return ProgramFile("VORNABAK.OLD");
}

// Keeps two generations and returns the path of the newest one that passes the check, or an empty
// string when neither does. `writeCopy` must create the file at the path it is given; if it
// throws, both backups are left as they were.
QString WriteBackup(const std::function<void(const QString& work)>& writeCopy) {
    const QString backup = BackupPath();
    const QString earlier = EarlierBackupPath();
    const QString work = FreshWorkFile(backup);
    try {
        writeCopy(work);
    } catch (const AppError& e) {
        const bool full = e.number() == kErrDiskFull || NoRoomFor(work);
        QFile::remove(work);
        throw full ? DiskFull(backup) : e;
    } catch (...) {
        // Also for an exception that is no AppError, the unfinished copy must not stay.
        QFile::remove(work);
        throw;
    }
    // Each file is checked once, and only when its answer decides something.
    std::optional<bool> backupWhole, earlierWhole;
    const auto passes = [](std::optional<bool>& known, const QString& path) {
        if (!known)
            known = PassesWholeCheck(path);
        return *known;
    };
    // Checked before a file is moved, but a copy that fails is still put in place; the answer
    // decides which path is returned.
    const bool whole = PassesWholeCheck(work);
    // A file that fails the check never takes the place of one that passes it: the backup becomes
    // the earlier one unless it fails and the earlier one passes.
    const bool rotate = QFileInfo(backup).isFile() &&
                        (!QFileInfo(earlier).exists() || passes(backupWhole, backup) || !passes(earlierWhole, earlier));
    // With no earlier backup the present one is moved without a check. If the present one fails
    // and the earlier one passes, nothing is moved and the new copy overwrites the present one.
    if (rotate) {
        std::error_code error;
        std::filesystem::rename(backup.toStdString(), earlier.toStdString(), error);
        if (error) {
            QFile::remove(work);
            throw AppError(kErrNoPermission, "Cannot replace the file " + earlier + ".");
        }
        // The earlier name now holds the former backup, so its answer moves along. If it was not
        // checked yet, the answer stays open and passes finds it when asked.
        earlierWhole = backupWhole;
    }
    PutInPlace(work, backup);
    if (whole)
        return backup;
    return passes(earlierWhole, earlier) ? earlier : QString();
}

// Copies the bytes without SQLite and takes no lock, so no connection may write to the database
// meanwhile. An error thrown here goes through WriteBackup, which removes the work file.
QString BackUpDatabaseFile(const QString& database) {
    return WriteBackup([&](const QString& work) {
        std::error_code error;
        std::filesystem::copy_file(QFile::encodeName(database).toStdString(), QFile::encodeName(work).toStdString(),
                                   error);
        if (error && NoRoomError(error.value()))
            throw DiskFull(work);
        if (error)
            throw AppError(75, "Path/File access error: " + BackupPath());
    });
}

void CompactDatabase(const QString& source, const QString& target) {
    // Opening a missing file would create an empty database, so its absence must be found before
    // the connection is made.
    if (!FileExists(source))
        throw AppError(3024, "Could not find file '" + source + "'.");
    MaintenanceConnection connection(source, "vorna_compact");
    CopyDatabaseInto(connection.db(), target);
}

// No connection may have `path` open, and `work` must lie on the same file system for the rename
// to succeed.
void ReplaceDatabaseFile(const QString& work, const QString& path) {
    // These belong to the old file. SQLite would apply a journal or log left beside the new one to
    // it and damage it, so they go before the rename.
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        if (QFile::exists(path + suffix) && !QFile::remove(path + suffix))
            throw AppError(75, "Path/File access error: " + path + suffix);
    }
    // The new file keeps the owner, group and rights of the one it replaces, as far as this
    // process may give them: an owner or group it may not set stays its own.
    struct stat old = {};
    // With no file at `path` there is nothing to copy, and the new file keeps its own owner and
    // rights. They are set before the rename, so the file does not appear under its final name
    // with other ones.
    if (::stat(QFile::encodeName(path).constData(), &old) == 0) {
        const QByteArray file = QFile::encodeName(work);
        // A process that may not give the file away may still set a group it belongs to; -1 leaves
        // the owner as it is.
        if (::chown(file.constData(), old.st_uid, old.st_gid) != 0)
            (void)::chown(file.constData(), uid_t(-1), old.st_gid);
        if (!QFile::setPermissions(work, QFile::permissions(path)))
            throw AppError(75, "Path/File access error: " + work);
    }
    std::error_code error;
    std::filesystem::rename(work.toStdString(), path.toStdString(), error);
    if (error)
        throw AppError(75, "Path/File access error: " + path);
}

// Finds the table without regard to case and returns its name as the database spells it, or an
// empty string when there is none.
QString StoredTableName(const QSqlDatabase& db, const QString& schema, const QString& table) {
    return QueryValue(db,
                      "SELECT name FROM " + QuoteName(schema) +
                          ".sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE",
                      {table})
        .toString();
}

QList<ColumnInfo> StoredColumns(const QSqlDatabase& db, const QString& schema, const QString& table) {
    QSqlQuery query =
        Run(db, "SELECT name, type, \"notnull\", dflt_value, pk FROM pragma_table_info(?, ?) ORDER BY cid",
            {table, schema});
    QList<ColumnInfo> columns;
    while (query.next()) {
        columns.append({query.value(0).toString(), query.value(1).toString(), query.value(2).toInt() != 0,
                        query.value(3).toString(), query.value(4).toInt() != 0});
    }
    return columns;
}

namespace {

AppError NotProgramDatabase(const QString& path, const QString& what) {
    return AppError(kErrNoProgramDatabase, "The database file " + QDir::toNativeSeparators(path) + " " + what);
}

// Bytes 0x10 0x00 give 4096. The cast to quint8 keeps a byte above 127 from turning negative;
// `size` may be 4 at most.
quint32 BigEndian(const QByteArray& bytes, int offset, int size) {
    quint32 value = 0;
    for (int i = 0; i < size; ++i)
        value = value << 8 | quint8(bytes[offset + i]);
    return value;
}

} // namespace

// Reads the file without SQLite, which would take an empty file for a new database.
void CheckDatabaseFileHeader(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw AppError(kErrNoPermission, "The database file " + QDir::toNativeSeparators(path) + " cannot be read.");
    const qint64 size = file.size();
    if (size == 0)
        throw NotProgramDatabase(path, "is empty: it holds none of V*O*R*N*A's tables.");
    const QByteArray header = file.read(100);
    // The 16 bytes are the 15 characters and the zero that ends them.
    if (!header.startsWith(QByteArray("SQLite format 3", 16)))
        throw NotProgramDatabase(path, "holds none of V*O*R*N*A's tables: it is another program's file.");
    // The field has two bytes, too few for 65536, which the format writes as 1. A header shorter
    // than 100 bytes gives 0 and fails the size test below.
    const qint64 pageSize = header.size() < 100 ? 0 : BigEndian(header, 16, 2) == 1 ? 65536 : BigEndian(header, 16, 2);
    // The page count of the header holds when the change counter beside it is that of the last write.
    const bool countValid = header.size() == 100 && BigEndian(header, 24, 4) == BigEndian(header, 92, 4);
    const qint64 pages = countValid ? BigEndian(header, 28, 4) : 0;
    // With pages of 4096 bytes and a count of 10 the file needs at least 40960 bytes; a longer one
    // passes. Without a valid count it must only be a whole number of pages.
    if (pageSize < 512 || size < pageSize || size < pages * pageSize || (!countValid && size % pageSize != 0))
        throw NotProgramDatabase(path, "is cut short: it ends before its last page.");
}

// Tables the program does not know are passed over. Holding none of its own is told apart from
// lacking some, and in the second case the first one missing is named.
void CheckWholeDatabase(const QSqlDatabase& db, const QString& path, RequiredTables required) {
    QList<bool> held(kTableCount, false);
    QSqlQuery tables = Run(db, "SELECT name FROM main.sqlite_master WHERE type = 'table'", {});
    while (tables.next()) {
        const int index = TableIndex(tables.value(0).toString());
        if (index >= 0)
            held[index] = true;
    }
    if (!held.contains(true))
        throw NotProgramDatabase(path, "holds none of V*O*R*N*A's tables: it is another program's file.");
    for (int i = 0; i < kTableCount; ++i) {
        if (held[i])
            continue;
        // A database of an earlier edition lacks the tables added since, never those of the set-up.
        if (required == RequiredTables::Every || ClassifyTable(gTableDefs[i].Name) == TableClass::ConfigurationTable)
            throw NotProgramDatabase(path, "is not a whole V*O*R*N*A database: it lacks the table " +
                                               gTableDefs[i].Name + ".");
    }
}

void CheckWholeDatabaseFile(const QString& path, RequiredTables required) {
    // Must come before the connection, which would create a missing file.
    CheckDatabaseFileHeader(path);
    try {
        MaintenanceConnection connection(path, "vorna_whole_check");
        CheckWholeDatabase(connection.db(), path, required);
    } catch (const AppError& e) {
        // Only damage found by SQLite is reworded; the errors of the checks themselves have
        // another number and pass on as they are.
        if (e.number() == kErrCorrupt)
            throw NotProgramDatabase(path, "cannot be read as a database: its list of tables is damaged.");
        throw;
    }
}

// Answers false for whatever fails with an AppError, so also for a file that stays locked beyond
// the wait or cannot be read.
bool PassesWholeCheck(const QString& path) {
    if (!QFileInfo(path).isFile())
        return false;
    try {
        CheckWholeDatabaseFile(path);
        MaintenanceConnection connection(path, "vorna_integrity_check");
        // The 1 ends the check at the first problem; a sound database gives the single row "ok".
        return QueryValue(connection.db(), "PRAGMA integrity_check(1)").toString() == "ok";
    } catch (const AppError&) {
        return false;
    }
}

// SQLite creates sqlite_sequence with the first AUTOINCREMENT table, so it may be absent. Both
// that and a table without a row there give 0.
qint64 AutoNumberCounter(const QSqlDatabase& db, const QString& table) {
    if (StoredTableName(db, "main", "sqlite_sequence").isEmpty())
        return 0;
    return QueryValue(db, "SELECT seq FROM main.sqlite_sequence WHERE name = ? COLLATE NOCASE", {table}).toLongLong();
}

// sqlite_sequence has no unique key on the name, so REPLACE would add a second row; the old one is
// deleted instead. The two statements need a transaction around them if both or neither must hold.
// SQLite numbers the next row from value + 1, or higher if the table already holds a higher key.
void SetAutoNumberCounter(const QSqlDatabase& db, const QString& table, qint64 value) {
    ExecSql(db, "DELETE FROM main.sqlite_sequence WHERE name = ? COLLATE NOCASE", {table});
    ExecSql(db, "INSERT INTO main.sqlite_sequence (name, seq) VALUES (?, ?)", {table, value});
}
