#pragma once
#include "print/PeriodFilter.h"

#include <QString>

// The rules of the desk journal that need no window.

// The short incident number of the list's "#" column: the serial (last five characters) of a
// 12-character number, characters 10 to 13 of a 17-character one, "" for any other length.
QString ShortIncidentNumber(const QString& sqn);

// The BCN proposed for a new entry after the list's last BCN: a blank and seven digits, one above
// the number that the last seven characters of that BCN begin with; " 0000001" after an empty BCN
// or a status letter. After " 9999999" the numbers start again at " 0000001", as the next number
// would not fit the column's eight characters.
QString ProposedBCN(const QString& lastBCN);

// The rows whose BCN begins with one of the status code letters, without regard to case; no
// condition without letters.
SqlCondition StatusCondition(const QString& codes);
