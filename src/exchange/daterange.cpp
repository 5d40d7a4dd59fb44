/*
 * Builds a half-open date condition: 3 to 5 March binds 3 March and 6 March.
 */
#include "exchange/daterange.h"
#include "core/data/dbdates.h"
#include "core/data/tablesql.h"

// The binds stand in the order of the two placeholders.
DateCondition DateRangeCondition(const QString& dateColumn, const QDate& from, const QDate& to) {
    const QString column = QuoteName(dateColumn);
    return {column + " >= ? AND " + column + " < ?", {DateToStored(from), DateToStored(to.addDays(1))}};
}
