/*
 * Finds, adds and deletes the rows that hang on a person in the detail tables. The constructor
 * first adds a missing row if the user's rights allow it and then opens the recordset, so that a
 * row just added is among those read.
 */
#include "icr/details/persondetailrow.h"
#include "core/security/rights.h"

namespace {

// Table names cannot be bound as parameters and are joined into the SQL text, so they have to come
// from this fixed list.
const QStringList kDetailTables = {"tblPeopleOffense", "tblPeopleDescription", "tblPeopleArrest"};

bool MayAdd() {
    return gPermEnclosure.startsWith('t');
}

void AddMissingRow(const QString& table, qint64 personId, const QVariantMap& newRowValues, const QSqlDatabase& db) {
    QStringList columns = {"PersonID"};
    QVariantList binds = {personId};
    for (auto value = newRowValues.cbegin(); value != newRowValues.cend(); ++value) {
        columns << value.key();
        binds << value.value();
    }
    QStringList marks;
    for (int i = 0; i < columns.size(); ++i)
        marks << "?";
    // The id is bound three times: as the PersonID value and once for each condition. With one
    // extra value the order is id, value, id, id.
    binds << personId << personId;
    Transaction transaction(db);
    ExecuteSQL("INSERT INTO " + table + " (" + columns.join(',') + ") SELECT " + marks.join(',') +
                   " WHERE EXISTS (SELECT 1 FROM tblPeople WHERE PersonID = ?)"
                   " AND NOT EXISTS (SELECT 1 FROM " +
                   table + " WHERE PersonID = ?)",
               binds, db);
    transaction.Commit();
}

} // namespace

PersonDetailRow::PersonDetailRow(const QString& table, const QStringList& columns, qint64 personId,
                                 const QVariantMap& newRowValues, const QSqlDatabase& db)
    : m_rs(db) {
    Q_ASSERT(kDetailTables.contains(table));
    if (MayAdd())
        AddMissingRow(table, personId, newRowValues, db);
    // Opened even when nothing was added; Exists then tells whether there is a row.
    m_rs.Open("SELECT " + columns.join(',') + " FROM " + table + " WHERE PersonID = ?", {personId});
}

void DeletePersonDetails(qint64 personId, const QSqlDatabase& db) {
    Transaction transaction(db);
    for (const QString& table : kDetailTables)
        ExecuteSQL("DELETE FROM " + table + " WHERE PersonID = ?", {personId}, db);
    transaction.Commit();
}
