/*
 * Runs one count query under an error guard; the text starts empty, so a failed query leaves it
 * empty while no match gives "0".
 */
#include "icr/editor/personcount.h"
#include "core/data/database.h"
#include "core/data/errorreport.h"

#include <QSqlQuery>

QString GetNumber(const QString& type, qint64 incidId) {
    QString count;
    Guarded("ModICR - GetNumber", [&] {
        QSqlQuery q = Query("select count(*) as Total from tblPeople where Type = ? and DD2701 <> 0 and IncidID = ?",
                            {type, incidId});
        count = q.next() ? q.value(0).toString() : QStringLiteral("0");
    });
    return count;
}
