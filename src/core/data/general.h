#pragma once
#include <QDate>
#include <QString>
#include <QVariant>

// Small routines shared by every module: dates and numbers as text, program-folder files, marks.

inline const QDate kEmptyDate(1901, 1, 1); // stands for "no date"

// A field value as text: "" for Null, dates in the short date format, Booleans as True/False.
QString NullToEmpty(const QVariant& value);
// Formats a text with a pattern (nearly always gDateFormat), reading it as a date or a number where
// it can; a text that is neither comes back unchanged.
QString FormatNew(const QString& value, const QString& pattern);
// A date text from outside sources to a date; unreadable text gives kEmptyDate.
QDate FormatDate(const QString& text);
// As FormatDate, for dates of birth: no century window.
QDate FormatDateDOB(const QString& text);
// True when the text reads as a date as the workstation reads dates (two-digit years 1930 to 2029).
bool IsDate(const QString& text);
// The date that a text reads as, by the same rule; an invalid date when it is none.
QDate DateValue(const QString& text);

bool FileExists(const QString& path);
// False when the file is marked read-only (no one has the right to write it), or this process may
// not write it.
bool FileWritable(const QString& path);
// The path of a file of the program folder, whose name is matched without regard to case; the
// name as given under gAppPath when no such file is there.
QString ProgramFile(const QString& name);

// True when at least one ICR is marked.
bool GetMarked();
