/*
 * Opens and closes named SQLite connections and runs single statements on them, turning engine
 * failures into AppErrors through DbErrorFrom. A statement is prepared and bound by PrepareBound,
 * executed by Run, and handed out by ExecuteSQL as a row count or by Query as a result to read.
 * Transaction uses the same helpers.
 */
#include "core/data/database.h"

#include "core/data/dbdates.h"
#include "core/data/dberror.h"
#include "core/data/textfold.h"

#include <QSqlError>

namespace {
int gBusyTimeoutMs = kBusyTimeoutMs;

// errorIfBusy replaces kErrLocked alone; other errors pass unchanged.
void Exec(const QSqlDatabase& db, const QString& sql, int errorIfBusy) {
    QSqlQuery q(db);
    if (q.exec(sql))
        return;
    const AppError e = DbErrorFrom(q.lastError());
    throw e.number() == kErrLocked ? AppError(errorIfBusy, QStringLiteral("The database is opened exclusively by "
                                                                          "another user."))
                                   : e;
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
        // URI names are taken by ATTACH only (a file attached read-only); the path opened here is
        // a plain file name.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1;QSQLITE_OPEN_URI").arg(gBusyTimeoutMs));
        try {
            if (!db.open())
                throw DbErrorFrom(db.lastError());
            Exec(db, QStringLiteral("PRAGMA foreign_keys=OFF"), kErrInUse);
            // A row that REPLACE removes fires the delete triggers, so that the text indexes that
            // they keep lose it too.
            Exec(db, QStringLiteral("PRAGMA recursive_triggers=ON"), kErrInUse);
            if (mode == OpenMode::Exclusive) {
                // In exclusive locking mode the lock taken by the transaction is kept after it ends.
                Exec(db, QStringLiteral("PRAGMA locking_mode=EXCLUSIVE"), kErrInUse);
                Exec(db, QStringLiteral("BEGIN EXCLUSIVE"), kErrInUse);
                Exec(db, QStringLiteral("COMMIT"), kErrInUse);
            }
            // SQLite does not read the file on opening it. Reading the schema makes a corrupt file
            // or an exclusive holder fail now, while the connection can still be removed.
            Exec(db, QStringLiteral("SELECT count(*) FROM sqlite_master"), kErrInUse);
            return db;
        } catch (const AppError&) {
            db.close();
            // removeDatabase needs every handle to the connection gone, so the local one is
            // emptied first.
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(name);
            throw;
        }
    }
}

void CloseConnection(const QString& name) {
    {
        // The false keeps Qt from opening a closed connection just to close it; the block ends the
        // handle's life before removeDatabase.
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
    try {
        const QSqlDatabase db = OpenConnection(kSharedConnectionName, path, mode);
        // A failure here closes the connection again, so that it is not left in use without its
        // rights check.
        RegisterTextFold(db);
        GuardTableRights(db);
    } catch (...) {
        CloseSharedConnection();
        throw;
    }
}

void CloseSharedConnection() {
    if (QSqlDatabase::contains(kSharedConnectionName))
        CloseConnection(kSharedConnectionName);
}

QSqlQuery PrepareBound(const QSqlDatabase& db, const QString& sql, const QVariantList& binds) {
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // A named object, so that it lives through the prepare below; an unnamed one would be gone
    // before it.
    const PreparingStatement statement(db, sql);
    if (!q.prepare(sql))
        throw DbErrorFrom(q.lastError());
    for (const QVariant& v : binds)
        q.addBindValue(ToStored(v));
    return q;
}

namespace {
QSqlQuery Run(const QString& sql, const QVariantList& binds, const QSqlDatabase& db) {
    QSqlQuery q = PrepareBound(db, sql, binds);
    if (!q.exec())
        throw DbErrorFrom(q.lastError());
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

// The write lock is taken here, so a busy file fails before any work is done. When BEGIN throws,
// no destructor runs and nothing is rolled back.
Transaction::Transaction(const QSqlDatabase& db) : m_db(db) {
    ExecuteSQL(QStringLiteral("BEGIN IMMEDIATE"), {}, m_db);
    m_open = true;
}

Transaction::~Transaction() {
    if (m_open) {
        // A plain query whose failure is ignored: an exception leaving a destructor would end the
        // program.
        QSqlQuery q(m_db);
        q.exec(QStringLiteral("ROLLBACK"));
    }
}

void Transaction::Commit() {
    ExecuteSQL(QStringLiteral("COMMIT"), {}, m_db);
    // Cleared only after COMMIT succeeded; when it throws, the destructor still rolls back.
    m_open = false;
}
