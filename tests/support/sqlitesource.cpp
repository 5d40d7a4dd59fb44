/*
 * Offers the tables of a SQLite file as an import source. SqliteSource opens a connection for the
 * length of one call, finds the table under its stored name and hands it to SqliteRows, which
 * reads the columns and rows at once and converts the values by the kind of their column. The
 * reader is then stepped through in memory.
 */
#include "support/sqlitesource.h"

#include "core/data/apperror.h"
#include "core/data/dbdates.h"
#include "core/data/maintenance.h"
#include "core/data/tablesql.h"

#include <QSqlQuery>

namespace {

// The size in brackets and the case do not count: "Currency(19,4)" becomes "CURRENCY", and
// "VARCHAR(50)" falls through to text.
ImportKind KindOf(const QString& declared) {
    const QString type = declared.section(QLatin1Char('('), 0, 0).trimmed().toUpper();
    if (type == "CURRENCY")
        return ImportKind::Currency;
    if (type == "DATETEXT")
        return ImportKind::Date;
    if (type == "LONGTEXT")
        return ImportKind::Memo;
    if (type == "INTEGER" || type == "SMALLINT" || type == "DOUBLE")
        return ImportKind::Number;
    return ImportKind::Text;
}

QVariant ValueOf(const QVariant& stored, ImportKind kind) {
    // Nulls leave before the conversions, so a missing amount or date stays Null instead of being
    // converted from an empty text.
    if (stored.isNull())
        return QVariant();
    switch (kind) {
    case ImportKind::Currency:
        return ImportCurrency(stored.toString());
    case ImportKind::Date:
        return StoredToDateTime(stored);
    default:
        return stored;
    }
}

class SqliteRows : public ImportRows {
public:
    SqliteRows(const QSqlDatabase& db, const QString& table) {
        QStringList names;
        for (const ColumnInfo& column : StoredColumns(db, "main", table)) {
            if (column.name.compare(kSurrogateKey, Qt::CaseInsensitive) == 0)
                continue;
            // Both lists grow together, so value i of the query below belongs to column i here.
            m_columns << ImportColumn{column.name, KindOf(column.declaredType)};
            names << QuoteName(column.name);
        }
        // A table without columns other than the hidden key counts no rows, since there is nothing
        // to select.
        if (names.isEmpty())
            return;
        QSqlQuery query(db);
        if (!query.exec("SELECT " + names.join(", ") + " FROM " + QuoteName(table) + " ORDER BY rowid"))
            throw AppError(3043, "Cannot read " + table);
        while (query.next()) {
            QVariantList row;
            for (int i = 0; i < m_columns.size(); ++i)
                row << ValueOf(query.value(i), m_columns[i].kind);
            m_rows << row;
        }
    }
    const QList<ImportColumn>& columns() const override { return m_columns; }
    int count() const override { return int(m_rows.size()); }
    // The position starts at -1, so the first call moves to row 0. A value may be read only after
    // a call that returned true.
    bool next() override { return ++m_current < m_rows.size(); }
    QVariant value(int column) const override { return m_rows[m_current].value(column); }

private:
    QList<ImportColumn> m_columns;
    QList<QVariantList> m_rows;
    qsizetype m_current = -1;
};

} // namespace

SqliteSource::SqliteSource(const QString& path) : m_path(path) {}

QStringList SqliteSource::tables() const {
    MaintenanceConnection connection(m_path, "vorna_test_source");
    QStringList names;
    QSqlQuery query(connection.db());
    // SQLite's own tables, such as sqlite_sequence, are left out.
    query.exec("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%'");
    while (query.next())
        names << query.value(0).toString();
    return names;
}

std::unique_ptr<ImportRows> SqliteSource::rows(const QString& table) const {
    MaintenanceConnection connection(m_path, "vorna_test_source");
    const QString name = StoredTableName(connection.db(), "main", table);
    if (name.isEmpty())
        throw AppError(3078, "Could not find the table '" + table + "'.");
    // The rows are read in the constructor, while the connection is open; the result does not need
    // it afterwards.
    return std::make_unique<SqliteRows>(connection.db(), name);
}
