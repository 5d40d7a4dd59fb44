/*
 * Extends the person fixture with offense rows and a small, known set of code rows. SetUp empties
 * the code tables first, so a test's expected lists depend only on the rows inserted here.
 * Offenses are added under the report created by the base fixture, so its SetUp has to run first.
 */
#include "offensefixture.h"

#include "core/data/database.h"
#include "core/data/recordset.h"

#include <QSqlQuery>
#include <QSqlRecord>

void OffenseTest::SetUp() {
    DetailTest::SetUp();
    for (const char* table :
         {"tblTypeCrime", "tblTypeWeapon", "tblTypeActivity", "tblTypeBias", "tblTypeCircumstance",
          "tblTypeCircumstanceExtra", "tblTypeProperty", "tblTypeDrug", "tblTypeUnit", "tblTypeLoss"})
        ExecuteSQL(QString("DELETE FROM ") + table);
    // Code, InfoWeapon, InfoType, InfoProperty.
    ExecuteSQL("INSERT INTO tblTypeCrime (Code, InfoWeapon, InfoType, InfoProperty) VALUES "
               "('220', 0, 0, 1), ('35A', 0, 1, 1), ('09C', 1, 0, 0), ('13B', 1, 1, 0)");
    // The third weapon has OffenderUsed 0 and the others 1, so a list that filters on that column
    // can be told from one that does not.
    ExecuteSQL("INSERT INTO tblTypeWeapon (SortOrder, Code, Description, OffenderUsed) VALUES "
               "(1, '11A', 'Handgun (automatic)', 1), (2, '40', 'Personal Weapons', 1), (3, '99', 'Not used', 0)");
    ExecuteSQL("INSERT INTO tblTypeActivity (Code, Description) VALUES (1, 'Buying'), (2, 'Selling')");
    ExecuteSQL("INSERT INTO tblTypeBias (Code, Description) VALUES (11, 'Anti-White'), (88, 'None')");
}

qint64 OffenseTest::addOffense(const QVariantMap& values) {
    // The default code 13B is among the crimes inserted in SetUp. Unlike addPerson, the caller's
    // values go in last and can replace IncidID too.
    QVariantMap row = {{"IncidID", incidId}, {"OffenseNo", 1}, {"OffenseCode", "13B"}, {"AC", "C"}};
    row.insert(values);
    QStringList marks;
    for (int i = 0; i < row.size(); ++i)
        marks << "?";
    ExecuteSQL("INSERT INTO tblOffense (" + row.keys().join(',') + ") VALUES (" + marks.join(',') + ")", row.values());
    // The newest row has the highest OffenseID, so the maximum is the one just added.
    QSqlQuery q = Query("SELECT max(OffenseID) FROM tblOffense");
    q.next();
    const qint64 id = q.value(0).toLongLong();
    q.finish();
    return id;
}

std::unique_ptr<Recordset> OffenseTest::offense(qint64 offenseId) {
    return std::make_unique<Recordset>("SELECT * FROM tblOffense WHERE OffenseID = ?", QVariantList{offenseId});
}

// An offense that no longer exists gives an empty map, not a failure.
QVariantMap OffenseTest::storedOffense(qint64 offenseId) {
    QVariantMap values;
    QSqlQuery q = Query("SELECT * FROM tblOffense WHERE OffenseID = ?", {offenseId});
    if (q.next()) {
        const QSqlRecord record = q.record();
        for (int i = 0; i < record.count(); ++i)
            values.insert(record.fieldName(i), record.value(i));
    }
    q.finish();
    return values;
}
