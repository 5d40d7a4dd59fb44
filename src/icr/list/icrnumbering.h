#pragma once
#include <QString>

// The next incident number of the site (gUIC, padded in place with "0" to five characters) in the
// year of today's date: one above the highest stored number with the same first seven characters.
// The number is not reserved: whoever stores it reads it inside the write transaction that stores
// it. An error, a numbering that has no serial left among them, is reported and gives "".
QString GetIncidentNo();
