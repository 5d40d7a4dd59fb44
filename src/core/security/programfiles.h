#pragma once
#include <QString>

// The files the program keeps in its folder: every file that the build ships there (the templates,
// the dictionaries, the help files), the database and its journals, the workgroup file, the
// backups, the custom dictionary, the settings and version files, the record-lock, signed-on-user
// and presence files with their lock files, the compaction's work files and the program itself.
// No file that a user chooses to write may replace one of them.

// True when writing `path` would replace one of those files: by its name in the program folder
// (letter case aside, whether the file exists yet or not), or because it is that file under
// another path (a link to it, a link to the folder, another mount of it).
bool IsProgramFile(const QString& path);

// What the user is told when the chosen file is one of them.
QString ProgramFileRefusal(const QString& path);
