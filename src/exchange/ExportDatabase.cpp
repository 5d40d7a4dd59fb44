/*
 * Copies chosen rows of the live tables into a new database file and puts that file in place only
 * after reading it back. WriteExportDatabase gives the work file's path to CopyTables, which
 * attaches the file to a connection of its own and returns the row count expected of each table.
 * CheckWritten then opens the work file on a second connection and compares those counts with what
 * it finds. The counts run parallel to the list of tables, so a table that is left out still takes
 * a place in them.
 */
#include "exchange/ExportDatabase.h"
#include "core/app/repair.h"
#include "core/data/apperror.h"
#include "core/data/database.h"
#include "core/data/dberror.h"
#include "core/data/guardedcopy.h"
#include "core/data/state.h"
#include "core/data/tabledefs.h"
#include "core/data/tablesql.h"
#include "core/security/userfile.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {

const QString kWriterConnection = QStringLiteral("vorna_export_writer");
const QString kCheckConnection = QStringLiteral("vorna_export_check");
const QString kExportSchema = QStringLiteral("export");

// A negative index from TableIndex ends in an error here, before it could be used as a subscript.
const TableDefinition& DefinitionOf(const QString& table) {
    const int index = TableIndex(table);
    if (index < 0)
        throw AppError(kErrNoSuchTable, "The table '" + table + "' is not defined.");
    return gTableDefs[index];
}

QStringList ColumnNames(const TableDefinition& def) {
    QStringList names;
    for (int c = 0; c < def.columnCount(); ++c)
        names << QuoteName(def.Columns[c].Name);
    return names;
}

QString CreateExportTableSql(const ExportTable& table) {
    const TableDefinition& def = DefinitionOf(table.source);
    QStringList declarations;
    for (int c = 0; c < def.columnCount(); ++c) {
        const ColumnDefinition& column = def.Columns[c];
        declarations << ColumnDeclaration(column.Name, column.Type, column.Size, true);
    }
    return "CREATE TABLE " + QuoteName(kExportSchema) + "." + QuoteName(table.name) + " (" + declarations.join(", ") +
           ")";
}

// Builds the one SELECT behind the count, the row test and the copy, so all three apply the same
// condition. `what` carries no placeholders: the bound values belong to `where` alone.
QString SelectSql(const ExportTable& table, const QString& what) {
    QString sql = "SELECT " + what + " FROM main." + QuoteName(table.source);
    if (!table.where.isEmpty())
        sql += " WHERE " + table.where;
    return sql;
}

qint64 CountRows(const QSqlDatabase& db, const ExportTable& table) {
    QSqlQuery count = Query(SelectSql(table, "count(*)"), table.binds, db);
    const qint64 rows = count.next() ? count.value(0).toLongLong() : 0;
    count.finish();
    return rows;
}

// Tests the live rows that the named table would take, not the export file, so that table may come
// later in the list. Its own `onlyWith` is not looked at.
bool HasRows(const QSqlDatabase& db, const QList<ExportTable>& tables, const QString& name) {
    for (const ExportTable& table : tables) {
        if (table.name == name) {
            QSqlQuery any = Query(SelectSql(table, "1") + " LIMIT 1", table.binds, db);
            const bool found = any.next();
            any.finish();
            return found;
        }
    }
    throw AppError(kErrNoSuchTable, "The table '" + name + "' is not part of the export.");
}

// Copies the tables into the attached work file on the writer's connection; the number of rows
// each should hold, -1 for a table left out.
QList<qint64> CopyTables(const QSqlDatabase& db, const QString& work, const QList<ExportTable>& tables) {
    ExecuteSQL("ATTACH DATABASE ? AS " + QuoteName(kExportSchema), {work}, db);
    GuardMainTableRights(db);
    // From its first read on, the transaction keeps one view of the live data, so a count and the
    // INSERT after it see the same rows.
    ExecuteSQL("BEGIN", {}, db);
    QList<qint64> counts;
    for (const ExportTable& table : tables) {
        if (!table.onlyWith.isEmpty() && !HasRows(db, tables, table.onlyWith)) {
            // -1 marks a table that was not made, while 0 stands for a table made without rows;
            // CheckWritten skips the first and checks the second.
            counts << -1;
            continue;
        }
        ExecuteSQL(CreateExportTableSql(table), {}, db);
        counts << CountRows(db, table);
        const QString columns = ColumnNames(DefinitionOf(table.source)).join(", ");
        ExecuteSQL("INSERT INTO " + QuoteName(kExportSchema) + "." + QuoteName(table.name) + " (" + columns + ") " +
                       SelectSql(table, columns),
                   table.binds, db);
    }
    ExecuteSQL("COMMIT", {}, db);
    return counts;
}

QList<qint64> CopyTables(const QString& work, const QList<ExportTable>& tables) {
    QList<qint64> counts;
    try {
        // The connection handle is a temporary that is gone when this statement ends, before
        // CloseConnection runs below.
        counts = CopyTables(OpenConnection(kWriterConnection, gDbPath), work, tables);
    } catch (...) {
        if (QSqlDatabase::contains(kWriterConnection))
            CloseConnection(kWriterConnection);
        throw;
    }
    CloseConnection(kWriterConnection);
    return counts;
}

// Reads the work file back as it will be opened: whole, and each table with its rows.
void CheckWritten(const QString& work, const QList<ExportTable>& tables, const QList<qint64>& counts) {
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", kCheckConnection);
        db.setDatabaseName(work);
        db.setConnectOptions("QSQLITE_OPEN_READONLY");
        try {
            if (!db.open())
                throw DbErrorFrom(db.lastError());
            QSqlQuery check = Query("PRAGMA quick_check", {}, db);
            if (!check.next() || check.value(0).toString() != "ok")
                throw AppError(kErrCorrupt, "The export file is corrupt: " + check.value(0).toString());
            check.finish();
            for (qsizetype i = 0; i < tables.size(); ++i) {
                if (counts[i] < 0)
                    continue;
                QSqlQuery count = Query("SELECT count(*) FROM " + QuoteName(tables[i].name), {}, db);
                // With 12 rows counted in the live table and 11 found here, the export fails
                // before commit() is reached.
                if (!count.next() || count.value(0).toLongLong() != counts[i])
                    throw AppError(kErrDatabase, "The export file does not hold every row of " + tables[i].name + ".");
            }
        } catch (...) {
            db.close();
            // Qt wants no handle left on a connection that is removed, so db is emptied here; on
            // the normal path the end of the block does it.
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(kCheckConnection);
            throw;
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(kCheckConnection);
}

} // namespace

void WriteExportDatabase(const QString& path, const QList<ExportTable>& tables) {
    // The empty work file beside the target, which SQLite takes as a new database.
    UserFile file(path);
    const QList<qint64> counts = CopyTables(file.workPath(), tables);
    CheckWritten(file.workPath(), tables, counts);
    file.commit();
    DeleteLdbFile(path);
}
