#pragma once
#include "print/PeriodFilter.h"

inline const LogColumns kCommLogColumns{QStringLiteral("LOG_DATE"), QStringLiteral("LOG_TIME")};
