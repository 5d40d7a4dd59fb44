#pragma once
#include <QDate>
#include <QString>
#include <QVariant>

class QWidget;

// Small routines shared by every window and module.

inline const QDate kEmptyDate(1901, 1, 1); // stands for "no date"

void CenterForm(QWidget* form);
void HourglassOn();
void HourglassOff();
// Writes the main window's message line.
void ShowStatus(const QString& text);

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
// Checks and completes a time typed as up to six digits (hhmmss): "______" for none, "999999" after
// the "Time Error" message.
QString IsTime(const QString& digits);

bool FileExists(const QString& path);
// The path of a file of the program folder, whose name is matched without regard to case; the
// name as given under gAppPath when no such file is there.
QString ProgramFile(const QString& name);

// True when at least one ICR is marked.
bool GetMarked();
// True when a window of that name is open (names compared without regard to case).
bool FormOpened(const QString& name);
