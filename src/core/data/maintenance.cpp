#include "core/data/maintenance.h"
#include "core/data/apperror.h"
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

namespace {

// SQLite's primary result codes.
enum SqliteCode {
    kPerm = 3,
    kBusy = 5,
    kLocked = 6,
    kReadOnly = 8,
    kIoError = 10,
    kCorrupt = 11,
    kConstraint = 19,
    kAuth = 23,
    kNotADatabase = 26,
};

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
    case kPerm:
    case kReadOnly:
    case kAuth:
        return kErrNoPermission;
    case kConstraint:
        if (error.databaseText().contains("CHECK constraint failed"))
            return kErrTextTooLong;
        break;
    }
    return error.nativeErrorCode().toInt();
}

QSqlQuery Run(const QSqlDatabase& db, const QString& sql, const QVariantList& values) {
    QSqlQuery query(db);
    {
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

QVariant QueryValue(const QSqlDatabase& db, const QString& sql, const QVariantList& values) {
    QSqlQuery query = Run(db, sql, values);
    return query.next() ? query.value(0) : QVariant();
}

MaintenanceConnection::MaintenanceConnection(const QString& path, const QString& connectionName, bool exclusive)
    : m_name(connectionName) {
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", m_name);
    db.setDatabaseName(path);
    db.setConnectOptions("QSQLITE_BUSY_TIMEOUT=1000");
    if (!db.open())
        ThrowSqlError(db.lastError());
    // As on the shared connection: a row that REPLACE removes fires the delete triggers.
    ExecSql(db, "PRAGMA recursive_triggers = ON");
    if (exclusive) {
        // In exclusive locking mode the lock that a write transaction takes is kept until the close.
        ExecSql(db, "PRAGMA main.locking_mode = EXCLUSIVE");
        ExecSql(db, "BEGIN EXCLUSIVE");
        ExecSql(db, "COMMIT");
    }
}

MaintenanceConnection::~MaintenanceConnection() {
    {
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(m_name);
}

QSqlDatabase MaintenanceConnection::db() const {
    return QSqlDatabase::database(m_name, false);
}

void AttachDatabase(const QSqlDatabase& db, const QString& path, const QString& alias) {
    ExecSql(db, "ATTACH DATABASE ? AS " + QuoteName(alias), {path});
}

void AttachDatabaseReadOnly(const QSqlDatabase& db, const QString& path, const QString& alias) {
    ExecSql(db, "PRAGMA trusted_schema = OFF");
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
    std::filesystem::rename(work.toStdString(), target.toStdString(), error);
    if (error) {
        QFile::remove(work);
        throw AppError(kErrNoPermission, "Cannot replace the file " + target + ".");
    }
}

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
    } catch (...) {
        QFile::remove(work);
        throw;
    }
    PutInPlace(work, target);
}

QString BackupPath() {
    return ProgramFile("VORNABAK.MDB");
}

QString EarlierBackupPath() {
    return ProgramFile("VORNABAK.OLD");
}

void WriteBackup(const std::function<void(const QString& work)>& writeCopy) {
    const QString backup = BackupPath();
    const QString work = FreshWorkFile(backup);
    try {
        writeCopy(work);
    } catch (...) {
        QFile::remove(work);
        throw;
    }
    if (QFileInfo(backup).isFile()) {
        std::error_code error;
        std::filesystem::rename(backup.toStdString(), EarlierBackupPath().toStdString(), error);
        if (error) {
            QFile::remove(work);
            throw AppError(kErrNoPermission, "Cannot replace the file " + EarlierBackupPath() + ".");
        }
    }
    PutInPlace(work, backup);
}

void BackUpDatabaseFile(const QString& database) {
    WriteBackup([&](const QString& work) {
        if (!QFile::copy(database, work))
            throw AppError(75, "Path/File access error: " + BackupPath());
    });
}

void CompactDatabase(const QString& source, const QString& target) {
    if (!FileExists(source))
        throw AppError(3024, "Could not find file '" + source + "'.");
    MaintenanceConnection connection(source, "vorna_compact");
    CopyDatabaseInto(connection.db(), target);
}

void ReplaceDatabaseFile(const QString& work, const QString& path) {
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        if (QFile::exists(path + suffix) && !QFile::remove(path + suffix))
            throw AppError(75, "Path/File access error: " + path + suffix);
    }
    std::error_code error;
    std::filesystem::rename(work.toStdString(), path.toStdString(), error);
    if (error)
        throw AppError(75, "Path/File access error: " + path);
}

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

AppError NoDefinedTablesError() {
    return AppError(kErrNoProgramDatabase, "The database file holds none of V*O*R*N*A's tables: it is empty or "
                                           "another program's file.");
}

void CheckWholeDatabase(const QSqlDatabase& db, const QString& path) {
    QList<bool> held(kTableCount, false);
    QSqlQuery tables = Run(db, "SELECT name FROM main.sqlite_master WHERE type = 'table'", {});
    while (tables.next()) {
        const int index = TableIndex(tables.value(0).toString());
        if (index >= 0)
            held[index] = true;
    }
    const qsizetype missing = held.indexOf(false);
    if (missing < 0)
        return;
    if (!held.contains(true))
        throw NoDefinedTablesError();
    throw AppError(kErrNoProgramDatabase, "The database file " + QDir::toNativeSeparators(path) +
                                              " is not a whole V*O*R*N*A database: it lacks the table " +
                                              gTableDefs[missing].Name + ".");
}

void CheckWholeDatabaseFile(const QString& path) {
    // An empty file is not opened: SQLite would take it for a new database.
    if (QFileInfo(path).size() == 0)
        throw NoDefinedTablesError();
    try {
        MaintenanceConnection connection(path, "vorna_whole_check");
        CheckWholeDatabase(connection.db(), path);
    } catch (const AppError& e) {
        if (e.number() == kErrCorrupt)
            throw NoDefinedTablesError();
        throw;
    }
}

qint64 AutoNumberCounter(const QSqlDatabase& db, const QString& table) {
    if (StoredTableName(db, "main", "sqlite_sequence").isEmpty())
        return 0;
    return QueryValue(db, "SELECT seq FROM main.sqlite_sequence WHERE name = ? COLLATE NOCASE", {table}).toLongLong();
}

void SetAutoNumberCounter(const QSqlDatabase& db, const QString& table, qint64 value) {
    ExecSql(db, "DELETE FROM main.sqlite_sequence WHERE name = ? COLLATE NOCASE", {table});
    ExecSql(db, "INSERT INTO main.sqlite_sequence (name, seq) VALUES (?, ?)", {table, value});
}
