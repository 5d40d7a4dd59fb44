#pragma once
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The values of an export database's table before any of them is imported: each must be one that
// its live column holds in the data layer's stored forms, so that no row of another shape gets in.
// Null fits every column but a Yes/No one; text fits a text column of its length (numbers are
// taken as their text); a date or time is ISO text, "YYYY-MM-DD" or "YYYY-MM-DD HH:MM:SS", of a
// day and time that exist; a whole number fits its column's range; a Yes/No is 0 or 1; money is
// whole ten-thousandths; a double is a number.

// Checks the columns (live names; the file's table may spell them in other letter case) of the
// file's table `fileTable` in the attached `source` against the live table's definition. The first
// value that does not fit, in file order and then column order, throws AppError 3421 naming the
// file's table, the row (counted from 1 in file order) and the column; a column that the live table
// lacks throws AppError 3265 naming the file as damaged.
void CheckImportedValues(const QSqlDatabase& db, const QString& source, const QString& fileTable,
                         const QString& liveTable, const QStringList& columns);
