#pragma once
#include "core/data/tabledefs.h"
#include "exchange/ImportSource.h"

#include <QVariant>

// How a value of the earlier Windows edition's database becomes the value that a column of the
// same name stores. An empty value (Null, or text of length zero) gives Null, and for a Yes/No
// column No, its column's default; False is a value and is written. A number column takes only a
// number that it can hold (a fraction rounded half to even), a currency column an amount as whole
// ten-thousandths, a date column the date ("YYYY-MM-DD"), the time of day on 1899-12-30, or both,
// and leaves a value that reads as no date empty. Text is taken as it is: the database refuses one
// longer than its column. Throws AppError for a value that the column cannot take.
QVariant Version1Value(const QVariant& value, ImportKind kind, const ColumnDefinition& column);
