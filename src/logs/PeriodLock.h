#pragma once
#include "logs/logcolumns.h"

#include <QString>
#include <QVariant>

class Recordset;

// The lock on past log entries: an entry dated before the lock moment of the program defaults
// (gLockDate, gLockTime), or on the lock date before the lock time, cannot be changed. The moment
// itself is not locked; an entry without a date never is, and one without a time only by its date.
// Without a lock date (01/01/1901) nothing is locked.
namespace PeriodLock {

// Whether an entry of these stored date and time values is locked.
bool Locks(const QVariant& storedDate, const QVariant& storedTime);
// "Changes not permitted prior to " with the lock date, a blank, the lock time as hh:mm and ".".
QString Message();
// When the current row of rs is locked, tells the user so ("Data Alert", OK alone) and is true.
bool Refuses(const Recordset& rs, const LogColumns& columns, int helpId);

} // namespace PeriodLock
