#pragma once
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

// Dates and times are stored as ISO text, "YYYY-MM-DD" and "YYYY-MM-DD HH:MM:SS", so that they
// sort and compare as text.

QString DateToStored(const QDate& date);
QString DateTimeToStored(const QDateTime& dateTime);
// A stored value back: Null or unreadable text gives an invalid date. A stored date-and-time
// gives its date; a stored date gives midnight.
QDate StoredToDate(const QVariant& stored);
QDateTime StoredToDateTime(const QVariant& stored);
// A value as it is stored: QDate and QDateTime become their text, anything else stays.
QVariant ToStored(const QVariant& value);
