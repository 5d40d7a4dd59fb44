/*
 * Collects the conditions of a list query and turns them into one SELECT with bound values.
 */
#include "roster/listfilter.h"
#include "core/data/apperror.h"
#include "core/data/dbdates.h"
#include "core/data/general.h"
#include "core/data/state.h"

namespace {

constexpr int kTypeMismatch = 13;

// The date of a masked box's text; an invalid date when the box was left empty.
QDate MaskedDate(const QString& text) {
    if (text.isEmpty() || text == gDateEmpty)
        return {};
    const QDate date = DateValue(text);
    // An empty box has already returned above, so this is entered text that is no date; throwing
    // keeps the list from printing without the filter asked for.
    if (!date.isValid())
        throw AppError(kTypeMismatch, "Type mismatch");
    return date;
}

} // namespace

// Keeps both lists in step: each condition brings one question mark, and its value stands at the
// same index.
void ListFilter::add(const QString& condition, const QVariant& value) {
    conditions << condition;
    binds << value;
}

void ListFilter::contains(const QString& column, const QString& text) {
    // The escaped text needs the ESCAPE clause; the two outer percent signs stay wildcards.
    add(column + " LIKE ? ESCAPE '\\'", "%" + LikeEscaped(text) + "%");
}

void ListFilter::onOrAfter(const QString& column, const QString& text) {
    if (const QDate date = MaskedDate(text); date.isValid())
        add(column + " >= ?", DateToStored(date));
}

void ListFilter::onOrBefore(const QString& column, const QString& text) {
    if (const QDate date = MaskedDate(text); date.isValid())
        add(column + " <= ?", DateToStored(date));
}

RecordSource ListFilter::select(const QString& columns, const QString& from, const QString& orderBy) const {
    QString sql = "SELECT " + columns + " FROM " + from;
    // Without conditions the WHERE is left out and the whole table is listed.
    if (!conditions.isEmpty())
        sql += " WHERE " + conditions.join(" AND ");
    return {sql + " ORDER BY " + orderBy, binds};
}
