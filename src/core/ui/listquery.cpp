#include "core/ui/listquery.h"
#include "core/data/dbdates.h"
#include "core/data/general.h"

namespace {

QString OrderClause(const QString& orderBy) {
    return orderBy.isEmpty() ? QString() : " order by " + orderBy;
}

} // namespace

RecordSource SortedSource(const QString& table, const QString& orderBy) {
    return {"select * from " + table + OrderClause(orderBy) + ";", {}};
}

RecordSource FindSource(const QString& table, const QString& column, FindKind kind, const QString& typed,
                        const QString& orderBy) {
    const QString quoted = '"' + column + '"';
    QString condition;
    QVariantList binds;
    switch (kind) {
    case FindKind::Equal:
        condition = quoted + " = ?";
        binds = {typed};
        break;
    case FindKind::Date: {
        // The stored texts from the day's date up to the next day's: an index on the column serves it.
        const QDate day = FormatDate(typed);
        condition = quoted + " >= ? and " + quoted + " < ?";
        binds = {DateToStored(day), DateToStored(day.addDays(1))};
        break;
    }
    case FindKind::Contains:
        condition = quoted + " like ? escape '\\'";
        binds = {"%" + LikeEscaped(typed) + "%"};
        break;
    }
    return {"select * from " + table + " where " + condition + OrderClause(orderBy) + ";", binds};
}

QString LikeEscaped(const QString& text) {
    QString escaped;
    for (const QChar c : text) {
        if (c == '\\' || c == '%' || c == '_')
            escaped += '\\';
        escaped += c;
    }
    return escaped;
}
