/*
 * Copies the first DEFAULTS row from a Recordset into the global log settings, with substitutes
 * for blank headings and a missing lock date or time, and converts times of day to and from their
 * stored form.
 */
#include "core/data/programdefaults.h"
#include "core/data/dbdates.h"
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/data/recordset.h"

namespace {

QString TextOr(const QVariant& value, const QString& fallback) {
    const QString text = NullToEmpty(value);
    return text.isEmpty() ? fallback : text;
}

} // namespace

QVariant TimeToStored(const QTime& time) {
    // An invalid time gives an empty variant, not midnight, which is a real time of day.
    return time.isValid() ? QVariant(DateTimeToStored(QDateTime(QDate(1899, 12, 30), time))) : QVariant();
}

QTime StoredToTime(const QVariant& stored) {
    return StoredToDateTime(stored).time();
}

void GET_PRGDEFS1() {
    try {
        Recordset rs("select * from DEFAULTS");
        if (rs.RecordCount() == 0)
            return;
        rs.MoveFirst();
        gCLHead1 = TextOr(rs.field("CLHEAD1"), "LAW ENFORCEMENT");
        gCLHead2 = TextOr(rs.field("CLHEAD2"), "COMMUNICATIONS LOG");
        gCallSign = NullToEmpty(rs.field("CALLSIGN"));
        const QDate lockDate = StoredToDate(rs.field("LOCKDATE"));
        gLockDate = lockDate.isValid() ? lockDate : kEmptyDate;
        const QTime lockTime = StoredToTime(rs.field("LOCKTIME"));
        // Without a valid lock time the lock moment is the very start of the lock date.
        gLockTime = lockTime.isValid() ? lockTime : QTime(0, 0);
        gSeconds = rs.field("SECONDS").toBool();
        gDowOnDJ = rs.field("DOWONDJ").toBool();
        gULDJ = rs.field("ULDJ").toBool();
        gDJCode = rs.field("DJCODE").toBool();
        gUseBCN = rs.field("USEBCN").toBool();
        gLockAll = rs.field("LOCKALL").toBool();
    } catch (...) {
        // Settings are assigned one by one, so a failure midway leaves the earlier ones new and
        // the later ones as they were.
        ReportError("DBU - GET_PRGDEFS1");
    }
}
