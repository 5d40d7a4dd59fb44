#pragma once
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>
#include <functional>

// The one shared connection of the program to the database, its rights check, and the helpers
// that run single statements on it. Every failure reaches the caller as an AppError of dberror.h.

inline const QString kSharedConnectionName = QStringLiteral("vorna_shared");
// How long a statement waits for another workstation's lock before it fails as "record locked".
inline constexpr int kBusyTimeoutMs = 5000;

// The busy timeout that connections opened from now on use (tests shorten it).
void SetBusyTimeout(int milliseconds);
int BusyTimeout();

enum class OpenMode { Shared, Exclusive };

// Opens a connection of that name on a SQLite file with the busy timeout and foreign keys off,
// and checks that the file is a readable database. Exclusive holds the file locked against every
// other connection until it is closed; when another connection holds it that way, or a shared
// open meets an exclusive holder, the error is kErrInUse.
QSqlDatabase OpenConnection(const QString& name, const QString& path, OpenMode mode = OpenMode::Shared);
// Closes and removes a connection opened by OpenConnection.
void CloseConnection(const QString& name);

// The shared connection: opened after log-in, used by every window.
QSqlDatabase Db();
void OpenSharedConnection(const QString& path, OpenMode mode = OpenMode::Shared);
void CloseSharedConnection();

// Rights on tables. Every read and write of a table of the shared connection through the data
// layer asks the hook first and raises the "no permission" error of that operation when it
// answers false. The table name comes as written in the statement, without a "main." prefix;
// a table of an attached file keeps its schema prefix. By default everything is allowed.
enum class TableOp { Select, Insert, Update, Delete };
using TableRightsHook = std::function<bool(const QString& table, TableOp op)>;
void SetTableRightsHook(TableRightsHook hook);
// Asks the hook about one table when `db` is the shared connection; throws when refused.
void CheckTableRight(const QSqlDatabase& db, const QString& table, TableOp op);

// The tables that a statement reads or writes, each with its operation: the table after INSERT
// INTO / REPLACE INTO gets Insert, after UPDATE gets Update, after DELETE FROM gets Delete, and
// every other table named after FROM (with its comma list) or JOIN gets Select. String literals
// are skipped; a name may be quoted with "", [] or ``. Statements that define tables are not
// scanned for their own table.
struct TableUse {
    QString table;
    TableOp op;
};
std::vector<TableUse> TablesOfStatement(const QString& sql);

// Prepares `sql` on `db` and binds the values to its positional ? markers; QDate and QDateTime
// values are bound as their stored text.
QSqlQuery PrepareBound(const QSqlDatabase& db, const QString& sql, const QVariantList& binds);

// Runs one statement that returns no rows, after the rights check; the number of rows it changed.
int ExecuteSQL(const QString& sql, const QVariantList& binds = {}, const QSqlDatabase& db = Db());
// Runs one SELECT after the rights check; the query stands before its first row (forward only).
// Until it is read to its end or finished, other workstations cannot write to the file.
QSqlQuery Query(const QString& sql, const QVariantList& binds = {}, const QSqlDatabase& db = Db());

// A write transaction that starts at once (BEGIN IMMEDIATE) and is rolled back unless committed.
class Transaction {
public:
    explicit Transaction(const QSqlDatabase& db = Db());
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void Commit();

private:
    QSqlDatabase m_db;
    bool m_open = false;
};
