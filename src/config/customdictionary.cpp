/*
 * Reads, normalises, searches and merges the word list of the spelling dictionary.
 * SaveDictionaryChanges works on the lines that SharedLineFile hands it, and passes them through
 * DictionaryWords both before and after the merge.
 */
#include "config/customdictionary.h"
#include "core/data/blanks.h"
#include "core/security/sharedlinefile.h"

#include <algorithm>

QStringList DictionaryWords(const QStringList& lines) {
    QStringList words;
    for (const QString& line : lines) {
        const QString word = TrimBlanks(line);
        if (!word.isEmpty())
            words.append(word);
    }
    // QString's operator< compares character codes, which are the file's bytes.
    std::sort(words.begin(), words.end());
    return words;
}

QString CheckCase(const QString& word) {
    const auto capital = [](QChar ch) { return ch >= QLatin1Char('A') && ch <= QLatin1Char('Z'); };
    // Only A to Z count as capitals: "O'Brien" becomes "o'brien", while "A" and a word starting
    // with an accented capital stay unchanged.
    if (word.size() > 1 && capital(word.at(0)) && !capital(word.at(1)))
        return word.toLower();
    return word;
}

int FindWord(const QStringList& words, const QString& word, int skip) {
    for (int i = 0; i < words.size(); ++i) {
        if (i != skip && words.at(i).compare(word, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void SaveDictionaryChanges(const QSet<QString>& added, const QSet<QString>& removed) {
    SharedLineFile("custom.dic").update([&](const QStringList& lines) {
        QStringList words = DictionaryWords(lines);
        // Removal is exact in letter case and must precede adding. To change "Alpha" to "alpha",
        // the old word goes first; otherwise FindWord would find it and the new one would not be
        // added.
        words.removeIf([&](const QString& word) { return removed.contains(word); });
        for (const QString& word : added) {
            if (FindWord(words, word) < 0)
                words.append(word);
        }
        // Sorts again, because added words were put at the end.
        return DictionaryWords(words);
    });
}
