#pragma once
#include "print/listpagination.h"

#include <QList>
#include <QString>
#include <QStringList>

class QVariant;
class Recordset;

// A heading of a listing: its text at x, or centred in width millimetres from x.
struct ListHeading {
    QString text;
    float x = 0;
    int centredIn = 0;
};

// A column of a listing's row, in drawing order. A wrapped column is drawn line under line at
// gCharsPerLine1 characters and leaves the row on its last line, where the columns after it are
// drawn; any other column is one line at the row's current line, left-aligned or centred in
// centredIn millimetres from x.
struct ListField {
    QString field;
    float x = 0;
    bool wrapped = false;
    int centredIn = 0;
    // A Yes/No field whose true value puts "*" right after the column's text.
    QString starredBy = {};
};

// What one printed listing is: everything in which the listings of the list windows differ.
struct ListReportDesign {
    QString object;     // "Location": the error tags read "Location - PrintFrame"
    QString pageMethod; // "PrintLocation": the page method's error tag
    int reportNo = 0;
    float frameWidth = 0;
    QString title;
    QList<ListHeading> headings;
    QList<ListField> row;
    // The wrapped column by which the rows are paginated, its width, and where the lines of a row
    // carried over a page break are drawn at the top of the next page.
    QString paginated;
    int paginatedWidth = 0;
    float carriedX = 0;
    float pageNumberX = 0;
    // The height that the rows fill below the first row, and the y of the rule under the headings.
    int contentsHeight = 220;
    float ruleY = 26;
    // How the wrapped columns' texts are prepared: counted and drawn so.
    TextPreparation prepare = WrappedText;
};

// The design of the printed listings of the list windows: gPrintRS in its order under a title
// block (site name, service, title, the date at the left), a heading line and a rule, "Page n"
// at the top right. Every text is Courier New 11 point bold on lines 5 mm apart; positions are
// millimetres from the frame origin. The rows are paginated once a preview, by the lines of their
// paginated column as they are drawn, and each page draws exactly the lines the pagination gives
// it: a row cut by a page break ends its page with its lines up to the break and the next page
// begins with the rest (of that column alone), page after page for a text longer than a page.
//
// A list window holds its listing for as long as it exists; the listing is registered under its
// report number for the preview's page calls meanwhile.
class ListReport {
public:
    explicit ListReport(ListReportDesign design);
    ~ListReport();
    ListReport(const ListReport&) = delete;
    ListReport& operator=(const ListReport&) = delete;

    // The page method: draws page nPage1 (nPage2 is the same number) on gPrintTarget, counting
    // the pages at the first call of a preview.
    void PrintPage(int nPage1, int nPage2);

private:
    void PrintFrame(int nPage1, int nPage2);
    void PrintContents(int nPage, int nContents);
    // Draws the current row of rs from line Y at x1, without the last carriedOn lines of its
    // paginated column (those the next page begins with); Y ends on the row's last drawn line.
    void PrintRecord(Recordset& rs, float x1, float& Y, int carriedOn);
    // Draws lines first to last - 1 of the paginated column at x from line Y, leaving Y on the
    // last one.
    void PrintLines(const QStringList& lines, int first, int last, float x, float& Y);
    // The lines of a wrapped column's value, as the pagination counts them.
    QStringList Lines(const QVariant& value) const;
    QString tag(const QString& method) const { return m_design.object + " - " + method; }

    ListReportDesign m_design;
};
