/*
 * Reads the ICRs of a period from tblICR into memory in order of receipt and notes the serials of
 * the first and last one. PeriodCondition and PeriodBinds belong together: the condition has two
 * placeholders, and the binds fill them with start and then end.
 */
#include "reports/icrselection.h"
#include "core/data/database.h"
#include "core/data/dbdates.h"
#include "core/data/dberror.h"
#include "core/data/general.h"

#include <QSqlError>
#include <QSqlQuery>

QList<qint64> ICRSelection::Ids() const {
    QList<qint64> ids;
    ids.reserve(rows.size());
    for (const SelectedICR& row : rows)
        ids << row.id;
    return ids;
}

QString ICRSelection::Serials() const {
    if (firstSerial.isEmpty() || lastSerial.isEmpty())
        return "00000 - 00000";
    return firstSerial + " - " + lastSerial;
}

QString PeriodCondition() {
    // Cutting the value to ten characters drops a time, so a report received late on the end day
    // still compares equal to that day and is included.
    return "substr(ReceivedDate, 1, 10) >= ? and substr(ReceivedDate, 1, 10) <= ?";
}

QVariantList PeriodBinds(const QDate& start, const QDate& end) {
    return {DateToStored(start), DateToStored(end)};
}

ICRSelection SelectPeriod(const QDate& start, const QDate& end) {
    QSqlQuery rows = Query("select IncidID, IncidNo, ReceivedDate, Narrative, ICRlocation from tblICR where " +
                               PeriodCondition() + " order by ReceivedDate, ReceivedTime",
                           PeriodBinds(start, end));
    ICRSelection selection;
    while (rows.next())
        selection.rows << SelectedICR{rows.value(0).toLongLong(), NullToEmpty(rows.value(1)),
                                      StoredToDate(rows.value(2)), NullToEmpty(rows.value(3)),
                                      NullToEmpty(rows.value(4))};
    if (rows.lastError().isValid())
        throw DbErrorFrom(rows.lastError(), "tblICR");
    // An empty period keeps the "00000" defaults. The serials follow the order of receipt, so they
    // need not be the lowest and highest numbers; "2024-00123" gives "00123".
    if (!selection.rows.isEmpty()) {
        selection.firstSerial = selection.rows.first().incidNo.right(5);
        selection.lastSerial = selection.rows.last().incidNo.right(5);
    }
    return selection;
}
