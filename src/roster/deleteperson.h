#pragma once

class Recordset;

// Deletes the person on which the recordset stands together with the person's rows of the four
// registers (tblVEHICLE, TRAFFIC, WEAPONS, INTERVW), all in one transaction: after a failure
// nothing is deleted. A locked row or table is told ("Data Alert", help 4410), any other failure
// reported; false then. The caller reads its rows again either way.
namespace Roster {
bool DeletePerson(Recordset& rs);
} // namespace Roster
