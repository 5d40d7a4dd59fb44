#pragma once
#include "core/data/database.h"

#include <QSqlQuery>
#include <QString>

// A column of a stored report as text: "<null>" for Null, "<no row>" when the report is gone.
inline QString Stored(qint64 id, const QString& column) {
    QSqlQuery q = Query("select \"" + column + "\" from tblICR where IncidID = ?", {id});
    if (!q.next())
        return "<no row>";
    return q.value(0).isNull() ? QStringLiteral("<null>") : q.value(0).toString();
}
