#pragma once
#include <QString>

// The number of people of a type (a PersonTypeCode letter) in a report who were given the
// notification form (DD2701), as decimal text; "" after an error, which is reported.
QString GetNumber(const QString& type, qint64 incidId);
