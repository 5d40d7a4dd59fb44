/*
 * Reads a report's property and formats it for print; the property belongs to offenses, so the
 * incident is reached through tblOffense.
 */
#include "icr/print/icrpropertyrows.h"
#include "core/data/database.h"
#include "core/data/general.h"
#include "icr/print/icrfields.h"

#include <QVariant>

// The row ID settles ties, so consecutive slices of the list neither repeat nor miss an item.
QSqlQuery PropertyItems(qint64 incidID, int count, int skip) {
    return Query("SELECT * FROM tblProperty WHERE OffenseID IN "
                 "(SELECT OffenseID FROM tblOffense WHERE IncidID = ?) "
                 "ORDER BY Value DESC, PropertyCode, vorna_rowid LIMIT ? OFFSET ?",
                 {incidID, count, skip});
}

QString ItemText(const QSqlQuery& items, const char* column) {
    const QVariant v = items.value(column);
    const QString name(column);
    // The column's name alone picks the format, compared with its exact capitals.
    if (name == "Value")
        return MoneyText(v);
    if (name == "Recovered")
        return DateText(v);
    return NullToEmpty(v);
}

// PrintRecordP reads these columns by position, three for each drug, so their order must stay.
QSqlQuery DrugEntry(qint64 incidID) {
    return Query("SELECT p.Drug1, p.DrugQty1, p.DrugUnits1, p.Drug2, p.DrugQty2, p.DrugUnits2, "
                 "p.Drug3, p.DrugQty3, p.DrugUnits3 FROM tblProperty p "
                 "JOIN tblOffense o ON o.OffenseID = p.OffenseID "
                 "WHERE o.IncidID = ? AND p.PropertyCode = '10' "
                 "ORDER BY o.OffenseNo, o.OffenseID, p.vorna_rowid LIMIT 1",
                 {incidID});
}
