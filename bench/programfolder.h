#pragma once
#include <QString>

// A program folder of its own with a whole database of the program (every table of the definition,
// its indexes and the text index of the messages) holding `entries` communications-log entries,
// and a workgroup file; the program's paths point at it and the shared connection is closed. The
// files are made once per size; a later call makes the folder the program's again.
void UseProgramFolder(int entries);
