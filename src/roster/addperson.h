#pragma once

class Recordset;

// Stores a new person through the roster window's recordset, which then stands on it at its end:
// DutyStation the first 100 characters of the site name, UIC the site's UIC (each Null when
// empty) and the arrival date today. While the database is locked the row is tried again, up to
// five times after a short pause; then, or on any other failure, it throws and nothing is stored.
void AddPersonRow(Recordset& rs);
