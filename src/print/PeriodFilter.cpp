/*
 * Builds WHERE conditions whose values are bound to ? markers. PeriodFilter has Parts make a
 * condition for each letter, chooses a form made of letters by which parts of the period are
 * given, and lets Expand put the conditions in place of the letters. The binds are appended in the
 * order the letters occur, so they keep matching the markers.
 */
#include "print/PeriodFilter.h"
#include "core/data/dbdates.h"
#include "core/data/general.h"
#include "core/data/programdefaults.h"

#include <QHash>
#include <QRegularExpression>
#include <QTime>
#include <algorithm>

namespace {

// The clauses of the cross-day form by the given parts (start date, start time, end date, end
// time), without and with the further condition U. Letters stand for the conditions of Parts().
struct CrossDayForm {
    const char* given;
    const char* alone;
    const char* withExtra;
};
// From 3 May 22:00 to 5 May 06:00 is "xxxx": a takes 3 May from 22:00, d takes 5 May up to 06:00,
// and b AND e takes the whole of 4 May. A form may use only letters whose parts are given.
constexpr CrossDayForm kCrossDay[] = {
    {"xxxx", "(a) OR (d) OR (b AND e)", "U AND ((a) OR (d) OR (b AND e))"},
    {"xxx-", "(a) OR (b AND f)", "U AND ((a) OR (b AND f))"},
    {"xx-x", "((a) OR b) AND h", "U AND ((a) OR b) AND h"},
    {"xx--", "(a)", "U AND (a)"},
    {"x-xx", "(c AND e) OR (d)", "U AND ((c AND e) OR (d))"},
    {"x-x-", "f AND c", "U AND (c AND f)"},
    {"x--x", "c AND h", "U AND c AND h"},
    {"x---", "c", "U AND c"},
    {"-xxx", "(g) AND ((d) OR (e))", "U AND (g) AND ((d) OR (e))"},
    {"-xx-", "(g) AND (f)", "U AND (g) AND (f)"},
    {"--xx", "(d) OR (e)", "U AND ((d) OR (e))"},
    {"--x-", "f", "U AND (f)"},
};

QVariant StoredDate(const QString& date) {
    return DateToStored(DateValue(date));
}

QVariant StoredTime(const QString& time) {
    return TimeToStored(QTime::fromString(time, time.size() > 5 ? "HH:mm:ss" : "HH:mm"));
}

// The conditions by letter.
QHash<QChar, SqlCondition> Parts(const LogColumns& c, const Period& p, const SqlCondition& extra) {
    // Parts not given are converted too, but the chosen form has no letter for them, so their
    // values never reach the binds.
    const QVariant sd = StoredDate(p.startDate), ed = StoredDate(p.endDate);
    const QVariant st = StoredTime(p.startTime), et = StoredTime(p.endTime);
    return {
        {'a', {c.date + " = ? and " + c.time + " >= ?", {sd, st}}},
        {'b', {c.date + " > ?", {sd}}},
        {'c', {c.date + " >= ?", {sd}}},
        {'d', {c.date + " = ? and " + c.time + " <= ?", {ed, et}}},
        {'e', {c.date + " < ?", {ed}}},
        {'f', {c.date + " <= ?", {ed}}},
        {'g', {c.time + " >= ?", {st}}},
        {'h', {c.time + " <= ?", {et}}},
        {'i', {c.date + " = ?", {sd}}},
        {'j', {c.time + " >= ?", {st}}},
        {'k', {c.time + " <= ?", {et}}},
        {'U', extra},
    };
}

// The clause of a form, each letter replaced by its condition.
SqlCondition Expand(const QString& form, const QHash<QChar, SqlCondition>& parts) {
    // Matches single-letter words only, so AND and OR stay as they are. Just the form is searched,
    // not the SQL put into it.
    static const QRegularExpression letter(R"(\b[a-kU]\b)");
    SqlCondition out;
    int from = 0;
    for (auto it = letter.globalMatch(form); it.hasNext();) {
        const auto m = it.next();
        const SqlCondition& part = parts.value(m.captured(0).at(0));
        // The condition goes in without parentheses, so the form must supply them where needed,
        // and a further condition must not be a bare OR.
        out.sql += form.mid(from, m.capturedStart() - from) + part.sql;
        out.binds += part.binds;
        from = int(m.capturedEnd());
    }
    out.sql += form.mid(from);
    return out;
}

} // namespace

SqlCondition PeriodFilter(const LogColumns& columns, const Period& period, const SqlCondition& extra) {
    const auto parts = Parts(columns, period, extra);
    // With equal dates the given parts are simply joined: one day from 08:00 to 12:00 becomes "i
    // AND j AND k", while 22:00 to 06:00 on one date selects nothing. With no part and no further
    // condition the result is empty.
    if (period.startDate == period.endDate) {
        QStringList letters;
        if (!extra.sql.isEmpty())
            letters << "U";
        if (!period.startDate.isEmpty())
            letters << "i";
        if (!period.startTime.isEmpty())
            letters << "j";
        if (!period.endTime.isEmpty())
            letters << "k";
        return Expand(letters.join(" AND "), parts);
    }
    QString given;
    // The order must be that of the given strings in kCrossDay: start date, start time, end date,
    // end time.
    for (const QString* part : {&period.startDate, &period.startTime, &period.endDate, &period.endTime})
        given += part->isEmpty() ? '-' : 'x';
    // A cross-day period has a start or an end date, so the table holds its case.
    const CrossDayForm& form =
        *std::find_if(std::begin(kCrossDay), std::end(kCrossDay), [&](const auto& f) { return given == f.given; });
    return Expand(extra.sql.isEmpty() ? form.alone : form.withExtra, parts);
}

SqlCondition UnitCondition(const QString& unitTo, const QString& unitFrom) {
    QStringList sql;
    QVariantList binds;
    if (!unitFrom.isEmpty()) {
        sql << "UNIT_FR LIKE ?";
        binds << "%" + unitFrom + "%";
    }
    if (!unitTo.isEmpty()) {
        sql << "UNIT_TO LIKE ?";
        binds << "%" + unitTo + "%";
    }
    // With both units given an entry must match both; with neither, the condition is empty and
    // PeriodFilter leaves it out.
    return {sql.join(" AND "), binds};
}
