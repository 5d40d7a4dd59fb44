/*
 * Deletes what hangs on one or more reports, table by table, with the set of reports given as an
 * SQL fragment.
 */
#include "icr/list/deleteallsub.h"
#include "core/data/database.h"

void DeleteAllSub(qint64 incidId) {
    DeleteAllSubIn(QStringLiteral("(?)"), {incidId});
}

// The set is put into the SQL text, its values are bound. Each of the eight statements contains
// the set exactly once, so the same binds fit them all; a new statement must keep to that.
void DeleteAllSubIn(const QString& idSet, const QVariantList& binds, const QSqlDatabase& db) {
    const QString offenses = "(SELECT OffenseID FROM tblOffense WHERE IncidID IN " + idSet + ")";
    const QString people = "(SELECT PersonID FROM tblPeople WHERE IncidID IN " + idSet + ")";
    // Property before the offenses through which it is found, the person tables before the people.
    for (const QString& sql :
         {"DELETE FROM tblReview WHERE IncidID IN " + idSet, "DELETE FROM tblEnclosure WHERE IncidID IN " + idSet,
          "DELETE FROM tblProperty WHERE OffenseID IN " + offenses, "DELETE FROM tblOffense WHERE IncidID IN " + idSet,
          "DELETE FROM tblPeopleArrest WHERE PersonID IN " + people,
          "DELETE FROM tblPeopleDescription WHERE PersonID IN " + people,
          "DELETE FROM tblPeopleOffense WHERE PersonID IN " + people,
          "DELETE FROM tblPeople WHERE IncidID IN " + idSet})
        ExecuteSQL(sql, binds, db);
}

// Each statement evaluates the set anew, so a subquery must still give the same IncidIDs once the
// rows of tblICR are gone.
void DeleteIncidents(const QString& idSet, const QVariantList& binds, const QSqlDatabase& db) {
    ExecuteSQL("DELETE FROM tblICR WHERE IncidID IN " + idSet, binds, db);
    DeleteAllSubIn(idSet, binds, db);
}
