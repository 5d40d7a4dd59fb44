#pragma once

// Tools > Compact Database and Repair Database: with the database held by this workstation alone,
// a backup VORNABAK.MDB of the database (the earlier one kept as VORNABAK.OLD), then the
// confirmation, then the database compacted into tmp0y1zx.mdb, which takes its place in one step.
// Cancel leaves the database as it was (the backup stays written). Repair also takes a database
// that turns out corrupt, at the compaction or when the shared connection is opened again, through
// the salvage of its readable rows; a file that is no whole database of the program it refuses
// before anything is copied, and the program ends. The new file is not encrypted.
enum class RebuildKind { Compact, Repair };
void RebuildDatabase(RebuildKind kind);
