#include "core/data/database.h"

#include "core/data/dbdates.h"
#include "core/data/dberror.h"
#include "core/data/sqlscan.h"

#include <QSqlError>

namespace {
int gBusyTimeoutMs = kBusyTimeoutMs;
TableRightsHook gRightsHook;

void Exec(const QSqlDatabase& db, const QString& sql, int errorIfBusy) {
    QSqlQuery q(db);
    if (q.exec(sql))
        return;
    const AppError e = DbErrorFrom(q.lastError());
    throw e.number() == kErrLocked ? AppError(errorIfBusy, QStringLiteral("The database is opened exclusively by "
                                                                          "another user."))
                                   : e;
}

AppError NoPermissionError(const QString& table, TableOp op) {
    switch (op) {
    case TableOp::Select:
        return AppError(kErrNoReadPermission,
                        QStringLiteral("Record(s) cannot be read; no read permission on '%1'.").arg(table));
    case TableOp::Insert:
        return AppError(kErrNoInsertPermission,
                        QStringLiteral("Record(s) cannot be added; no insert data permission on '%1'.").arg(table));
    case TableOp::Update:
        return AppError(kErrNoUpdatePermission,
                        QStringLiteral("Record(s) cannot be updated; no update data permission on '%1'.").arg(table));
    case TableOp::Delete:
        break;
    }
    return AppError(kErrNoDeletePermission,
                    QStringLiteral("Record(s) cannot be deleted; no delete data permission on '%1'.").arg(table));
}

QString TableName(QString name) {
    if (name.startsWith(QStringLiteral("main."), Qt::CaseInsensitive))
        name = name.mid(5);
    return name;
}
} // namespace

void SetBusyTimeout(int milliseconds) {
    gBusyTimeoutMs = milliseconds;
}
int BusyTimeout() {
    return gBusyTimeoutMs;
}

QSqlDatabase OpenConnection(const QString& name, const QString& path, OpenMode mode) {
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(gBusyTimeoutMs));
        try {
            if (!db.open())
                throw DbErrorFrom(db.lastError());
            Exec(db, QStringLiteral("PRAGMA foreign_keys=OFF"), kErrInUse);
            if (mode == OpenMode::Exclusive) {
                // In exclusive locking mode the lock taken by the transaction is kept after it ends.
                Exec(db, QStringLiteral("PRAGMA locking_mode=EXCLUSIVE"), kErrInUse);
                Exec(db, QStringLiteral("BEGIN EXCLUSIVE"), kErrInUse);
                Exec(db, QStringLiteral("COMMIT"), kErrInUse);
            }
            Exec(db, QStringLiteral("SELECT count(*) FROM sqlite_master"), kErrInUse);
            return db;
        } catch (const AppError&) {
            db.close();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(name);
            throw;
        }
    }
}

void CloseConnection(const QString& name) {
    {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        if (db.isValid())
            db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

QSqlDatabase Db() {
    return QSqlDatabase::database(kSharedConnectionName, false);
}

void OpenSharedConnection(const QString& path, OpenMode mode) {
    CloseSharedConnection();
    OpenConnection(kSharedConnectionName, path, mode);
}

void CloseSharedConnection() {
    if (QSqlDatabase::contains(kSharedConnectionName))
        CloseConnection(kSharedConnectionName);
}

void SetTableRightsHook(TableRightsHook hook) {
    gRightsHook = std::move(hook);
}

void CheckTableRight(const QSqlDatabase& db, const QString& table, TableOp op) {
    if (gRightsHook && db.connectionName() == kSharedConnectionName && !gRightsHook(table, op))
        throw NoPermissionError(table, op);
}

std::vector<TableUse> TablesOfStatement(const QString& sql) {
    const std::vector<SqlToken> t = ScanSql(sql);
    auto isName = [&](size_t i) {
        return i < t.size() && t[i].word && !t[i].text[0].isDigit() && !IsClauseKeyword(t[i]);
    };
    std::vector<TableUse> uses;
    const bool isDelete = !t.empty() && t[0].is("DELETE");
    bool deleteTargetSeen = false;
    for (size_t i = 0; i + 1 < t.size(); ++i) {
        if (t[i].is("INTO") && isName(i + 1)) {
            uses.push_back({TableName(t[i + 1].text), TableOp::Insert});
        } else if (t[i].is("UPDATE") && i == 0) {
            const size_t j = t[1].is("OR") ? 3 : 1;
            if (isName(j))
                uses.push_back({TableName(t[j].text), TableOp::Update});
        } else if (t[i].is("JOIN") && isName(i + 1)) {
            uses.push_back({TableName(t[i + 1].text), TableOp::Select});
        } else if (t[i].is("FROM")) {
            // The comma list after FROM: each item a name with an optional alias, or a subquery.
            size_t j = i + 1;
            while (j < t.size()) {
                if (isName(j)) {
                    const bool target = isDelete && !deleteTargetSeen;
                    uses.push_back({TableName(t[j].text), target ? TableOp::Delete : TableOp::Select});
                    deleteTargetSeen = deleteTargetSeen || target;
                    ++j;
                    if (j < t.size() && t[j].is("AS"))
                        ++j;
                    if (isName(j))
                        ++j;
                }
                if (j < t.size() && t[j].text == QLatin1String(","))
                    ++j;
                else
                    break;
            }
        }
    }
    return uses;
}

QSqlQuery PrepareBound(const QSqlDatabase& db, const QString& sql, const QVariantList& binds) {
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        throw DbErrorFrom(q.lastError());
    for (const QVariant& v : binds)
        q.addBindValue(ToStored(v));
    return q;
}

namespace {
QSqlQuery Run(const QString& sql, const QVariantList& binds, const QSqlDatabase& db) {
    QString table;
    for (const TableUse& use : TablesOfStatement(sql)) {
        CheckTableRight(db, use.table, use.op);
        if (table.isEmpty())
            table = use.table;
    }
    QSqlQuery q = PrepareBound(db, sql, binds);
    if (!q.exec())
        throw DbErrorFrom(q.lastError(), table);
    return q;
}
} // namespace

int ExecuteSQL(const QString& sql, const QVariantList& binds, const QSqlDatabase& db) {
    QSqlQuery q = Run(sql, binds, db);
    const int rows = q.numRowsAffected();
    q.finish();
    return rows;
}

QSqlQuery Query(const QString& sql, const QVariantList& binds, const QSqlDatabase& db) {
    return Run(sql, binds, db);
}

Transaction::Transaction(const QSqlDatabase& db) : m_db(db) {
    ExecuteSQL(QStringLiteral("BEGIN IMMEDIATE"), {}, m_db);
    m_open = true;
}

Transaction::~Transaction() {
    if (m_open) {
        QSqlQuery q(m_db);
        q.exec(QStringLiteral("ROLLBACK"));
    }
}

void Transaction::Commit() {
    ExecuteSQL(QStringLiteral("COMMIT"), {}, m_db);
    m_open = false;
}
