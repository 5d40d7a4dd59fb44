#include "core/data/tablerights.h"
#include "core/data/database.h"
#include "core/data/dberror.h"
#include "core/data/definedtables.h"
#include "core/data/guardedcopy.h"
#include "core/data/sqlscan.h"
#include "core/data/textindex.h"

#include <QSqlDriver>
#include <sqlite3.h>
#include <utility>

namespace {

TableRightsHook gRightsHook;
// The program is preparing a statement, with this text and shape.
bool gProgramPreparing = false;
QString gPreparing;
StatementShape gShape;
// The table whose rows the program reads to delete them.
QString gDeleting;
// A text index that a trigger opens reads its settings next.
bool gIndexOpening = false;
int gTextIndexUpkeep = 0;
std::optional<AppError> gRefused;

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

int Refuse(const AppError& error) {
    gRefused = error;
    return SQLITE_DENY;
}

int RefuseObject(const QString& object) {
    return Refuse(
        AppError(kErrNoPermission,
                 QStringLiteral("You do not have the necessary permissions to use the '%1' object.").arg(object)));
}

bool IsEngineTable(const QString& table) {
    return table.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive);
}

// The engine keeps the schema tables itself and refuses to let a statement write them.
bool IsSchemaTable(const QString& table) {
    for (const char* name : {"sqlite_master", "sqlite_schema", "sqlite_temp_master", "sqlite_temp_schema"})
        if (table.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The pragmas that only describe the database.
bool DescribingPragma(const QString& pragma) {
    for (const char* name : {"table_info", "table_xinfo", "index_list", "index_info", "index_xinfo", "foreign_key_list",
                             "quick_check", "integrity_check", "data_version", "database_list"})
        if (pragma.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Nothing may be thrown through the engine: a failure of the hook refuses the statement with it.
int TableRight(const QString& table, TableOp op) {
    try {
        return gRightsHook(table, op) ? SQLITE_OK : Refuse(NoPermissionError(table, op));
    } catch (const AppError& e) {
        return Refuse(e);
    } catch (...) {
        return Refuse(NoPermissionError(table, op));
    }
}

int Write(const QString& table, TableOp op) {
    if (IsSchemaTable(table))
        return SQLITE_OK;
    if (IsEngineTable(table))
        return RefuseObject(table);
    const int answer = TableRight(table, op);
    return answer == SQLITE_OK && gShape.replaces && op != TableOp::Delete ? TableRight(table, TableOp::Delete)
                                                                           : answer;
}

// A name that the statement gives to a common table expression is no table of the database: what
// it reads is checked table by table. A name of a defined table counts as that table.
bool CommonTable(const QString& name, const char* database) {
    return !(database && *database) && gShape.commonTables.contains(name, Qt::CaseInsensitive) &&
           !DefinedTables().contains(name, Qt::CaseInsensitive);
}

// A trigger that keeps a text index, and not a name that the statement being prepared gives to
// something of its own (a common table expression).
bool OwnTextIndexTrigger(const char* trigger) {
    const QString name = QString::fromUtf8(trigger);
    return trigger && IsTextIndexTrigger(name) && !gPreparing.contains(name, Qt::CaseInsensitive);
}

// A text index is read with the right to read its table and written only by the triggers that keep
// it and by the program's own upkeep. What a statement of the program names is checked as it is
// prepared; while none is being prepared, the engine prepares the statements by which the index
// reads and writes the tables it is kept in, for a statement already allowed. An index that a
// trigger opens reads its settings at once.
int TextIndexAccess(int action, const QString& name, const QString& indexed, const char* trigger, bool opening) {
    const bool store = IsTextIndexStore(name);
    if (action == SQLITE_READ) {
        if (!gProgramPreparing || (opening && store && name.endsWith(QLatin1String("_config"), Qt::CaseInsensitive))) {
            gIndexOpening = opening;
            return SQLITE_OK;
        }
        return TableRight(indexed, TableOp::Select);
    }
    if (!store && OwnTextIndexTrigger(trigger)) {
        gIndexOpening = true;
        return SQLITE_OK;
    }
    if (store && !gProgramPreparing)
        return SQLITE_OK;
    return Refuse(NoPermissionError(name, action == SQLITE_INSERT   ? TableOp::Insert
                                          : action == SQLITE_UPDATE ? TableOp::Update
                                                                    : TableOp::Delete));
}

// With `mainOnly` set, what a statement does in any attached file is allowed.
int Authorize(void* mainOnly, int action, const char* first, const char*, const char* database, const char* trigger) {
    if (!gRightsHook || gTextIndexUpkeep > 0)
        return SQLITE_OK;
    if (mainOnly && database && *database && qstrcmp(database, "main") != 0 && qstrcmp(database, "temp") != 0)
        return SQLITE_OK;
    switch (action) {
    case SQLITE_SELECT:
    case SQLITE_FUNCTION:
    case SQLITE_RECURSIVE:
    case SQLITE_TRANSACTION:
    case SQLITE_SAVEPOINT:
        return SQLITE_OK;
    }
    const QString name = QString::fromUtf8(first);
    const bool opening = std::exchange(gIndexOpening, false);
    const bool rowAccess =
        action == SQLITE_READ || action == SQLITE_INSERT || action == SQLITE_UPDATE || action == SQLITE_DELETE;
    if (rowAccess) {
        if (IsSchemaTable(name)) {
            gIndexOpening = opening;
            return SQLITE_OK;
        }
        if (const QString indexed = TextIndexedTable(name); !indexed.isEmpty())
            return TextIndexAccess(action, name, indexed, trigger, opening);
        // The triggers that keep a text index read the row being written.
        if (action == SQLITE_READ && OwnTextIndexTrigger(trigger) &&
            TextIndexedTable(QString::fromUtf8(trigger)).compare(name, Qt::CaseInsensitive) == 0)
            return SQLITE_OK;
    }
    switch (action) {
    case SQLITE_READ:
        // The engine's tables and the tables that pragmas read describe the database; json_each
        // reads only the value it is given (a bound list of keys).
        if (IsEngineTable(name) || name.startsWith(QLatin1String("pragma_"), Qt::CaseInsensitive) ||
            name.compare(QLatin1String("json_each"), Qt::CaseInsensitive) == 0 || CommonTable(name, database))
            return SQLITE_OK;
        if (!gDeleting.isEmpty() && gDeleting.compare(name, Qt::CaseInsensitive) == 0 &&
            TableRight(name, TableOp::Delete) == SQLITE_OK)
            return SQLITE_OK;
        return TableRight(name, TableOp::Select);
    case SQLITE_INSERT:
        return Write(name, TableOp::Insert);
    case SQLITE_UPDATE:
        return Write(name, TableOp::Update);
    case SQLITE_DELETE:
        return Write(name, TableOp::Delete);
    case SQLITE_PRAGMA:
        if (!DescribingPragma(name))
            return RefuseObject(QStringLiteral("PRAGMA ") + name);
        gIndexOpening = opening;
        return SQLITE_OK;
    case SQLITE_ATTACH:
        return RefuseObject(QStringLiteral("ATTACH"));
    case SQLITE_DETACH:
        return RefuseObject(QStringLiteral("DETACH"));
    default:
        // Creating, dropping, altering, indexing or analysing the schema.
        return RefuseObject(name.isEmpty() ? QStringLiteral("schema") : name);
    }
}

} // namespace

void SetTableRightsHook(TableRightsHook hook) {
    gRightsHook = std::move(hook);
}

void CheckTableRight(const QSqlDatabase& db, const QString& table, TableOp op) {
    if (gRightsHook && db.connectionName() == kSharedConnectionName && !gRightsHook(table, op))
        throw NoPermissionError(table, op);
}

namespace {
void SetAuthorizer(const QSqlDatabase& db, void* mainOnly) {
    const QVariant handle = db.driver()->handle();
    if (qstrcmp(handle.typeName(), "sqlite3*") != 0 || !*static_cast<sqlite3* const*>(handle.constData()))
        throw AppError(kErrDatabase, QStringLiteral("The connection offers no rights check."));
    sqlite3_set_authorizer(*static_cast<sqlite3* const*>(handle.constData()), Authorize, mainOnly);
}
} // namespace

void GuardTableRights(const QSqlDatabase& db) {
    SetAuthorizer(db, nullptr);
}

void GuardMainTableRights(const QSqlDatabase& db) {
    static int mainOnly = 1;
    SetAuthorizer(db, &mainOnly);
}

PreparingStatement::PreparingStatement(const QSqlDatabase& db, const QString& sql) {
    gShape = ShapeOf(sql);
    gShape.replaces = gShape.replaces && db.connectionName() == kSharedConnectionName;
    gProgramPreparing = true;
    gPreparing = sql;
    gIndexOpening = false;
}

PreparingStatement::~PreparingStatement() {
    gShape = {};
    gProgramPreparing = false;
    gPreparing.clear();
    gIndexOpening = false;
}

TextIndexUpkeep::TextIndexUpkeep() {
    ++gTextIndexUpkeep;
}

TextIndexUpkeep::~TextIndexUpkeep() {
    --gTextIndexUpkeep;
}

ReadingToDelete::ReadingToDelete(const QString& table) {
    gDeleting = table;
}

ReadingToDelete::~ReadingToDelete() {
    gDeleting.clear();
}

AppError RefusedStatementError() {
    return gRefused.value_or(AppError(kErrNoPermission, QStringLiteral("The statement is not authorized.")));
}
