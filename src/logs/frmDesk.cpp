/*
 * Sets up the list over the JOURNAL table and runs its Add, Print and Spell actions. Design turns
 * the settings gDJCode and gUseBCN into a column set that is fixed when the window is built. Add
 * passes a value through m_nextBCN: cmdAdd_Click sets it, the editor factory in Design reads it
 * while the base opens the dialog, and it is cleared afterwards. Print and Spell ask for a period,
 * build a bound condition from it and hand over to the report preview or to the spell pass of
 * frmAddDesk.
 */
#include "logs/frmDesk.h"
#include "core/data/general.h"
#include "core/data/programdefaults.h"
#include "core/data/recordset.h"
#include "core/ui/ListGridModel.h"
#include "core/ui/frmMsgBox.h"
#include "core/ui/windowroutines.h"
#include "logs/PeriodLock.h"
#include "logs/frmAddDesk.h"
#include "logs/journalrules.h"
#include "print/PeriodFilter.h"
#include "print/frmPrint.h"
#include "print/pagedispatch.h"
#include "print/reportpreview.h"

#include <QScopeGuard>
#include <QTableView>

namespace {

constexpr int kDeskHelpId = 4200;
constexpr int kDeskReportNo = 2;

} // namespace

// The window is not built yet when this runs, so self is only captured here; the lambdas may use
// it once construction is over.
ListWindowDesign frmDesk::Design(frmDesk* self) {
    ListWindowDesign d;
    d.formName = "frmDesk";
    d.caption = "Desk Journal";
    d.helpId = kDeskHelpId;
    d.buttons = {ListButton::Add,    ListButton::Delete, ListButton::Edit, ListButton::Spell, ListButton::Find,
                 ListButton::Search, ListButton::Print,  ListButton::Help, ListButton::Exit};
    d.rights = RightsArea::Journal;
    d.table = "JOURNAL";
    d.recordSource = "select * from JOURNAL order by JRN_DATE, JRN_TIME;";
    d.columns = {{"JRN_DATE", "Date", 1852}, {"JRN_TIME", "Time", 1270}};
    d.sortMap = {"JRN_DATE Asc, JRN_TIME Asc", "JRN_TIME Asc, JRN_DATE Asc"};
    // The column and its sort are appended together, ahead of the later ones, so that both lists
    // keep the same order.
    if (gDJCode || gUseBCN) {
        d.columns.append({"BCN", gDJCode ? "Status" : "BCN", 850});
        d.sortMap.append("BCN Desc, JRN_TIME Asc, JRN_DATE Asc");
    }
    // The "#" column names no field; its text is worked out for each row from SQN, by which the
    // column also sorts.
    const auto shortNumber = [self](int row) {
        const Recordset& rs = self->Data1();
        return ShortIncidentNumber(NullToEmpty(rs.ValueAt(row, rs.FieldNames().indexOf("SQN"))));
    };
    d.columns +=
        QList<ListColumn>{{"INCIDENT", "Incident", 6429}, {"", "#", 1058, shortNumber}, {"ACTION", "Action", 6059}};
    // Sorting looks at five characters of a memo: "Alarm rear door" and "Alarm front gate" tie on
    // "Alarm" and are then ordered by time and date.
    d.sortMap +=
        QStringList{"substr(INCIDENT, 1, 5), JRN_TIME Asc, JRN_DATE Asc", "SQN Desc, JRN_TIME Asc, JRN_DATE Asc",
                    "substr(ACTION, 1, 5), JRN_TIME Asc, JRN_DATE Asc"};
    d.initialSort = "JRN_DATE Asc,JRN_TIME Asc";
    d.deleteHelpId = 4220;
    d.find = ListPrompt{"Desk Journal Date:", 4240, "JRN_DATE", FindKind::Date, "Found Alart"};
    d.search = ListPrompt{"Incident / Action:", 4250, "INCIDENT", FindKind::Pattern, "", 0, "ACTION"};
    d.editor = [self](QWidget* owner) { return std::make_unique<frmAddDesk>(self->m_nextBCN, owner); };
    d.editRefused = [self] { return PeriodLock::Refuses(self->Data1(), kJournalColumns, kDeskHelpId); };
    d.commands = {{ListButton::Add, [self] { self->cmdAdd_Click(); }}};
    d.print = [self] { self->cmdPrint_Click(); };
    d.spell = [self] { self->cmdSpell_Click(); };
    return d;
}

