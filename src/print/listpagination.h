#pragma once
#include <QString>
#include <functional>

// The records of a list report as the paginator reads them: how many there are and the text of
// each wrapped column of a record as the report draws it (records are numbered from 0; column2 is
// empty for a report with one wrapped column).
struct ListColumns {
    int count = 0;
    std::function<QString(int record)> column1;
    std::function<QString(int record)> column2;
};

// A column's text as it is wrapped: every trailing line break removed, with the blanks at both
// ends trimmed after each removal.
QString WrappedText(const QString& text);

// Lays out the pages of a list report whose body is bodyHeight millimetres high and whose wrapped
// columns are width1 and width2 millimetres wide (0 for none): sets gCharsPerLine1 and
// gCharsPerLine2 and fills the page tables, where gPageBookmark holds the position of each page's
// first record. Returns the number of pages (1 for no records), or 0 after reporting a report of
// more pages than the tables hold. Enables the preview's next-page button for more than one page.
//
// A record cut by a page break has its carried lines in the tables of the page that continues it:
// with one column gPageCarry1 is the number of its last lines that page shows first; with two
// columns gPageCarry2 and gPageCarry3 are, for column 1 and column 2, one more than the number of
// that column's last lines the page shows first, and gPageCarry1 is the taller column's value.
int PaginateList(int bodyHeight, int width1, int width2, const ListColumns& records);

// How a report prepares a column's text before it draws it.
using TextPreparation = std::function<QString(const QString& text)>;

// Lays out the pages of a list report over gPrintRS, whose wrapped columns are the fields named
// field1 and field2 (an empty field2 for one column), each counted as prepared (a Null field as
// empty); leaves gPrintRS on its first record.
int GetTotalPages(int bodyHeight, int width1, int width2, const QString& field1, const QString& field2,
                  const TextPreparation& prepare = WrappedText);
