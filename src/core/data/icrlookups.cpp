/*
 * Answers both look-ups by reading: one counts in the database, the other walks rows that the
 * caller has already opened.
 */
#include "core/data/icrlookups.h"
#include "core/data/database.h"
#include "core/data/errorreport.h"
#include "core/data/recordset.h"

#include <QSqlQuery>

QString GetNumber(const QString& type, qint64 incidId) {
    // Stays empty when the query throws inside Guarded, which tells an error from a count of "0".
    QString count;
    Guarded("ModICR - GetNumber", [&] {
        QSqlQuery q = Query("select count(*) as Total from tblPeople where Type = ? and DD2701 <> 0 and IncidID = ?",
                            {type, incidId});
        count = q.next() ? q.value(0).toString() : QStringLiteral("0");
    });
    return count;
}

QString PlaceOf(Recordset& locations, const QString& code) {
    if (code.isEmpty() || !locations.IsOpen())
        return {};
    const QStringList fields = locations.FieldNames();
    // Column names are matched without regard to case, unlike the codes below, which must be equal
    // to the letter.
    const auto columnOf = [&](const QString& name) {
        for (int c = 0; c < fields.size(); ++c)
            if (fields[c].compare(name, Qt::CaseInsensitive) == 0)
                return c;
        return -1;
    };
    const int codeColumn = columnOf("code");
    const int placeColumn = columnOf("place");
    // Takes time in proportion to the rows, as each call starts again from the first.
    for (int r = 0; r < locations.RecordCount(); ++r) {
        if (locations.ValueAt(r, codeColumn).toString() == code)
            return code + ": " + locations.ValueAt(r, placeColumn).toString();
    }
    return {};
}
