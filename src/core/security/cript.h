#pragma once
#include <QDate>
#include <QString>

// The program's character scrambler for stored values (the site file, the per-report passwords).
// Each character is turned into one with a code from 32 to 255 by its position and a key; the
// transformation is its own inverse for those codes, so the same call scrambles and unscrambles.
// The key is a day number (whole days from 30 December 1899) or a date; the direction (-1 to
// scramble, 0 to unscramble) does not enter the computation. A text longer than 3,276 characters
// is reported as an overflow and gives an empty text.
QString CRIPT(const QString& text, double key, int direction);
QString CRIPT(const QString& text, const QDate& key, int direction);

// The day number of a date: whole days counted from 30 December 1899.
int DayNumber(const QDate& date);
