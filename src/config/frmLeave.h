#pragma once
#include "core/ui/ListWindow.h"

class Recordset;
struct SqlCondition;

// The leave control list: every LEAVE row (check-outs and check-ins) by last and first name, added
// and edited in frmAddLeave, found by date, searched by last name and printed as the leave control
// report (report 13) over a period. LEAVE has no key; its rows are reached by the recordset's own.
class frmLeave : public ListWindow {
    Q_OBJECT
public:
    explicit frmLeave(QWidget* parent = nullptr);
    ~frmLeave() override;

    // The page method of report 13: draws page nPage1 (nPage2 is the same) on gPrintTarget, counting
    // the pages of gPrintRS at the first call of a preview.
    void PrintLeave(int nPage1, int nPage2);
    // The head of a page: site name, date and the column headings over a rule.
    void PrintFrame(int nPage1, int nPage2);
    // The page number, the period line, the page's rows, the closing rule and the type legend.
    void PrintContents(int nPage, int nContents);
    // The current row of rs on the line at frame height y.
    void PrintRecord(Recordset& rs, float x, float y);

    // The rows of report 13 for a period condition over DATE and TIME, in date and time order.
    static QString ReportSql(const SqlCondition& where);

    // The period of the last printout: dates in gDateFormat, times "hh:mm:ss" or "hh:mm", "" for
    // a part not given.
    QString mFromDate, mFromTime, mToDate, mToTime;

private:
    void cmdPrint_Click();
};

// A Date or Time cell of the leave list: a value with a time of day as hhmm, a date in gDateFormat.
QString LeaveCellText(const QVariant& value);
