#pragma once
#include <QSqlQuery>

// The property of a report as page 2 and the property sheets print it.

// The report's property items in print order (highest value first, then by code, then as stored):
// `count` of them after the first `skip`.
QSqlQuery PropertyItems(qint64 incidID, int count, int skip);
// An item's column as printed: the value with two decimals, the recovery date in the program's
// date format, any other column as stored.
QString ItemText(const QSqlQuery& items, const char* column);
// The drug entry of the report: the first drug row (property code 10) of its offenses in offense
// number order, with the columns Drug1, DrugQty1, DrugUnits1, ... DrugUnits3; none when there is
// none.
QSqlQuery DrugEntry(qint64 incidID);
