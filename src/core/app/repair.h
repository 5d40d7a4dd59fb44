#pragma once
#include "core/data/salvage.h"

#include <QString>
#include <optional>

class AppError;

// Repairs the corrupt database gDbPath in place: a backup copy VORNABAK.MDB of the damaged file
// (WriteBackup: the last good copy is kept), then every readable row into the new file
// tmp0y1zx.mdb, which takes the database's name. Returns the lines for the message that the
// repair is complete: empty, or LostRowsNotice. A file that is no whole database of the program (CheckWholeDatabaseFile)
// or a read-only one is refused first, having copied and changed nothing. While another
// workstation uses the database the repair changes nothing and throws the "in use" error (3356).
// Any other failure is shown as "Repair Failed" (ShowRepairFailed), leaving the database file as
// it was, and nothing is returned.
std::optional<QString> QMXRepairDatabase();

// The lines of the repair's and Compact's notice that say where the backup copy is and where the
// last good copy is, given that copy (WriteBackup's answer); each ends in a line break.
QString BackupNotice(const QString& lastGood);
// Tells the user that the database could not be `undone` ("repaired", "compacted", "upgraded")
// for `failure`, under `title` with the help topic `helpId`, and that the program ends: why, that the database is as it was,
// and, when a backup had been made (`lastGood` is WriteBackup's answer), where it is and where
// the last good copy is.
void ShowRefusal(const AppError& failure, const std::optional<QString>& lastGood, const QString& undone,
                 const QString& title, int helpId);
void ShowRepairFailed(const AppError& failure, const std::optional<QString>& lastGood);
// The lines naming, per table, the rows a repair could not recover, where the copy made before the
// repair is and, when that copy is damaged, where the last good copy (WriteBackup's answer) is;
// empty when none was lost.
QString LostRowsNotice(const QList<LostRows>& lost, const QString& lastGood);
// Throws kErrNoPermission, naming the file, when the database file is read-only (FileWritable).
void CheckWritable(const QString& path);

// Puts a new file of every readable row of the corrupt database gDbPath, built as tmp0y1zx.mdb in
// the program folder, in the database's place; `lastGood` is the last good copy that the backup
// made before it kept. The caller holds the database alone and no connection has it open. Throws
// as RepairDatabaseFile does ("Disk full" when there was no room), leaving no tmp0y1zx.mdb;
// returns LostRowsNotice of what it could not recover. After a start that kept a whole copy of the
// database before a journal was played into it, the rows lost are counted against that copy. The
// notice is kept in lostrows.txt from before the new file takes the database's name until it has
// been shown (LostRowsShown), so that a start after a stop in between shows it.
QString SalvageDatabase(const QString& lastGood);
QString LostRowsFile();
void LostRowsShown();
// The message that the repair at the log-in is complete, with the rows it lost.
void ShowRepairComplete(const QString& lost);
// The notice of a repair that the program did not show (it was stopped first), shown once.
void ShowLostRowsOfLastRepair();

// Deletes the lock file of a database file of the old engine (the same path ending in ".ldb" in
// place of ".mdb"); nothing when the path does not end in ".mdb" or there is no such file.
void DeleteLdbFile(const QString& path);
