#pragma once

// What a start does about a run that did not end cleanly: a journal left beside the database, a
// line of the signed-on users file that no running workstation holds, the work file of a repair,
// compaction or backup that did not finish.

// Called before anything opens the database, while no other workstation uses it (else it does
// nothing). Sets gUncleanEnd when the last run did not end cleanly, so that the sign-on runs the
// full integrity check. When a journal lies beside the database, a byte copy of the database is
// made first as a new backup (WriteBackup, which keeps the last good copy) and the journal is
// copied to VORNABAK.JNL beside it, so that a journal of another file, once played back, leaves
// the file as it was in a copy. False, having named the journal and left every file as it was,
// when the copies cannot be made: the program ends.
bool KeepFilesOfUncleanEnd();
// True when this start kept a copy of the database before a journal was played into it, and that
// copy is a whole database of the program.
bool KeptWholeCopyBeforeJournal();
// Where the copy of that journal is kept: VORNABAK.JNL in the program folder.
QString JournalCopyPath();
