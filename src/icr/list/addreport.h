#pragma once
#include <QString>

class Recordset;

// Stores a new report through the ICR list's recordset, which then stands on it at its end: the
// next incident number of the site (GetIncidentNo), the site's ORI ("ORI" when the site has none,
// which then stays the site's ORI for the run), report type Initial, received and started now, US,
// status Under Investigation, cleared Not Applicable, and the user's name cut to 7 characters as
// author. The number is made and the row inserted in one write transaction, so that two
// workstations never store one number; while the database is locked the whole transaction is run
// again, up to five times after a short pause.
//
// False when no number could be made (GetIncidentNo has reported why); nothing is stored then.
// Any other failure throws (kErrLocked once the repetitions are used up), and nothing is stored.
bool AddReportRow(Recordset& rs, QString& incidNo);
