#pragma once
#include "print/textwrap.h"

#include <QList>
#include <QString>

class Recordset;

// Report 2: the desk journal of a period on the form "OPNAV 5527/19 (12-82)", a frame of 200 x 258
// mm with the title block, the page and date boxes and the columns entry number (or BCN with
// gUseBCN), time, incident and action taken; rows from 30 mm down the frame, a blank line apart,
// in Courier New 11 bold at a pitch of 4.2 mm. gPrintRS holds the period's JOURNAL rows in date and
// time order. The first page drawn of a printout lays out every page (GetTotalPagesJournal) and
// numbers the rows within each day (ReplaceEntryNew); the numbers are counted for printing only
// and never stored. A row that does not fit the rest of a page continues at the top of the next
// one, in both columns, without number or time. On the printer the form stands 0.3 mm further left
// than on the preview.
class DeskJournalReport {
public:
    // The page method: draws page nPage1 (nPage2 is not used) on gPrintTarget.
    void PrintDesk(int nPage1, int nPage2);
    // Lays out the pages of gPrintRS, nHeight mm of body a page and the two text columns sField1
    // and sField2 wrapped nWidth1 and nWidth2 mm wide; the number of pages, 1 without rows, 0
    // after reporting a printout of more pages than the tables hold.
    int GetTotalPagesJournal(int nHeight, int nWidth1, int nWidth2, const QString& sField1, const QString& sField2);
    // Numbers every row of gPrintRS within its day: 1, 2, 3 ..., starting again at each new date.
    void ReplaceEntryNew();
    // The number in at least n digits, padded with "0" in front.
    static QString FormatEntry(int entry, int n);
    // The empty form.
    void PrintFrame();
    // The page number, the rows and the date box of page nPage.
    void PrintContents(int nPage, int nContents);
    // The current row of rs with its top at y (a page coordinate); y comes back at the top of the
    // last line of its taller text column.
    void PrintRecord(Recordset& rs, float& y);

private:
    QList<int> mEntryNumbers; // by position in gPrintRS
    ContinuedText mContinued[2]; // the row split over pages: incident, action
};
