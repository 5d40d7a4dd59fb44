#pragma once
#include <QStringList>

class QSqlQuery;

// The result columns of a prepared SELECT (it need not have run): their names, and for each the
// column of `table` that it shows unchanged, or "" for an expression or a column of another table.
// `table` is named as in the statement: "LOCATION", "main.LOCATION", or "x.LOCATION" for a table of
// an attached file. A column that shows the table's rowid names the table's INTEGER PRIMARY KEY
// column as its origin, or "rowid" when the table has none.
struct ResultColumns {
    QStringList names;
    QStringList origins;
};
ResultColumns ResultColumnsOf(const QSqlQuery& prepared, const QString& table);
