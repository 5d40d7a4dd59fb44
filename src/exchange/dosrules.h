#pragma once
#include "core/data/general.h"
#include "core/data/tabledefs.h"

#include <QString>
#include <QVariant>

// How the DOS edition's values become column values of the database. A value given here is a
// value of an ImportRows row; a result is what the column stores (Null leaves the column empty).

// A DOS soft line break is the character 236 and the character after it (a line feed); each
// becomes one blank (a blank right after the break goes with it), then the blanks at both ends go.
QString ImportClean(const QString& text);

// A DOS date: a date value as it is, a text read by `read`; empty, unreadable and 01/01/1901
// give Null.
QVariant DosDate(const QVariant& value, QDate (*read)(const QString&) = FormatDate);
// A DOS time of digits: six characters are hhmmss, any other length hh:mm from the first four;
// 24:00 and 24:00:00 are 23:59:59; anything that is no time of day gives Null.
QVariant DosTime(const QVariant& value);

// The value itself for the column: empty gives Null; a number column takes only a number that it
// can hold (a fraction is rounded half to even); a text column the value as text, a Yes/No column
// a logical or a number. Throws AppError for a value that the column cannot take; a text longer
// than its column is refused by the database when the row is written.
QVariant ColumnValue(const QVariant& value, const ColumnDefinition& column);

// True only for the single letter Y, in either case.
bool YFlag(const QVariant& value);

// The progress step of a copy of `rows` rows: a hundredth of them, rounded half to even, at least 1.
int ProgressStep(int rows);

// A table of the definition and a column of it, found without regard to case; AppError when there
// is none.
const TableDefinition& DefinedTable(const QString& table);
const ColumnDefinition& DefinedColumn(const TableDefinition& table, const QString& name);

// The table name of a DOS file name: its text before the first dot, in capitals.
QString MakeTableName(const QString& fileName);
// The database table that a DOS table fills.
QString GetToTableName(const QString& dosTable);
