/*
 * Asks SQLite, through the native statement behind the query, where each result column comes from.
 * Table and schema must both match, so a table of the same name in an attached file is not taken
 * for this one. Both lists get one entry per column and stay in step.
 */
#include "core/data/columnorigin.h"

#include <QSqlQuery>
#include <QSqlResult>
#include <sqlite3.h>

ResultColumns ResultColumnsOf(const QSqlQuery& prepared, const QString& table) {
    const int dot = table.indexOf('.');
    const QString schema = dot < 0 ? QStringLiteral("main") : table.left(dot);
    const QString name = dot < 0 ? table : table.mid(dot + 1);
    const QVariant handle = prepared.result()->handle();
    // The cast below is valid for this handle type only.
    if (qstrcmp(handle.typeName(), "sqlite3_stmt*") != 0)
        return {};
    sqlite3_stmt* statement = *static_cast<sqlite3_stmt* const*>(handle.constData());
    if (!statement)
        return {};
    ResultColumns columns;
    for (int c = 0; c < sqlite3_column_count(statement); ++c) {
        const char* columnTable = sqlite3_column_table_name(statement, c);
        const char* database = sqlite3_column_database_name(statement, c);
        const char* origin = sqlite3_column_origin_name(statement, c);
        // SQLite gives null names for an expression, so the pointers are tested before they are
        // compared.
        const bool ours = columnTable && database && origin &&
                          name.compare(QString::fromUtf8(columnTable), Qt::CaseInsensitive) == 0 &&
                          schema.compare(QString::fromUtf8(database), Qt::CaseInsensitive) == 0;
        // Named as Qt SQL names a query's fields.
        columns.names << QString::fromUtf8(sqlite3_column_name(statement, c)).remove('"');
        columns.origins << (ours ? QString::fromUtf8(origin) : QString());
    }
    return columns;
}
