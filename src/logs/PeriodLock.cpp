/*
 * Decides whether a log entry falls before the global lock moment and, for callers about to change
 * a row, turns that answer into a notice and a true result on which they give up the change.
 */
#include "logs/PeriodLock.h"
#include "core/data/dbdates.h"
#include "core/data/general.h"
#include "core/data/programdefaults.h"
#include "core/data/recordset.h"
#include "core/data/state.h"
#include "core/ui/frmMsgBox.h"

namespace PeriodLock {

bool Locks(const QVariant& storedDate, const QVariant& storedTime) {
    const QDate date = StoredToDate(storedDate);
    if (!date.isValid() || !gLockDate.isValid() || gLockDate == kEmptyDate)
        return false;
    // The time matters on the lock date alone: with a lock at 08:00 that day, 07:59 is locked and
    // 08:00 is not.
    if (date != gLockDate)
        return date < gLockDate;
    const QTime time = StoredToTime(storedTime);
    return time.isValid() && time < gLockTime;
}

QString Message() {
    return "Changes not permitted prior to " + FormatNew(DateToStored(gLockDate), gDateFormat).toUpper() + " " +
           gLockTime.toString("HH:mm") + ".";
}

bool Refuses(const Recordset& rs, const LogColumns& columns, int helpId) {
    if (!Locks(rs.field(columns.date), rs.field(columns.time)))
        return false;
    frmMsgBox box;
    box.Display(Message(), "Data Alert", helpId, false, false, false, false);
    return true;
}

} // namespace PeriodLock
