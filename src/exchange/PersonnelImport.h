#pragma once
#include "exchange/DosCopy.h"

#include <QString>

// The import of the DOS personnel family from the folder of the DOS files: PERSNNL with its
// HOUSING address into tblPERSONNEL, and the registers VEHICLE, WEAPONS, TRAFFIC and INTERVW into
// tblVEHICLE, WEAPONS, TRAFFIC and INTERVW. When any of the five tables holds rows the user is
// asked once; No changes nothing. Then the five tables are emptied and filled in one transaction:
// every person gets a new PID, every register row moves onto its owner's new PID (rows whose owner
// was not imported are left out), the values are converted and the empty register rows removed.
// An error rolls the five tables back and is reported.
CopyOutcome CopyPHVWTINew(const QString& folder);
