#pragma once
#include <QString>

// A communications log of `rows` entries in a database of its own, built from the program's table
// definition and indexes: 500 entries a day from 2000-01-01, not in log order in the file, as after
// years of edits and imports. The shared connection is opened on it (the file is made once per size).
void OpenCommLog(int rows);

// The date of the entries of a day near the end of a log of `rows` entries, as stored.
QString LateLogDate(int rows);
