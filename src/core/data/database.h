#pragma once
#include "core/data/tablerights.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

// The one shared connection of the program to the database, which carries the rights check of
// tablerights.h, and the helpers that run single statements on it. Every failure reaches the
// caller as an AppError of dberror.h.

inline const QString kSharedConnectionName = QStringLiteral("vorna_shared");
// How long a statement waits for another workstation's lock before it fails as "record locked".
inline constexpr int kBusyTimeoutMs = 5000;

// The busy timeout that connections opened from now on use (tests shorten it).
void SetBusyTimeout(int milliseconds);
int BusyTimeout();

enum class OpenMode { Shared, Exclusive };

// Opens a connection of that name on a SQLite file with the busy timeout, foreign keys off and
// recursive triggers on, and checks that the file is a readable database. Exclusive holds the file locked against every
// other connection until it is closed; when another connection holds it that way, or a shared
// open meets an exclusive holder, the error is kErrInUse. A connection that is open but idle holds
// no lock at all: only the presence lock tells whether another workstation uses the file.
QSqlDatabase OpenConnection(const QString& name, const QString& path, OpenMode mode = OpenMode::Shared);
// Closes and removes a connection opened by OpenConnection.
void CloseConnection(const QString& name);

// The shared connection: opened after log-in, used by every window.
QSqlDatabase Db();
void OpenSharedConnection(const QString& path, OpenMode mode = OpenMode::Shared);
void CloseSharedConnection();

// Prepares `sql` on `db` and binds the values to its positional ? markers; QDate and QDateTime
// values are bound as their stored text.
QSqlQuery PrepareBound(const QSqlDatabase& db, const QString& sql, const QVariantList& binds);

// Runs one statement that returns no rows; the number of rows it changed.
int ExecuteSQL(const QString& sql, const QVariantList& binds = {}, const QSqlDatabase& db = Db());
// Runs one SELECT; the query stands before its first row (forward only).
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
