#pragma once
#include <QString>

// The columns that date and time a log's entries.
struct LogColumns {
    QString date;
    QString time;
};

inline const LogColumns kCommLogColumns{QStringLiteral("LOG_DATE"), QStringLiteral("LOG_TIME")};
inline const LogColumns kJournalColumns{QStringLiteral("JRN_DATE"), QStringLiteral("JRN_TIME")};
