#pragma once
#include <QString>
#include <functional>

// Putting a new file in the place of the database under the shared connection, for the
// compaction and the commands that rebuild or replace the database file. The caller holds the
// database for this workstation alone (ExclusiveUse) meanwhile.

// Registers a routine that lets go of what keeps queries open on the shared connection for the
// program's life (a window's single instance); each runs before the connection is closed.
void AddConnectionReleaseHook(std::function<void()> release);
// Runs the release hooks; a command that closes the shared connection itself calls it first.
void ReleaseConnectionHolders();

// Runs the release hooks, closes the shared connection, gives the finished file `newFile` the
// database's name in one step and opens the shared connection again. A failure before the new file
// is in place throws, the database as it was and the connection open again on it. When the
// connection cannot be opened again, the failure is reported once under `errorTag`, the program
// ends, and the result is false.
bool SwapInDatabase(const QString& newFile, const QString& errorTag);

// Compacts the database into tmp0y1zx.mdb in the program folder (removing one left by an earlier
// run first), makes afresh a text index that is missing or incomplete and swaps that in as above.
bool CompactSharedDatabase(const QString& errorTag);

// Removes the work files that a compaction, repair or backup copy ended midway (the program
// stopped) left in the program folder: tmp0y1zx.mdb, and the ".new" files beside it and beside
// VORNABAK.MDB, with their journals. Only while no other workstation uses the database, whose
// own work they might be.
void RemoveStaleWorkFiles();
