#pragma once
#include "print/ListReport.h"

#include <QList>
#include <QPointF>
#include <QString>
#include <functional>

// A cell of a roster list's row: the text it prints, read from the current record of gPrintRS.
// A wrapped cell (column 1, 2, ...) is drawn line under line, wrapped at the characters of Courier
// New 11 bold that its width holds, and is counted by the paginator as it is drawn; any other cell
// is one line at the row's first line, from x or centred in centredIn millimetres from x. Every line
// of a cell is cut where the cell ends.
struct RosterCell {
    float x = 0;
    std::function<QString(const Recordset& rs)> text;
    int column = 0;    // the wrapped column's number, from 1; 0 for a one-line cell
    int wrapWidth = 0; // millimetres of a wrapped column
    int centredIn = 0;
};

// What one roster or register list is: everything in which the six differ. Positions are
// millimetres from the top left corner of the printable area.
struct RosterListDesign {
    QString object;     // "Person": the error tags read "Person - PrintFrame"
    QString pageMethod; // "PrintPerson1"
    int reportNo = 0;
    float x0 = 12;             // left edge of the rules, site name, title and footer
    float siteY = 14;          // the site name's and the date's line
    float dateCharWidth = 1.5; // the date ends near x0 + 190, and never after: it starts that much a character before
    float titleY = 20;
    QString title;
    // The criteria items, each its label, its value and a blank; "" when none applies.
    std::function<QString()> criteria = {};
    QPointF criteriaAt = {};
    // The longest criteria text on one line; a longer one is split, its first part at
    // criteriaFirst, the rest at criteriaRest. 0: one line whatever its length.
    int criteriaOneLine = 0;
    QPointF criteriaFirst = {}, criteriaRest = {};
    float ruleTop = 0, ruleBottom = 0;
    float headingsY = 0;
    float firstRowY = 0;
    QList<ListHeading> headings;
    QList<RosterCell> cells; // in drawing order
    QString footer;          // followed by the number of records
    // Records are never split: one that does not fit in what is left of the body starts the next
    // page whole (the citation log, with its five wrapped columns). Otherwise columns 1 and 2 are
    // paginated by the list paginator, which continues a split record on the next page.
    bool wholeRecords = false;
};

// The one layout of the roster's six list reports over gPrintRS: two rules around the headings, the
// site name and today's date, the title, a criteria line of the filters, the rows in Arial 10 on
// lines 4 mm apart, and on the last page a rule and the footer with the number of records. The body
// ends where the last whole line fits above 249 mm, so that every line of a row prints on the page
// that the page plan gives it; a record cut at the bottom of a page goes on at the top of the next
// with the rests of its wrapped columns.
//
// A roster window holds its list for as long as it exists; the list is registered under its report
// number for the preview's page calls meanwhile.
class RosterListLayout {
public:
    explicit RosterListLayout(RosterListDesign design);
    ~RosterListLayout();
    RosterListLayout(const RosterListLayout&) = delete;
    RosterListLayout& operator=(const RosterListLayout&) = delete;

    // The page method: draws page nPage1 (nPage2 is the same number) on gPrintTarget, counting the
    // pages at the first call of a preview.
    void PrintPage(int nPage1, int nPage2);

private:
    void PrintFrame(int nPage1, int nPage2);
    void PrintContents(int nPage, int nContents);
    // Draws the current row of rs from line Y, without the lines that the next page continues;
    // Y ends on the row's last drawn line.
    void PrintRecord(Recordset& rs, float x, float& Y, int nPage);
    int GetTotalPages(int bodyHeight);
    int GetTotalPagesTraffic(int bodyHeight);
    int charsPerLine(const RosterCell& cell) const;
    // The millimetres from the cell's x that its values take: its centring width, else up to the
    // next cell's x or the rules' end; a longer value is cut there.
    float cellWidth(const RosterCell& cell) const;
    QStringList lines(const RosterCell& cell, const Recordset& rs) const;
    // Lines of wrapped column c of the record at position that the page after nPage begins with.
    int carriedOn(int nPage, int position, int column) const;
    void PrintLines(const QStringList& lines, int first, int last, const RosterCell& cell, float y);
    QString tag(const QString& method) const { return m_design.object + " - " + method; }

    RosterListDesign m_design;
};
