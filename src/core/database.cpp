/*
 * Opens and closes named SQLite connections, runs SQL on them with a rights check in front, and
 * wraps transactions. A statement given to ExecuteSQL or Query is cut into tokens, the tables it
 * uses are read off those tokens, and each is put to the rights hook before the statement is
 * prepared, bound and run. Failures leave as AppError exceptions, except a failed rollback, which
 * is ignored. The busy timeout and the rights hook are shared by the whole process without a lock,
 * and the timeout reaches a connection as it opens, so it has to be set before that.
 */
#include "core/database.h"

#include "core/dbdates.h"
#include "core/dberror.h"

#include <QSqlError>

namespace {
int gBusyTimeoutMs = kBusyTimeoutMs;
TableRightsHook gRightsHook;

void Exec(const QSqlDatabase& db, const QString& sql, int errorIfBusy) {
    QSqlQuery q(db);
    if (q.exec(sql))
        return;
    const AppError e = DbErrorFrom(q.lastError());
    // A lock error takes the number the caller chose and a message about exclusive use; other
    // errors pass on unchanged.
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

// Splits SQL text into words (a dotted name is one word, quotes removed), single punctuation
// characters and nothing for string literals and comments.
QStringList Tokens(const QString& sql) {
    QStringList tokens;
    const int n = sql.size();
    int i = 0;
    auto quotedEnd = [&](QChar close, int from) {
        int j = sql.indexOf(close, from + 1);
        return j < 0 ? n : j;
    };
    while (i < n) {
        const QChar c = sql[i];
        if (c.isSpace()) {
            ++i;
        } else if (c == '\'') {
            // A doubled quote belongs to the literal and is stepped over as a pair: in 'it''s' the
            // scan passes the two inner quotes together and stops at the last one. An unclosed
            // literal runs to the end of the text.
            int j = i + 1;
            while (j < n && !(sql[j] == '\'' && !(j + 1 < n && sql[j + 1] == '\'')))
                j += sql[j] == '\'' ? 2 : 1;
            i = j + 1;
        } else if (c == '-' && i + 1 < n && sql[i + 1] == '-') {
            const int j = sql.indexOf('\n', i);
            i = j < 0 ? n : j + 1;
        } else if (c == '/' && i + 1 < n && sql[i + 1] == '*') {
            const int j = sql.indexOf(QStringLiteral("*/"), i + 2);
            i = j < 0 ? n : j + 2;
        } else if (c.isLetterOrNumber() || c == '_' || c == '"' || c == '[' || c == '`') {
            QString word;
            // Quoted and bare pieces that touch are joined, so main."COMMLOG" becomes the one word
            // main.COMMLOG, which TableName later cuts to COMMLOG.
            while (i < n) {
                const QChar d = sql[i];
                if (d == '"' || d == '[' || d == '`') {
                    const int j = quotedEnd(d == '[' ? QChar(']') : d, i);
                    word += sql.mid(i + 1, j - i - 1);
                    i = j + 1;
                } else if (d.isLetterOrNumber() || d == '_' || d == '$' || d == '.') {
                    word += d;
                    ++i;
                } else {
                    break;
                }
            }
            tokens << word;
        } else {
            tokens << QString(c);
            ++i;
        }
    }
    return tokens;
}

bool Is(const QString& token, const char* keyword) { return token.compare(QLatin1String(keyword), Qt::CaseInsensitive) == 0; }

// Tells a table's alias from the clause after it: in FROM STATUS WHERE, the WHERE must not be
// taken for an alias of STATUS.
bool IsClauseWord(const QString& t) {
    static const char* words[] = {"WHERE", "ORDER", "GROUP", "HAVING", "LIMIT", "JOIN",   "LEFT",      "RIGHT",
                                  "FULL",  "INNER", "OUTER", "CROSS",  "NATURAL", "ON",   "USING",     "UNION",
                                  "EXCEPT", "INTERSECT", "SET", "VALUES", "SELECT", "DEFAULT", "WINDOW", "RETURNING"};
    for (const char* w : words)
        if (Is(t, w))
            return true;
    return false;
}

bool IsName(const QString& t) { return !t.isEmpty() && (t[0].isLetter() || t[0] == '_'); }

QString TableName(QString name) {
    if (name.startsWith(QStringLiteral("main."), Qt::CaseInsensitive))
        name = name.mid(5);
    return name;
}
} // namespace

void SetBusyTimeout(int milliseconds) { gBusyTimeoutMs = milliseconds; }
int BusyTimeout() { return gBusyTimeoutMs; }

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
                // The locking mode by itself takes no lock until the file is used, so this empty
                // transaction takes it now and a second user is noticed at opening.
                Exec(db, QStringLiteral("BEGIN EXCLUSIVE"), kErrInUse);
                Exec(db, QStringLiteral("COMMIT"), kErrInUse);
            }
            // SQLite puts off reading the file until a statement needs it. Reading the schema here
            // makes a locked or unreadable database fail while the connection can still be
            // removed.
            Exec(db, QStringLiteral("SELECT count(*) FROM sqlite_master"), kErrInUse);
            return db;
        } catch (const AppError&) {
            db.close();
            // Qt wants no handle left on a connection when it is removed, so the local one is let
            // go first.
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(name);
            throw;
        }
    }
}

