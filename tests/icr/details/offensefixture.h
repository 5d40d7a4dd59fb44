#pragma once
#include "detailfixture.h"

#include <QVariantMap>

// A report with offense rows and only the code rows that the tests give: crimes "220", "35A",
// "09C", "13B", weapons, activities and bias motivations.
class OffenseTest : public DetailTest {
protected:
    void SetUp() override;

    // Adds an offense of the report (OffenseID given back); values override the defaults.
    qint64 addOffense(const QVariantMap& values);
    // The offense row, standing on it, as the editor's offense grid hands it over.
    std::unique_ptr<Recordset> offense(qint64 offenseId);
    QVariantMap storedOffense(qint64 offenseId);
};
