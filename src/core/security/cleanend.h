#pragma once

// vornadb.chk: the database file gDbPath as the last session that ended cleanly left it, once every
// page of it passed SQLite's check (its size, inode, time of change and the change counter of its
// header). A sign-on that finds the file untouched since, without a journal beside it, needs no
// check of its pages: whatever changed the file since, a workstation, a crash, a copy or another
// program, is checked at the sign-on.

// At the clean end of a session, its connection closed: checks every page of the database file and
// notes the file as it is when it passes. A file that fails, or a note that cannot be written, leaves
// the next sign-on to check the file.
void NoteCleanEnd();
// True when the database file is as the last clean end noted it.
bool UntouchedSinceCleanEnd();
