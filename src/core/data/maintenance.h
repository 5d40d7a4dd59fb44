#pragma once
#include "core/data/dberror.h"
#include "core/data/tablesql.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <functional>

class QSqlError;

// The work that the program does through SQLite's own commands: its own connections to database
// files, exclusive use of a file, attached files, copies and compaction, the stored shape of a
// table and its autonumber counter.

// The error number of a failure of the file itself, beside those of core/dberror.h.
inline constexpr int kErrDiskError = 3040;
// The error number of a file that is no whole database of the program: it cannot be read as a
// database, or it lacks tables of the definition.
inline constexpr int kErrNoProgramDatabase = 3343;

// Throws the failure as an AppError with its number: in use, corrupt, disk error, no permission,
// a refused value (too long for its column), or else SQLite's own code.
[[noreturn]] void ThrowSqlError(const QSqlError& error);
// Runs one statement with its values bound in order; throws on failure.
void ExecSql(const QSqlDatabase& db, const QString& sql, const QVariantList& values = {});
// The first column of the first row of a query; throws on failure.
QVariant QueryValue(const QSqlDatabase& db, const QString& sql, const QVariantList& values = {});

// A connection of its own to one database file, closed and removed when it goes out of scope.
// An exclusive connection holds the file for itself from the open to the close: no other
// connection can read or write it meanwhile. Opening one while another connection uses the file
// throws the "in use" error.
class MaintenanceConnection {
public:
    MaintenanceConnection(const QString& path, const QString& connectionName, bool exclusive = false);
    ~MaintenanceConnection();
    MaintenanceConnection(const MaintenanceConnection&) = delete;
    MaintenanceConnection& operator=(const MaintenanceConnection&) = delete;
    QSqlDatabase db() const;

private:
    QString m_name;
};

// Makes another database file readable and writable under an alias on the connection.
void AttachDatabase(const QSqlDatabase& db, const QString& path, const QString& alias);
// Makes another database file readable, and nothing more, under an alias on a connection opened by
// OpenConnection; its schema is not trusted to run functions of the program.
void AttachDatabaseReadOnly(const QSqlDatabase& db, const QString& path, const QString& alias);
void DetachDatabase(const QSqlDatabase& db, const QString& alias);
// Writes a consistent, compacted copy of the connection's database to target. The copy is written
// beside it and replaces it only when complete: a failure leaves an earlier target as it was.
void CopyDatabaseInto(const QSqlDatabase& db, const QString& target);
// The backup copy of the database in the program folder, VORNABAK.MDB, and the earlier backup
// that a new one keeps, VORNABAK.OLD.
QString BackupPath();
QString EarlierBackupPath();
// Makes a new backup: `writeCopy` writes the copy of the database into the work file that it is
// given, beside the backup; when it has, the copy takes the backup's name. The backup it replaces
// becomes the earlier backup (replacing the one there: one generation is kept) unless it fails
// PassesWholeCheck while the earlier one passes: a file that fails the check never takes the place
// of a copy that passes it. Returns the last good copy, the new backup when it passes, else the
// earlier one when that passes; empty when neither does. A failure leaves the backups as they were
// ("Disk full" when there was no room).
QString WriteBackup(const std::function<void(const QString& work)>& writeCopy);
// Makes a new backup in that way, a copy of the database file byte for byte.
QString BackUpDatabaseFile(const QString& database);
// Compacts the database file source into the file target, replacing it.
void CompactDatabase(const QString& source, const QString& target);
// Gives the finished database file `work` the name `path` in one step, replacing that file, with
// the owner, group and permissions of the file it replaces; a journal left beside `path` goes
// first, so that it is never played back into the new file. No connection may have `path` open.
void ReplaceDatabaseFile(const QString& work, const QString& path);

// The name of a stored table, looked up without regard to case in schema "main" or an alias;
// empty when there is none.
QString StoredTableName(const QSqlDatabase& db, const QString& schema, const QString& table);
// Which tables of the definition a database of the program holds: every one, or, for a database
// of an earlier edition that the upgrade brings to the definition, those of the set-up.
enum class RequiredTables { Every, SetUp };
// Throws kErrNoProgramDatabase, naming the file, when the database of `db`, the file at `path`,
// holds none of the tables of the definition (another program's database) or lacks one that is
// required (an export file; the first one lacked is named).
void CheckWholeDatabase(const QSqlDatabase& db, const QString& path, RequiredTables required = RequiredTables::Every);
// Throws kErrNoProgramDatabase, naming the file, when it is empty, is no SQLite file (another
// program's), or ends before the last page its header counts (cut short).
void CheckDatabaseFileHeader(const QString& path);
// The check of a database file that the program is to repair, compact or upgrade, made before
// anything is copied or written: the file's header, then its tables (CheckWholeDatabase), read
// over a connection of its own and never written; a file whose list of tables cannot be read is
// refused too.
void CheckWholeDatabaseFile(const QString& path, RequiredTables required = RequiredTables::Every);
// The check of a whole database of the program that decides which copy is a good one: the file
// passes CheckWholeDatabaseFile and SQLite's full integrity check.
bool PassesWholeCheck(const QString& path);
QList<ColumnInfo> StoredColumns(const QSqlDatabase& db, const QString& schema, const QString& table);
// The last value given out by a table's autonumber key; 0 when it has given none.
qint64 AutoNumberCounter(const QSqlDatabase& db, const QString& table);
void SetAutoNumberCounter(const QSqlDatabase& db, const QString& table, qint64 value);
