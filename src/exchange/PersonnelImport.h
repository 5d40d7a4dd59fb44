#pragma once
#include <QString>

// The import of the DOS personnel family (PERSNNL, HOUSING, VEHICLE, WEAPONS, TRAFFIC and INTERVW)
// from the folder of the DOS files; true when the family was copied. Not built yet: it copies
// nothing and returns false.
bool CopyPHVWTINew(const QString& folder);
