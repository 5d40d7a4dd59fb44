#pragma once
#include <QString>

class Recordset;

// Look-ups of an incident report that its editor shows and its printout prints.

// The number of people of a type (a PersonTypeCode letter) in a report who were given the
// notification form (DD2701), as decimal text; "" after an error, which is reported.
QString GetNumber(const QString& type, qint64 incidId);

// The general location of a location code: "code: place" from the first row of `locations` (rows
// with the columns code and place) whose code equals it as text; "" for an empty code or when no
// row holds it.
QString PlaceOf(Recordset& locations, const QString& code);
