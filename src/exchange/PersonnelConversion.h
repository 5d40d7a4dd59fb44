#pragma once
#include <QList>
#include <QString>
#include <QVariantMap>

// The second half of the import of the DOS personnel family: the copied rows of the five tables
// get their DOS values turned into the current model. Branch, duty type and race become codes,
// date texts dates, house number and street one address, two-digit vehicle years get their
// century, citation and interview times become times of day and their remarks lose the DOS soft
// line breaks.

// The message line's text of the family import, before its percentage.
inline const QString kFamilyProgress =
    QStringLiteral("Importing Personnel, Housing, Vehicle, Weapon, Traffic and Interview data.  Please wait... ");

// A row as the copy left it: the key it was written under (0 for a register row whose owner was
// not imported, which is not written) and the values that the conversion reads, the DOS values
// under their DOS names in capitals and the copied ones under their column names.
struct FamilyRow {
    qlonglong key = 0;
    QVariantMap values;
};

// The rows of one of the five tables, in the order they were copied.
struct FamilyRows {
    QString table;
    QString key;
    QList<FamilyRow> rows;
};

// Converts the rows of the tables in the order tblPERSONNEL, tblVEHICLE, WEAPONS, TRAFFIC, INTERVW,
// one update a row. The message line counts on from 18 % once per block of rows: a thirtieth of
// the persons, a twentieth of the vehicles, a tenth of the weapons and of the citations, a fifth of
// the interviews (rows without owner counted). AppError when a row cannot be written.
void ProcessData(const QList<FamilyRows>& family);
