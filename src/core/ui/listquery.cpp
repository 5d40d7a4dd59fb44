/*
 * Builds the select statements that fill and search the lists. Searched values travel as binds, in
 * the order of their question marks, while table, column, order and condition texts go into the
 * SQL as they are and have to be valid SQL already.
 */
#include "core/ui/listquery.h"
#include "core/data/database.h"
#include "core/data/dbdates.h"
#include "core/data/general.h"
#include "core/data/textfold.h"
#include "core/data/textindex.h"

namespace {

QString OrderClause(const QString& orderBy) {
    return orderBy.isEmpty() ? QString() : " order by " + orderBy;
}

} // namespace

RecordSource SortedSource(const QString& table, const QString& orderBy, const QString& condition) {
    const QString where = condition.isEmpty() ? QString() : " where " + condition;
    return {"select * from " + table + where + OrderClause(orderBy) + ";", {}};
}

RecordSource FindSource(const QString& table, const QString& column, FindKind kind, const QString& typed,
                        const QString& orderBy, const QString& fixed, const QString& orColumn) {
    const QString quoted = '"' + column + '"';
    QString condition;
    QVariantList values;
    switch (kind) {
    case FindKind::Equal:
        condition = quoted + " = ?";
        values = {typed};
        break;
    case FindKind::Date: {
        // Any stored text of that day, a date alone or with a time; the column's index serves it.
        condition = quoted + " >= ? and " + quoted + " < ?";
        const QDate day = FormatDate(typed);
        // The range is half open: for 5 March it runs from 5 March up to, but not including, 6
        // March, so a time late in the day still matches.
        values = {DateToStored(day), DateToStored(day.addDays(1))};
        break;
    }
    case FindKind::Contains:
        condition = quoted + " like ? escape '\\'";
        // Typed wildcards are escaped here and match themselves; the Pattern case below leaves
        // them in force.
        values = {"%" + LikeEscaped(typed) + "%"};
        break;
    case FindKind::Pattern:
        condition = FoldedLike(quoted);
        values = {"%" + typed + "%"};
        // The index condition covers this one column. With a second column it is left out, and the
        // whole condition is copied for that column below.
        if (orColumn.isEmpty()) {
            if (const auto narrowed = NarrowedByTextIndex(Db(), table, column, values[0].toString())) {
                condition += " and " + narrowed->sql;
                values += narrowed->binds;
            }
        }
        break;
    }
    if (!orColumn.isEmpty()) {
        const QString other = '"' + orColumn + '"';
        condition = "(" + condition + " or " + QString(condition).replace(quoted, other) + ")";
        // The copied condition brings its own question marks, so the values are repeated in the
        // same order: one typed text for Equal becomes two binds.
        values += values;
    }
    if (!fixed.isEmpty())
        condition = "(" + fixed + ") and " + condition;
    return {"select * from " + table + " where " + condition + OrderClause(orderBy) + ";", values};
}

RecordSource FirstKeySource(const QString& table, const QString& column, const QString& key, const QString& typed) {
    // An aggregate without grouping gives one row even when nothing matches, and its value is then
    // Null.
    return {"select min(\"" + key + "\") from " + table + " where \"" + column + "\" = ?;", {typed}};
}

RecordSource KeySource(const QString& table, const QString& key, const QVariant& value, const QString& orderBy) {
    return {"select * from " + table + " where \"" + key + "\" = ?" + OrderClause(orderBy) + ";", {value}};
}

QString LikeEscaped(const QString& text) {
    QString escaped;
    for (const QChar c : text) {
        // The backslash is escaped as well, since it is the escape character of the like
        // condition: 50%_a becomes 50\%\_a.
        if (c == '\\' || c == '%' || c == '_')
            escaped += '\\';
        escaped += c;
    }
    return escaped;
}
