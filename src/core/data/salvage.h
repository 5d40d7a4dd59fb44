#pragma once
#include <QString>

// Copies every row that can still be read from a damaged database file into a new file with the
// same tables, indexes, views and triggers; the rows of damaged pages are skipped, the rest keep
// their row ids. Throws the data layer's errors, kErrCorrupt when not even the file's list of
// tables can be read.
void SalvageDatabase(const QString& source, const QString& target);
