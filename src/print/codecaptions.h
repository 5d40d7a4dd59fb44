#pragma once
#include <QString>

// Captions of stored codes as cards and lists print them; an unknown code gives the empty text.

// Branch of service: 1 "Army" to 5 "C.G." (6, other, is printed from its own field).
QString GetBranch(int code);
// Vehicle style: 1 "2-Door" to 8 "Boat" (9, other, is printed from its own field).
QString GetStyle(int code);
// Person status: 1 "Active" to 7 "Civ.".
QString getStatus(int code);
