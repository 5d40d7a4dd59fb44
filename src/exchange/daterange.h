#pragma once
#include <QDate>
#include <QString>
#include <QVariantList>

// The rows of a range of days, both days included: the date column from the first day up to, but
// not including, the day after the last, so that a column holding a date with a time of day
// counts on its day. The same condition selects what the export copies, what the text file holds
// and what the deletion removes.
struct DateCondition {
    QString sql;
    QVariantList binds;
};
DateCondition DateRangeCondition(const QString& dateColumn, const QDate& from, const QDate& to);
