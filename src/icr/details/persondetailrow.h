#pragma once
#include "core/data/database.h"
#include "core/data/recordset.h"

#include <QStringList>
#include <QVariantMap>

// The one row that a person's sub-dialog keeps in tblPeopleOffense, tblPeopleDescription or
// tblPeopleArrest, found by the person's PersonID. When the person has none and the signed-on user
// may add ICR detail rows, it is added at once with only PersonID (and the given values): by one
// statement in a write transaction that adds nothing while the person is not in tblPeople or has
// a row already, so that two workstations opening the same person add one row.
class PersonDetailRow {
public:
    PersonDetailRow(const QString& table, const QStringList& columns, qint64 personId,
                    const QVariantMap& newRowValues = {}, const QSqlDatabase& db = Db());

    // False when the person has no row (nothing could be or was allowed to be added).
    bool Exists() const { return m_rs.RecordCount() > 0; }
    Recordset& rs() { return m_rs; }

private:
    Recordset m_rs;
};

// Removes the rows of the person in the three tables of the sub-dialogs, in one transaction.
void DeletePersonDetails(qint64 personId, const QSqlDatabase& db = Db());