frmDesk::frmDesk(QWidget* parent) : ListWindow(Design(this), parent) {
    PrintCommlog(grid());
    RegisterPagePrintMethod(kDeskReportNo, [this](int nPage1, int nPage2) { m_report.PrintDesk(nPage1, nPage2); }, this);
}

frmDesk::~frmDesk() {
    UnregisterPagePrintMethod(kDeskReportNo, this);
}

void frmDesk::cmdAdd_Click() {
    Recordset& rs = Data1();
    QString last;
    if (rs.RecordCount() > 0) {
        // Makes the last row current, since the proposal starts from its BCN; an empty list passes
        // an empty text to ProposedBCN.
        rs.MoveLast();
        last = NullToEmpty(rs.field("BCN"));
    }
    m_nextBCN = ProposedBCN(last);
    // The qualified name reaches the base's Add; without it the method would call itself.
    ListWindow::cmdAdd_Click();
    m_nextBCN.clear();
}

void frmDesk::cmdPrint_Click() {
    bool print = false;
    {
        frmPrint period(this);
        period.Display(4260, DeskJournalPrint, "", "", "", "");
        mStartDate = period.StartDate();
        mStartTime = period.StartTime();
        mEndDate = period.EndDate();
        mEndTime = period.EndTime();
        mStatusCodes = period.DJCode();
        print = period.ResultPrint();
    }
    if (!print)
        return;
    // The period dialog leaves the hourglass on after OK; it goes when the work is done.
    const auto hourglass = qScopeGuard([] { HourglassOff(); });
    // mStatusCodes narrows the printout alone; the spell pass leaves it out.
    const SqlCondition where =
        PeriodFilter(kJournalColumns, {mStartDate, mStartTime, mEndDate, mEndTime}, StatusCondition(mStatusCodes));
    PreviewReport("Select * from JOURNAL" + WhereClause(where) + " order by JRN_DATE asc,JRN_TIME asc;", kDeskReportNo,
                  4260, where.binds);
}

void frmDesk::cmdSpell_Click() {
    if (Data1().RecordCount() == 0)
        return;
    bool spell = false;
    {
        frmPrint period(this);
        period.Display(4230, DeskJournalSpell, "", "", "", "");
        mStartDate = period.StartDate();
        mStartTime = period.StartTime();
        mEndDate = period.EndDate();
        mEndTime = period.EndTime();
        spell = period.ResultSpell();
    }
    if (!spell)
        return;
    Recordset mSpellRS;
    {
        // The period dialog leaves the hourglass on after OK; it goes when the work is done.
        const auto hourglass = qScopeGuard([] { HourglassOff(); });
        const SqlCondition where = PeriodFilter(kJournalColumns, {mStartDate, mStartTime, mEndDate, mEndTime});
        mSpellRS.Open("Select * from JOURNAL" + WhereClause(where), where.binds);
    }
    if (mSpellRS.RecordCount() > 0) {
        // No BCN is proposed, because frmAddDesk uses the proposal in mode 1 alone.
        frmAddDesk dialog("", this);
        dialog.Display(&mSpellRS, 3);
    } else {
        frmMsgBox box(this);
        box.Display("Date not found.", "Spell Check", kDeskHelpId, false, false, false, false);
    }
    // The corrections went in through mSpellRS, so the list has to be refreshed to show them.
    RefreshGrid();
    grid()->setFocus();
}
