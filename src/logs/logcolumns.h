/*
 * Pairs the date and time column names that period filters take.
 */
#pragma once
#include "print/PeriodFilter.h"

inline const LogColumns kCommLogColumns{QStringLiteral("LOG_DATE"), QStringLiteral("LOG_TIME")};
inline const LogColumns kJournalColumns{QStringLiteral("JRN_DATE"), QStringLiteral("JRN_TIME")};
