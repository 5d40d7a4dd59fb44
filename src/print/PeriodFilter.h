#pragma once
#include <QString>
#include <QVariantList>

// The columns that date and time the entries of a log or of the leave list.
struct LogColumns {
    QString date;
    QString time;
};

// The period that the period dialog returns: dates in gDateFormat, times as "hh:mm:ss" or
// "hh:mm", each empty when not given.
struct Period {
    QString startDate, startTime, endDate, endTime;
};

// A condition of a WHERE clause with the values bound to its ? markers, in their order.
struct SqlCondition {
    QString sql;
    QVariantList binds;
    bool operator==(const SqlCondition&) const = default;
};

// " where " and the condition, or nothing when it is empty.
inline QString WhereClause(const SqlCondition& condition) {
    return condition.sql.isEmpty() ? QString() : " where " + condition.sql;
}

// The condition that selects the log entries of a period, with a further condition `extra` (the
// units of a communications log printout; empty for none) joined to it. When the two dates are the
// same text (both empty included) each given part of the period adds its own condition: that day,
// from the start time, up to the end time. Otherwise the start day counts from the start time, the
// end day up to the end time and the days between whole; without an end date every day from the
// start day on counts, with an end time limiting each of them; a start date and time alone select
// the start day from that time only; without a start date every day up to the end day counts, a
// start time limiting each of them. An end date before the start date is taken as given. Dates
// are bound as stored dates, times as stored times of day.
SqlCondition PeriodFilter(const LogColumns& columns, const Period& period, const SqlCondition& extra = {});

// The communications log's unit condition: UNIT_FR and UNIT_TO each containing its text when the
// text is given; the typed % and _ act as wildcards.
SqlCondition UnitCondition(const QString& unitTo, const QString& unitFrom);