void CloseConnection(const QString& name) {
    {
        // The inner block ends this handle before removeDatabase runs; false keeps the lookup from
        // opening a closed connection.
        QSqlDatabase db = QSqlDatabase::database(name, false);
        if (db.isValid())
            db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

QSqlDatabase Db() { return QSqlDatabase::database(kSharedConnectionName, false); }

void OpenSharedConnection(const QString& path, OpenMode mode) {
    // The name has to be free first, because addDatabase replaces a connection that already bears
    // it.
    CloseSharedConnection();
    OpenConnection(kSharedConnectionName, path, mode);
}

void CloseSharedConnection() {
    if (QSqlDatabase::contains(kSharedConnectionName))
        CloseConnection(kSharedConnectionName);
}

void SetTableRightsHook(TableRightsHook hook) { gRightsHook = std::move(hook); }

void CheckTableRight(const QSqlDatabase& db, const QString& table, TableOp op) {
    // Other connections than the shared one, and a process without a hook, pass unchecked.
    if (gRightsHook && db.connectionName() == kSharedConnectionName && !gRightsHook(table, op))
        throw NoPermissionError(table, op);
}

std::vector<TableUse> TablesOfStatement(const QString& sql) {
    const QStringList t = Tokens(sql);
    std::vector<TableUse> uses;
    const QString first = t.value(0);
    const bool isDelete = Is(first, "DELETE");
    bool deleteTargetSeen = false;
    for (int i = 0; i + 1 < t.size(); ++i) {
        if (Is(t[i], "INTO") && IsName(t[i + 1])) {
            uses.push_back({TableName(t[i + 1]), TableOp::Insert});
        } else if (Is(t[i], "UPDATE") && i == 0) {
            // UPDATE counts as the first word alone, so the DO UPDATE SET of an upsert names no
            // table. In UPDATE OR IGNORE STATUS, the OR moves j from 1 to 3, onto STATUS.
            int j = i + 1;
            if (Is(t[j], "OR"))
                j += 2;
            if (j < t.size() && IsName(t[j]))
                uses.push_back({TableName(t[j]), TableOp::Update});
        } else if (Is(t[i], "JOIN") && IsName(t[i + 1])) {
            uses.push_back({TableName(t[i + 1]), TableOp::Select});
        } else if (Is(t[i], "FROM")) {
            // The comma list after FROM: each item a name with an optional alias, or a subquery.
            int j = i + 1;
            // A subquery starts with a parenthesis, which is no name and ends this list; the outer
            // loop then meets the FROM inside it.
            while (j < t.size()) {
                if (IsName(t[j]) && !IsClauseWord(t[j])) {
                    // The first table after FROM in a DELETE is its target and later ones are
                    // read: DELETE FROM COMMLOG WHERE x IN (SELECT y FROM LEAVE) gives Delete on
                    // COMMLOG and Select on LEAVE.
                    const bool target = isDelete && !deleteTargetSeen;
                    uses.push_back({TableName(t[j]), target ? TableOp::Delete : TableOp::Select});
                    deleteTargetSeen = deleteTargetSeen || target;
                    ++j;
                    if (j < t.size() && Is(t[j], "AS"))
                        ++j;
                    if (j < t.size() && IsName(t[j]) && !IsClauseWord(t[j]))
                        ++j;
                }
                if (j < t.size() && t[j] == ",")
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
    // Set before the statement runs, so that Qt need not cache the rows; callers can step through
    // a result once, forwards.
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
        // The first table found stands in the error if the statement fails, while the rights of
        // all those found are checked.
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
    // Read before finish, which makes the query inactive and the count unavailable.
    const int rows = q.numRowsAffected();
    q.finish();
    return rows;
}

QSqlQuery Query(const QString& sql, const QVariantList& binds, const QSqlDatabase& db) { return Run(sql, binds, db); }

Transaction::Transaction(const QSqlDatabase& db) : m_db(db) {
    // IMMEDIATE takes the write lock at once, so a busy database fails here and not at the first
    // write, halfway through the work.
    ExecuteSQL(QStringLiteral("BEGIN IMMEDIATE"), {}, m_db);
    m_open = true;
}

Transaction::~Transaction() {
    if (m_open) {
        // A plain query is used because ExecuteSQL throws on failure, and an exception must not
        // leave a destructor.
        QSqlQuery q(m_db);
        q.exec(QStringLiteral("ROLLBACK"));
    }
}

void Transaction::Commit() {
    ExecuteSQL(QStringLiteral("COMMIT"), {}, m_db);
    // Reached only when COMMIT succeeded; after a failed one m_open stays true and the destructor
    // rolls back.
    m_open = false;
}
