#include "icr/list/deleteallsub.h"
#include "core/data/database.h"

void DeleteAllSub(qint64 incidId) {
    const QString offenses = QStringLiteral("(SELECT OffenseID FROM tblOffense WHERE IncidID = ?)");
    const QString people = QStringLiteral("(SELECT PersonID FROM tblPeople WHERE IncidID = ?)");
    // Property before the offenses through which it is found, the person tables before the people.
    for (const QString& sql : {QStringLiteral("DELETE FROM tblReview WHERE IncidID = ?"),
                               QStringLiteral("DELETE FROM tblEnclosure WHERE IncidID = ?"),
                               "DELETE FROM tblProperty WHERE OffenseID IN " + offenses,
                               QStringLiteral("DELETE FROM tblOffense WHERE IncidID = ?"),
                               "DELETE FROM tblPeopleArrest WHERE PersonID IN " + people,
                               "DELETE FROM tblPeopleDescription WHERE PersonID IN " + people,
                               "DELETE FROM tblPeopleOffense WHERE PersonID IN " + people,
                               QStringLiteral("DELETE FROM tblPeople WHERE IncidID = ?")})
        ExecuteSQL(sql, {incidId});
}
