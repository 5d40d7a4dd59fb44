/*
 * Describes the leave list to the ListWindow base through one design record and runs its printout.
 * The design's callbacks read the window's records or start cmdPrint_Click, which asks for a
 * period, keeps its four parts in members and previews the matching rows. The page method
 * registered under the same report number reads those members again for its period line, so they
 * must stay unchanged while a preview is drawn.
 */
#include "config/frmLeave.h"
#include "config/frmAddLeave.h"
#include "core/data/general.h"
#include "core/data/recordset.h"
#include "core/data/state.h"
#include "core/ui/windowroutines.h"
#include "print/PeriodFilter.h"
#include "print/frmPrint.h"
#include "print/pagedispatch.h"
#include "print/reportpreview.h"

#include <QScopeGuard>
#include <QTableView>

namespace {

constexpr int kLeaveHelpId = 7200;
constexpr int kReportNo = 13;

// Runs as an argument of the base constructor, before the window exists as a ListWindow, so window
// may only be captured here and is first used when a callback runs.
ListWindowDesign Design(frmLeave* window, const std::function<void()>& print) {
    ListWindowDesign d;
    d.formName = "frmLeave";
    d.caption = "Leave List";
    d.helpId = kLeaveHelpId;
    d.buttons = {ListButton::Add,    ListButton::Delete, ListButton::Edit, ListButton::Find,
                 ListButton::Search, ListButton::Print,  ListButton::Help, ListButton::Exit};
    d.rights = RightsArea::Leave;
    d.table = "LEAVE";
    d.recordSource = "select * from LEAVE order by LNAME, FNAME;";
    // The returned callback keeps the bare field pointer, so pass string literals. The column is
    // looked up by name at each call, which frees it from the column order of "select *".
    const auto cell = [window](const char* field) {
        return [window, field](int row) {
            const Recordset& rs = window->Data1();
            return LeaveCellText(rs.ValueAt(row, int(rs.FieldNames().indexOf(field))));
        };
    };
    d.columns = {
        {"LNAME", "Last Name", 2408},         {"FNAME", "First Name", 2223},        {"RANK", "Rank", 1799},
        {"DATE", "Date", 1799, cell("DATE")}, {"TIME", "Time", 1138, cell("TIME")}, {"DAYS", "# of Days", 2037}};
    // One entry per column, in the order of d.columns.
    d.sortMap = {"LNAME, FNAME, DATE", "FNAME, LNAME, DATE", "RANK, LNAME, DATE",
                 "DATE, LNAME",        "TIME, DATE",         "DAYS DESC, LNAME, FNAME"};
    d.initialSort = "LNAME, FNAME";
    d.deleteHelpId = kLeaveHelpId;
    d.find = ListPrompt{"Leave list date:", kLeaveHelpId, "DATE", FindKind::Date, "Find Alart", 0};
    d.search = ListPrompt{"Last name:", kLeaveHelpId, "LNAME", FindKind::Contains, "Search Alart", 0};
    d.editor = [](QWidget* owner) { return std::make_unique<frmAddLeave>(owner); };
    d.print = print;
    return d;
}

} // namespace

QString LeaveCellText(const QVariant& value) {
    const QString text = NullToEmpty(value);
    if (text.isEmpty())
        return text;
    // A colon marks a time: "14:30:00" becomes "1430", while a value without one is formatted as a
    // date.
    return FormatNew(text, text.contains(':') ? QStringLiteral("hhnn") : gDateFormat).toUpper();
}

frmLeave::frmLeave(QWidget* parent) : ListWindow(Design(this, [this] { cmdPrint_Click(); }), parent) {
    RegisterPagePrintMethod(kReportNo, [this](int nPage1, int nPage2) { PrintLeave(nPage1, nPage2); }, this);
}

frmLeave::~frmLeave() {
    // The registered callback holds this window's pointer, so it must not outlive the window.
    UnregisterPagePrintMethod(kReportNo, this);
}

void frmLeave::cmdPrint_Click() {
    bool print = false;
    {
        frmPrint period(this);
        period.Display(kLeaveHelpId, LeavePrint, "", "", "", "");
        mFromDate = period.StartDate();
        mFromTime = period.StartTime();
        mToDate = period.EndDate();
        mToTime = period.EndTime();
        print = period.ResultPrint();
    }
    if (!print)
        return;
    // The period dialog leaves the hourglass on after OK; it goes when the work is done.
    const auto hourglass = qScopeGuard([] { HourglassOff(); });
    // The condition's text goes into the query and its binds go to the preview separately; both
    // must come from this one object.
    const SqlCondition where = PeriodFilter({"DATE", "TIME"}, {mFromDate, mFromTime, mToDate, mToTime});
    PreviewReport(ReportSql(where), kReportNo, kLeaveHelpId, where.binds);
}

QString frmLeave::ReportSql(const SqlCondition& where) {
    // PrintRecord fetches these columns by name, the alias NAME included.
    return "Select DATE, TIME, SSN, LNAME || ', ' || FNAME AS NAME, IO, DAYS, TYPE, SN, LEAVECTRL from LEAVE" +
           WhereClause(where) + " order by DATE, TIME;";
}
