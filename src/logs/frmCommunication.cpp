/*
 * Describes the list window over COMMLOG as data for the ListWindow base and adds the two actions
 * that need a period. Print and Spell take the same path: the period dialog fills the members,
 * PeriodFilter turns them into a condition with bound values, and the resulting query goes to the
 * report preview or to a recordset for the spell pass. Printing is indirect: PreviewReport gets
 * only the query and a report number, and the pages are drawn by the callback that the constructor
 * registered under that number.
 */
#include "logs/frmCommunication.h"
#include "core/data/recordset.h"
#include "core/ui/ListGridModel.h"
#include "core/ui/frmMsgBox.h"
#include "core/ui/windowroutines.h"
#include "logs/PeriodLock.h"
#include "logs/frmAddCommLog.h"
#include "print/PeriodFilter.h"
#include "print/frmPrint.h"
#include "print/pagedispatch.h"
#include "print/reportpreview.h"

#include <QScopeGuard>
#include <QTableView>

namespace {

constexpr int kCommunicationHelpId = 4100;
constexpr int kReportNo = 1;

// Called while the arguments of the ListWindow constructor are built, so the window does not exist
// yet: its pointer may be stored in the callbacks but not used here.
ListWindowDesign Design(frmCommunication* window, const std::function<void()>& print,
                        const std::function<void()>& spell) {
    ListWindowDesign d;
    d.formName = "frmCommunication";
    d.caption = "Communications Log";
    d.helpId = kCommunicationHelpId;
    d.buttons = {ListButton::Add,    ListButton::Delete, ListButton::Edit, ListButton::Spell, ListButton::Find,
                 ListButton::Search, ListButton::Print,  ListButton::Help, ListButton::Exit};
    d.rights = RightsArea::Commlog;
    d.table = "COMMLOG";
    d.recordSource = "select * from COMMLOG order by LOG_DATE, LOG_TIME;";
    d.columns = {{"LOG_DATE", "Date", 1185},
                 {"LOG_TIME", "Time", 990},
                 {"UNIT_TO", "To", 1155},
                 {"UNIT_FR", "From", 1080},
                 {"MESSAGE", "Message", 7000}};
    // One sort per entry of d.columns, in the same order; a column added there needs its sort
    // here.
    d.sortMap = {"LOG_DATE Asc, LOG_TIME Asc", "LOG_TIME Asc, LOG_DATE Asc", "UNIT_TO, LOG_DATE Asc, LOG_TIME Asc",
                 "UNIT_FR, LOG_DATE Asc, LOG_TIME Asc", "MESSAGE, LOG_DATE Asc, LOG_TIME Asc"};
    d.initialSort = "LOG_DATE Asc,LOG_TIME Asc";
    d.deleteHelpId = 4120;
    d.find = ListPrompt{"CommLog Date:", 4140, "LOG_DATE", FindKind::Date, "", 4140};
    d.search = ListPrompt{"Message:", 4150, "MESSAGE", FindKind::Pattern, "", 0};
    d.editor = [](QWidget* owner) { return std::make_unique<frmAddCommLog>(owner); };
    d.editRefused = [window] { return PeriodLock::Refuses(window->Data1(), kCommLogColumns, kCommunicationHelpId); };
    d.print = print;
    d.spell = spell;
    d.noPermissionNotice = true;
    return d;
}

} // namespace

frmCommunication::frmCommunication(QWidget* parent)
    : ListWindow(Design(
                     this, [this] { cmdPrint_Click(); }, [this] { cmdSpell_Click(); }),
                 parent) {
    PrintCommlog(grid());
    RegisterPagePrintMethod(kReportNo, [this](int nPage1, int nPage2) { m_report.PrintCommlog(nPage1, nPage2); }, this);
}

frmCommunication::~frmCommunication() {
    // The registered callback holds this window's pointer and must not outlive it.
    UnregisterPagePrintMethod(kReportNo, this);
}

void frmCommunication::cmdPrint_Click() {
    bool print = false;
    {
        // The answers are copied out before the block destroys the period dialog, and on a cancel
        // too, so the members then hold whatever the dialog returned last.
        frmPrint period(this);
        period.Display(4160, CommLogPrint, "", "", "", "");
        mStartDate = period.StartDate();
        m_report.mStartTime = period.StartTime();
        mEndDate = period.EndDate();
        m_report.mEndTime = period.EndTime();
        mUnitTo = period.CLTo();
        mUnitFrom = period.CLFrom();
        print = period.ResultPrint();
    }
    if (!print)
        return;
    // The period dialog leaves the hourglass on after OK; it goes when the work is done.
    const auto hourglass = qScopeGuard([] { HourglassOff(); });
    // One condition supplies both the WHERE text and the bound values, which have to be passed on
    // together.
    const SqlCondition where =
        PeriodFilter(kCommLogColumns, {mStartDate, m_report.mStartTime, mEndDate, m_report.mEndTime},
                     UnitCondition(mUnitTo, mUnitFrom));
    PreviewReport("Select * from COMMLOG" + WhereClause(where) + " order by LOG_DATE asc,LOG_TIME asc;", kReportNo,
                  4160, where.binds);
}

void frmCommunication::cmdSpell_Click() {
    if (Data1().RecordCount() == 0)
        return;
    bool spell = false;
    {
        frmPrint period(this);
        period.Display(4130, CommLogSpell, "", "", "", "");
        mStartDate = period.StartDate();
        m_report.mStartTime = period.StartTime();
        mEndDate = period.EndDate();
        m_report.mEndTime = period.EndTime();
        spell = period.ResultSpell();
    }
    if (!spell)
        return;
    // Declared outside the block because the dialog below works on it by pointer.
    Recordset mSpellRS;
    {
        // The period dialog leaves the hourglass on after OK; it goes when the work is done.
        const auto hourglass = qScopeGuard([] { HourglassOff(); });
        // No unit condition is given, so the spell pass covers the entries of all units in the
        // period.
        const SqlCondition where =
            PeriodFilter(kCommLogColumns, {mStartDate, m_report.mStartTime, mEndDate, m_report.mEndTime});
        mSpellRS.Open("Select * from COMMLOG" + WhereClause(where), where.binds);
    }
    if (mSpellRS.RecordCount() > 0) {
        frmAddCommLog dialog(this);
        dialog.Display(&mSpellRS, 3);
    } else {
        frmMsgBox box(this);
        box.Display("Date not found.", "Spell Check", kCommunicationHelpId, false, false, false, false);
    }
    // Corrections are written through mSpellRS, not through the list's own recordset, so the grid
    // is refreshed afterwards.
    RefreshGrid();
    grid()->setFocus();
}
