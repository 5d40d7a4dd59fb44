#pragma once
#include <QSet>
#include <QString>
#include <QStringList>

// The words of the custom spelling dictionary custom.dic of the program folder: one word per line,
// 8-bit text, kept in ascending order of character codes (capitals first, bytes 0x80-0xFF after
// ASCII; never the order of a locale).

// The words of the file's lines: each stripped of its surrounding spaces, empty lines dropped, sorted.
QStringList DictionaryWords(const QStringList& lines);

// A word of a capital and then a letter that is not one goes wholly into small letters ("McKay"
// becomes "mckay"); any other word ("NATO", "alpha") stays as it is.
QString CheckCase(const QString& word);

// The position of the first word equal to the word when letter case is ignored, the position skip
// passed over; -1 when there is none.
int FindWord(const QStringList& words, const QString& word, int skip = -1);

// Saves a window's changes into the file as it is now, so that what other workstations saved
// meanwhile stays: the removed words are taken out, the added words that the file lacks (letter case
// ignored) put in, and the file written sorted, created when it is missing. Throws AppError when the
// file cannot be read or written.
void SaveDictionaryChanges(const QSet<QString>& added, const QSet<QString>& removed);
