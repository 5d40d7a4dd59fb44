/*
 * Fetches the n-th person of the given types by letting the database sort them and skip the n - 1
 * before.
 */
#include "icr/print/icrpersonrow.h"
#include "core/data/recordset.h"

#include <QStringList>

std::unique_ptr<Recordset> RankedPerson(qint64 incidID, const QString& typeLetters, int n) {
    QVariantList binds{incidID};
    QStringList markers;
    for (QChar letter : typeLetters) {
        binds.append(QString(letter));
        markers.append("?");
    }
    QString order = "SequenceNo, PersonID";
    // Only the first and last letters are compared: "AO" rises and sorts by Type, "WS" falls and
    // sorts by Type DESC.
    if (typeLetters.size() > 1)
        order.prepend(typeLetters.front() < typeLetters.back() ? "Type, " : "Type DESC, ");
    // An n below 1 asks for no rows, giving an empty recordset.
    binds.append(n >= 1 ? 1 : 0);
    binds.append(std::max(n - 1, 0));
    return std::make_unique<Recordset>("SELECT * FROM tblPeople WHERE IncidID = ? AND Type IN (" + markers.join(", ") +
                                           ") ORDER BY " + order + " LIMIT ? OFFSET ?",
                                       binds);
}
