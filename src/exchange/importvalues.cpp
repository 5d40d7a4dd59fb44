/*
 * Checks a file table inside SQLite with a single query built from the live table's column
 * definitions. Each column becomes an SQL test paired with a phrase for the message, and the query
 * returns the first row that fails a test together with the number of the failing column. That
 * number leads back to the column's name and phrase for the error. The tests look at the storage
 * class as well as the value, since SQLite lets a column hold values of other types than its
 * declared one.
 */
#include "exchange/importvalues.h"
#include "core/data/apperror.h"
#include "core/data/database.h"
#include "core/data/tabledefs.h"
#include "core/data/tablesql.h"

#include <QDir>
#include <QSqlQuery>

namespace {

constexpr int kErrConversion = 3421;
constexpr int kErrForeignColumn = 3265;

struct ColumnRule {
    QString test; // true for a value that fits, on the quoted column
    QString what; // what the column holds, for the message
};

ColumnRule RuleOf(const ColumnDefinition& column) {
    const QString v = QuoteName(column.Name);
    const QString orNull = v + " IS NULL OR ";
    switch (column.Type) {
    // SQLite's length() of a number counts the characters of its text, so 12345 fits a column of
    // size 5; a blob fails on typeof.
    case adVarWChar:
        return {orNull + QString("(typeof(%1) IN ('text', 'integer', 'real') AND length(%1) <= %2)")
                             .arg(v)
                             .arg(column.Size),
                QString("text of at most %1 characters").arg(column.Size)};
    case adLongVarWChar:
        return {orNull + QString("typeof(%1) IN ('text', 'integer', 'real')").arg(v), "text"};
    // For 2023-02-30 the round trip gives 2023-03-02, which differs from the text and fails. Text
    // that julianday cannot read gives NULL, and IS then yields false rather than NULL.
    case adDate:
        // Through the day number and back, so that a day the month lacks comes back as another.
        return {orNull + QString("(typeof(%1) = 'text' AND ((length(%1) = 10 AND date(julianday(%1)) IS %1) OR "
                                 "(length(%1) = 19 AND datetime(julianday(%1)) IS %1)))")
                             .arg(v),
                "a date or time"};
    // The Null alternative is left out here: typeof(NULL) is 'null', so a Null fails the test.
    case adBoolean:
        return {QString("typeof(%1) = 'integer' AND %1 IN (0, 1)").arg(v), "a yes/no value"};
    case adSmallInt:
        return {orNull + QString("(typeof(%1) = 'integer' AND %1 BETWEEN -32768 AND 32767)").arg(v),
                "a whole number from -32768 to 32767"};
    case adInteger:
        return {orNull + QString("(typeof(%1) = 'integer' AND %1 BETWEEN -2147483648 AND 2147483647)").arg(v),
                "a whole number from -2147483648 to 2147483647"};
    case adDouble:
        return {orNull + QString("typeof(%1) IN ('integer', 'real')").arg(v), "a number"};
    // An amount of 12.50 is stored as the integer 125000; a real 12.5 is refused.
    case adCurrency:
        return {orNull + QString("typeof(%1) = 'integer'").arg(v), "an amount of money"};
    // Other column types accept every value, so their empty phrase never reaches a message.
    default:
        return {"1", QString()};
    }
}

// The column of the live table; a column that it lacks (a damaged name) refuses the file, named.
const ColumnDefinition& Defined(const QSqlDatabase& db, const QString& source, const QString& fileTable,
                                const TableDefinition& table, const QString& name) {
    for (int c = 0; c < table.columnCount(); ++c) {
        if (table.Columns[size_t(c)].Name.compare(name, Qt::CaseInsensitive) == 0)
            return table.Columns[size_t(c)];
    }
    // The path of the attached file tells the user more than its schema name, which serves only
    // when the list has no entry for it.
    QSqlQuery file = Query("SELECT file FROM pragma_database_list WHERE name = ?", {source}, db);
    const QString path = file.next() ? QDir::toNativeSeparators(file.value(0).toString()) : source;
    throw AppError(kErrForeignColumn, "The file " + path + " is damaged: its table " + fileTable + " has a column " +
                                          name + ", which V*O*R*N*A's table " + table.Name +
                                          " lacks.  Nothing of it is imported.");
}

} // namespace

void CheckImportedValues(const QSqlDatabase& db, const QString& source, const QString& fileTable,
                         const QString& liveTable, const QStringList& columns) {
    const int index = TableIndex(liveTable);
    // Without a definition of the live table there are no rules to build, and an empty column list
    // would leave the CASE without a branch.
    if (index < 0 || columns.isEmpty())
        return;
    QList<ColumnRule> rules;
    QStringList fits, firstMisfit;
    for (const QString& name : columns) {
        rules << RuleOf(Defined(db, source, fileTable, gTableDefs[size_t(index)], name));
        // A test that comes out NULL has to count as a misfit, because NOT NULL is NULL again and
        // WHERE would pass over the row. The parentheses of coalesce also keep a test's OR apart
        // from the ANDs that join the tests.
        fits << "coalesce(" + rules.last().test + ", 0)";
        // CASE stops at its first true branch, which gives the column order; the result is the
        // zero-based index into both `columns` and `rules`.
        firstMisfit << QString("WHEN NOT coalesce(%1, 0) THEN %2").arg(rules.last().test).arg(rules.size() - 1);
    }
    const QString table = QuoteName(source) + "." + QuoteName(fileTable);
    // Rowids may have gaps, so the row number is counted: with rowids 3, 7 and 9, a misfit at 7 is
    // reported as row 2.
    QSqlQuery misfit = Query("SELECT (SELECT count(*) FROM " + table + " r WHERE r.rowid <= t.rowid), CASE " +
                                 firstMisfit.join(" ") + " END FROM " + table + " t WHERE NOT (" + fits.join(" AND ") +
                                 ") ORDER BY t.rowid LIMIT 1",
                             {}, db);
    if (!misfit.next())
        return;
    const qint64 row = misfit.value(0).toLongLong();
    const int column = misfit.value(1).toInt();
    misfit.finish();
    throw AppError(kErrConversion, QString("The file cannot be imported: in its table %1, row %2, the column %3 "
                                           "does not hold %4.")
                                       .arg(fileTable)
                                       .arg(row)
                                       .arg(columns[column], rules[column].what));
}
