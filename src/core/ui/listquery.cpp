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
    QVariant value;
    switch (kind) {
    case FindKind::Equal:
        condition = quoted + " = ?";
        value = typed;
        break;
    case FindKind::Date:
        condition = "date(" + quoted + ") = ?";
        value = DateToStored(FormatDate(typed));
        break;
    case FindKind::Contains:
        condition = quoted + " like ? escape '\\'";
        value = "%" + LikeEscaped(typed) + "%";
        break;
    }
    return {"select * from " + table + " where " + condition + OrderClause(orderBy) + ";", {value}};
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
