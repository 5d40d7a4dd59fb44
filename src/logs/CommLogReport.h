#pragma once
#include "print/textwrap.h"

#include <QString>

class Recordset;

// Report 1: the communications log of a period on the form "OPNAV 5527/25 (2-83)", a frame of
// 200 x 258 mm with the log's title, five numbered heading boxes and the columns time, unit to,
// unit from and message, one message line every 4.2 mm from 33 mm down the frame: 53 lines a page.
// gPrintRS holds the period's COMMLOG rows in date and time order. The first page drawn of a
// printout lays out every page (GetTotalPagesCommlog); any page is then drawn from the page tables,
// where gPageBookmark holds the position of the page's first row. A message that does not fit the
// rest of a page is split: its further lines head the next page, without time and units.
class CommLogReport {
public:
    // The period's start and end time ("hh:mm:ss", "hh:mm" or "") for the caption of box 1.
    QString mStartTime, mEndTime;

    // The page method: draws page nPage1 (nPage2 is the same page) on gPrintTarget.
    void PrintCommlog(int nPage1, int nPage2);
    // The form: its lines, captions and number.
    void PrintFrame();
    // The heading data and the rows of the page.
    void PrintContents(int nPage);
    // The current row with its first line at y (a page coordinate); y comes back at the row's last
    // printed message line.
    void PrintRecord(Recordset& rs, float& y);
    // Lays out the pages of gPrintRS, nHeight mm of body a page and the column sField1 wrapped
    // nWidth1 mm wide, and leaves it on its first row. The number of pages, or 0 after reporting a
    // printout of more pages than the tables hold.
    int GetTotalPagesCommlog(int nHeight, int nWidth1, const QString& sField1);

private:
    ContinuedText mContinued; // the message of the row split over pages
};
