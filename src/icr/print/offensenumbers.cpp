/*
 * Reads the incident's offense rows once and keeps the number of the first row met for each code;
 * later rows with a known code are skipped, and a number that does not parse becomes 0.
 */
#include "icr/print/offensenumbers.h"
#include "core/data/general.h"
#include "core/data/recordset.h"
#include "print/vbround.h"

QHash<QString, int> OffenseNumbers(qint64 incidID) {
    QHash<QString, int> numbers;
    Recordset rs("SELECT OffenseNO, OffenseCode FROM tblOffense WHERE IncidID = ?", {incidID});
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const QString code = NullToEmpty(rs.field("OffenseCode"));
        if (!numbers.contains(code)) {
            bool ok = false;
            const double n = NullToEmpty(rs.field("OffenseNO")).toDouble(&ok);
            numbers.insert(code, ok ? VbRound(n) : 0);
        }
    }
    return numbers;
}
