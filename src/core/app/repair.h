#pragma once
#include <QString>

class AppError;

// Repairs the corrupt database gDbPath in place: a backup copy VORNABAK.MDB of the damaged file
// (the earlier backup kept as VORNABAK.OLD), then every readable row into the new file
// tmp0y1zx.mdb, which takes the database's name. The caller asks for a restart afterwards. A file
// that is no whole database of the program (CheckWholeDatabaseFile) is refused first: the repair
// throws kErrNoProgramDatabase, having copied and changed nothing. While another workstation uses
// the database the repair changes nothing and throws the "in use" error (3356). A repair that
// fails twice throws the error, leaving the database file as it was; other errors are reported.
void QMXRepairDatabase();

// The lines of the repair's notice that say where the backup copy is, and the earlier one when
// there is one; each ends in a line break.
QString BackupNotice();
// Tells the user that the repair failed with `failure` and that the program ends: why, that the
// database is as it was, and where the copy of it is when the repair had made one (`copied`).
void ShowRepairFailed(const AppError& failure, bool copied);

// Puts a new file of every readable row of the corrupt database gDbPath, built as tmp0y1zx.mdb in
// the program folder, in the database's place. The caller holds the database alone and no
// connection has it open. Throws as RepairDatabaseFile does, leaving no tmp0y1zx.mdb.
void SalvageDatabase();

// Deletes the lock file of a database file of the old engine (the same path ending in ".ldb" in
// place of ".mdb"); nothing when the path does not end in ".mdb" or there is no such file.
void DeleteLdbFile(const QString& path);
