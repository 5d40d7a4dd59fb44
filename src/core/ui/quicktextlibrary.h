#pragma once
#include <QString>

// The QuickText libraries of canned texts: the communications log's, table QTCL, and the rows of
// QUICKTXT of one QuickTextType (1 desk journal, 2 ICR narrative, 3 statements and waivers). The
// list windows that keep a library and the pick lists that offer it read the same rows.
constexpr int kQuickTextCommLog = 0;

struct QuickTextLibrary {
    QString table;
    QString condition; // the library's rows of its table ("TYPE = 1"); empty for the whole table
};

QuickTextLibrary QuickTextLibraryOf(int library);
