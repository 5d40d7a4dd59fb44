/*
 * Runs the list of incident reports and its commands to add, edit, delete and print. Design
 * describes the columns and buttons to the ListWindow base, whose recordset Data1 the commands
 * work on; its current row is the report they act on. Offense and location texts come from two
 * caches shared by the whole file, which RequeryLookups renews and the destructor clears. The
 * marks are shared too: vectors indexed by IncidID that are sized at first activation and must
 * grow before a higher id is written. Editing and deleting first read the row again and check the
 * report's password, and only then go on.
 */
#include "icr/list/frmICR.h"
#include "core/data/clock.h"
#include "core/data/database.h"
#include "core/data/dbdates.h"
#include "core/data/dberror.h"
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/data/state.h"
#include "core/data/storedcodes.h"
#include "core/security/lockfiles.h"
#include "core/ui/RecordConflict.h"
#include "core/ui/frmDele.h"
#include "core/ui/frmMsgBox.h"
#include "core/ui/windowroutines.h"
#include "icr/list/addreport.h"
#include "icr/list/deleteallsub.h"
#include "icr/list/frmICRPass.h"
#include "icr/list/icrentries.h"
#include "icr/list/icrlookups.h"
#include "icr/list/icrstate.h"
#include "icr/print/ICRPrint.h"
#include "icr/print/icrform.h"
#include "icr/print/icrprintreport.h"
#include "print/printstate.h"

#include <QScopeGuard>
#include <QTableView>

namespace {

constexpr int kICRHelpId = 4300;
constexpr int kDeleteHelpId = 4392;

// Reports of the years 00 to 49 first, newest year first, then 50 to 99; within a year the
// serial, highest first.
const QString kDefaultOrder = QStringLiteral(
    "(CASE WHEN substr(IncidNo, 1, 2) < '50' THEN '99' || substr(IncidNo, 1, 2) ELSE substr(IncidNo, 1, 2) END) DESC, "
    "substr(IncidNo, -5) DESC");

// The lookups of the list's own columns: the first offense of each report shown, read when its
// row is first shown and kept until the list requeries its offenses; and the location codes,
// without regard to case, indexed when the list opens and requeries them.
QHash<qint64, QString> gFirstOffense;
// The key is the code in upper case, the value the finished cell text. Like the offense cache it
// belongs to the file and not to a window, so it outlives the window unless cleared.
QHash<QString, QString> gLocationText;

// A report without offenses is cached as an empty text, so it too is queried only once.
QString FirstOffense(qint64 incidId) {
    if (const auto it = gFirstOffense.constFind(incidId); it != gFirstOffense.cend())
        return it.value();
    // In SQL a null operand makes the whole joined text null; ifnull keeps the other half, so a
    // missing code with the description "Theft" gives ": Theft".
    QSqlQuery q = Query("SELECT ifnull(OffenseCode, '') || ': ' || ifnull(OffenseDescription, '') FROM tblOffense "
                        "WHERE IncidID = ? ORDER BY OffenseID LIMIT 1",
                        {incidId});
    const QString text = q.next() ? q.value(0).toString() : QString();
    q.finish();
    gFirstOffense.insert(incidId, text);
    return text;
}

// Expects the code in column 0 and its text in column 1. When codes differ only in case the first
// row wins, and its own spelling is the one shown.
QHash<QString, QString> LocationTexts(const Recordset& locations) {
    QHash<QString, QString> texts;
    for (int row = 0; row < locations.RecordCount(); ++row) {
        const QString code = NullToEmpty(locations.ValueAt(row, 0));
        if (!texts.contains(code.toUpper()))
            texts.insert(code.toUpper(), code + ": " + NullToEmpty(locations.ValueAt(row, 1)));
    }
    return texts;
}

// A field of a row of the list, by name.
QVariant FieldAt(const Recordset& rs, int row, const QString& field) {
    const QStringList fields = rs.FieldNames();
    for (int c = 0; c < fields.size(); ++c) {
        if (fields[c].compare(field, Qt::CaseInsensitive) == 0)
            return rs.ValueAt(row, c);
    }
    // An unknown field gives a null value, which TextAt turns into an empty text.
    return {};
}

QString TextAt(const Recordset& rs, int row, const QString& field) {
    return NullToEmpty(FieldAt(rs, row, field));
}

// Both mark arrays get the upper bound id + 1000 when id lies beyond them; the marks stay.
void GrowMarks(qint64 id) {
    // With 1001 marks the id 1000 still fits and changes nothing, while id 1001 grows both arrays
    // to 2002. New marks are off.
    if (id < qint64(gICRMarks.size()))
        return;
    gICRMarks.resize(size_t(id) + 1001, false);
    gICRQueryMarks.resize(gICRMarks.size(), false);
}

} // namespace

// Called while the base class is still to be constructed, so self may only be stored in the
// lambdas here. Nothing in this function may use the window itself.
ListWindowDesign frmICR::Design(frmICR* self) {
    ListWindowDesign d;
    d.formName = "frmICR";
    d.caption = "Incident/Complaint Reports";
    d.helpId = kICRHelpId;
    d.buttons = {ListButton::Add,    ListButton::Delete, ListButton::Edit, ListButton::Find,
                 ListButton::Search, ListButton::Print,  ListButton::Help, ListButton::Exit};
    d.rights = RightsArea::ICR;
    d.table = "tblICR";
    d.recordSource = "SELECT * FROM tblICR ORDER BY " + kDefaultOrder + ";";
    d.initialSort = "IncidNo Desc";
    d.deleteHelpId = kDeleteHelpId;
    d.noPermissionNotice = true;
    d.startAtLastRow = false;

    // Fetches the recordset at each call instead of holding a reference, since Data1 does not
    // exist yet when this lambda is made.
    const auto data = [self]() -> const Recordset& { return self->Data1(); };
    const auto upper = [data](const QString& field) {
        return [data, field](int row) { return TextAt(data(), row, field).toUpper(); };
    };
    ListColumn mark{"", "", 300};
    mark.checked = [data](int row) {
        const qint64 id = FieldAt(data(), row, "IncidID").toLongLong();
        // A report stored after the marks were sized, such as one added at another workstation,
        // may have an id beyond them; it shows as unmarked.
        return id >= 0 && id < qint64(gICRMarks.size()) && gICRMarks[size_t(id)];
    };
    mark.toggle = [data](int row) {
        const QVariant id = FieldAt(data(), row, "IncidID");
        if (id.isNull())
            return;
        // The marks must grow first, because indexing a vector does not check the range.
        GrowMarks(id.toLongLong());
        const size_t n = size_t(id.toLongLong());
        gICRMarks[n] = !gICRMarks[n];
    };
    ListColumn number{"IncidNo", "Incident #", 1500, upper("IncidNo")};
    ListColumn supplemental{"", "", 300, [data](int row) {
                                return FieldAt(data(), row, "ReportType").toInt() == kSupplementalReport ? "S" : "";
                            }};
    ListColumn status{"ICRstatus", "Status", 700, upper("ICRstatus")};
    ListColumn date{"StartDate", "Date", 1200, // wide enough for the date at the list's font
                    [data](int row) { return FormatNew(TextAt(data(), row, "StartDate"), gDateFormat).toUpper(); }};
    ListColumn time{"StartTime", "Time", 700,
                    [data](int row) { return FormatNew(TextAt(data(), row, "StartTime"), "hhmm").toUpper(); }};
    // Computed from tblOffense through the cache, which is why its sort entry below falls back on
    // the incident number.
    ListColumn offense{"", "Primary Offense", 3800, [self, data](int row) {
                           return self->GetOffenseDescription(TextAt(data(), row, "IncidID")).toUpper();
                       }};
    ListColumn location{"", "Location", 2800, [self, data](int row) {
                            return self->GetLocationDescription(TextAt(data(), row, "ICRlocation"));
                        }};
    ListColumn author{"Author", "Author", 1000, upper("Author")};
    d.columns = {mark, number, supplemental, status, date, time, offense, location, author};
    // One entry for each of the nine columns, in the same order, the first empty for the mark. A
    // column added or moved above needs its entry added or moved here too. The second entry sorts
    // by the year of receipt, then by the last five characters of the number.
    d.sortMap = {"",
                 "CAST(substr(ReceivedDate, 1, 4) AS INTEGER) DESC, substr(IncidNo, -5) DESC",
                 "ReportType DESC, IncidNo",
                 "ICRstatus, IncidNo DESC",
                 "StartDate DESC, StartTime DESC",
                 "StartTime DESC, StartDate DESC",
                 "IncidNo DESC",
                 "ICRlocation, IncidNo",
                 "Author, IncidNo"};

    // These lambdas run only on a click or key, when the window is complete, so they may use self
    // freely.
    d.commands = {{ListButton::Add, [self] { self->cmdAdd_Click(); }},
                  {ListButton::Delete, [self] { self->cmdDelete_Click(); }},
                  {ListButton::Edit, [self] { self->cmdEdit_Click(); }},
                  {ListButton::Find, [self] { RunIcrFind(*self); }},
                  {ListButton::Search, [self] { RunIcrSearch(*self); }}};
    d.print = [self] { self->cmdPrint_Click(); };
    // S opens the search dialog (Find) and F the query dialog (Search).
    d.letters = {{Qt::Key_A, ListButton::Add},   {Qt::Key_D, ListButton::Delete}, {Qt::Key_Delete, ListButton::Delete},
                 {Qt::Key_E, ListButton::Edit},  {Qt::Key_S, ListButton::Find},   {Qt::Key_F, ListButton::Search},
                 {Qt::Key_P, ListButton::Print}, {Qt::Key_H, ListButton::Help},   {Qt::Key_C, ListButton::Exit}};
    return d;
}

frmICR::frmICR(QWidget* parent) : ListWindow(Design(this), parent) {
    if (!Data1().IsOpen())
        return; // the list could not be read: the load has told why
    try {
        // Offenses are otherwise read only when a row is painted. Checking the right here gives
        // one clear notice as the window opens.
        CheckTableRight(Db(), "tblOffense", TableOp::Select);
        OpenIcrLookups();
        // Needs OpenIcrLookups to have run, since it opens the location recordset that is read
        // here.
        gLocationText = LocationTexts(*gRsLocation);
        gICRRatio = kICRRatio;
    } catch (const AppError& e) {
        if (e.number() == kErrNoReadPermission)
            notice("You have no permission to access this form.", "Data Alert");
        else
            ReportError("ICR - Form_Load");
    } catch (...) {
        ReportError("ICR - Form_Load");
    }
}

// Clears the state shared by the file, so that the next list window reads offenses and locations
// afresh.
frmICR::~frmICR() {
    gICRScaleMode = false;
    gICRRatio = 0;
    gFirstOffense.clear();
    gLocationText.clear();
    CloseIcrLookups();
}

QString frmICR::GetLocationDescription(const QString& code) const {
    // The lookup uses the same upper case as the keys; an unknown code gives an empty cell.
    return code.isEmpty() ? QString() : gLocationText.value(code.toUpper());
}

QString frmICR::GetOffenseDescription(const QString& incidId) const {
    bool ok = false;
    const qint64 id = incidId.toLongLong(&ok);
    // An id that is not a number gives an empty text without a query.
    return ok ? FirstOffense(id) : QString();
}

// The offense texts are only dropped and come back row by row as the grid paints; the locations
// are read again at once. The right is checked before the cache is dropped, so a refusal leaves
// the old texts in place.
void frmICR::RequeryLookups(bool offenses, bool locations) {
    if (offenses) {
        CheckTableRight(Db(), "tblOffense", TableOp::Select);
        gFirstOffense.clear();
    }
    if (locations && gRsLocation) {
        gRsLocation->Requery();
        gLocationText = LocationTexts(*gRsLocation);
    }
}

void frmICR::notice(const QString& message, const QString& title) {
    frmMsgBox box(this);
    box.Display(message, title, kICRHelpId, false, false, false, false);
}

// The marks start afresh at the first activation, with room for every stored report and 1000 more.
void frmICR::showEvent(QShowEvent* event) {
    ListWindow::showEvent(event);
    // A window can be shown many times, but sizing the marks again would erase what the user has
    // marked.
    if (m_firstActivation) {
        m_firstActivation = false;
        Guarded("ICR - Form_Activate", [this] { Form_Activate(); });
    }
}

void frmICR::Form_Activate() {
    qint64 highest = 0;
    if (Data1().IsOpen()) {
        // MAX over an empty table is null, which reads as 0 and still gives 1001 marks. With 250
        // as the highest id there are 1251, for the ids 0 to 1250.
        QSqlQuery q = Query("SELECT MAX(IncidID) FROM tblICR");
        if (q.next())
            highest = q.value(0).toLongLong();
    }
    gICRMarks.assign(size_t(highest) + 1001, false);
    gICRQueryMarks.assign(gICRMarks.size(), false);
}

// ---- commands -----------------------------------------------------------------------------------

void frmICR::cmdAdd_Click() {
    // An earlier edit of a submitted report may have left this false, and a new report must be
    // open for entry.
    gICREditable = true;
    HourglassOn();
    // Keeps the grid from painting while the recordset holds a half-filled row. The guard turns
    // painting back on at each way out, including the early returns.
    grid()->setUpdatesEnabled(false);
    const auto repaint = qScopeGuard([this] {
        grid()->setUpdatesEnabled(true);
        HourglassOff();
    });
    QString incidNo;
    try {
        // False means that no number could be made and that this has been reported already, so the
        // list is only redrawn.
        if (!AddReportRow(Data1(), incidNo)) {
            RefreshGrid();
            return;
        }
    } catch (const AppError& e) {
        RefreshGrid();
        HourglassOff();
        // A lock gets here only after AddReportRow has used up its repetitions.
        if (e.number() == kErrLocked)
            notice("Unable to add records at this time.  " + gCrLf + "Please see your system administrator.",
                   "Data Alert");
        else
            ReportError("ICR - cmdAdd_Click -2- ");
        return;
    }
    // The report is stored by now. A failure from here on is reported under its own tag and leaves
    // the new row in place.
    try {
        const qint64 id = Data1().field("IncidID").toLongLong();
        const QString author = NullToEmpty(Data1().field("Author"));
        // The new id can lie beyond the marks that were sized at activation.
        GrowMarks(id);
        HourglassOff();
        QString holder;
        if (!OpenIcrEditor(Data1(), 1, id, incidNo, author, holder))
            notice("This record is currently open for use by " + holder + ".", "Data Alert");
        if (gOffensesChanged)
            RequeryLookups(true, false);
        // The new report stands at the end of the recordset, so the list ends up on it whatever
        // the editor did in between.
        if (Data1().RecordCount() > 0)
            Data1().MoveLast();
        RefreshGrid();
        FollowRowCount();
    } catch (...) {
        ReportError("ICR - cmdAdd_Click -3- ");
    }
}

void frmICR::cmdEdit_Click() {
    if (Data1().RecordCount() == 0)
        return;
    RecordConflict conflict(Data1(), kICRHelpId, "ICR - cmdEdit_Click");
    conflict.refreshList = [this] { RefreshGrid(); };
    // Reads the current row again, so that the checks below and the editor work on what is stored
    // now. When this fails there is nothing to edit and the command ends.
    if (!conflict.Read([this] { Data1().Resync(); }))
        return;
    const QString incidNo = NullToEmpty(Data1().field("IncidNo"));
    const QString author = NullToEmpty(Data1().field("Author"));
    const qint64 id = Data1().field("IncidID").toLongLong();
    gICREditable = true;

    const QDate submitted = StoredToDate(Data1().field("SubmittedDate"));
    // A report submitted yesterday is closed to ordinary users, one submitted today is still open
    // to them, and administrators can always edit. The editor opens in either case, with
    // gICREditable false for a closed report.
    if (submitted.isValid() && submitted < Clock::today() && !gIsAdmin) {
        notice("This Incident Report has been submitted." + gCrLf +
                   "It can be changed only by the Admin user and members of the Admins group.",
               "Data Alert");
        gICREditable = false;
    }
    if (!ICR_CheckPass(Data1()))
        return;
    // Cleared right before the editor opens, so that the test afterwards sees only changes made in
    // this session.
    gICRListChanged = false;
    QString holder;
    if (!OpenIcrEditor(Data1(), 2, id, incidNo, author, holder)) {
        notice("This record is currently open for use by " + holder + ".", "Data Alert");
        return;
    }
    if (gOffensesChanged)
        RequeryLookups(true, false);
    // The row is read again only when the editor changed something the list shows, and the grid is
    // redrawn only when that reading succeeds.
    if (gICRListChanged && conflict.Read([this] { Data1().Resync(); }))
        RefreshGrid();
}

void frmICR::cmdDelete_Click() {
    if (Data1().RecordCount() == 0)
        return;
    RecordConflict conflict(Data1(), kICRHelpId, "ICR - cmdDelete_Click");
    conflict.refreshList = [this] { RefreshGrid(); };
    if (!conflict.Read([this] { Data1().Resync(); }))
        return;
    const qint64 id = Data1().field("IncidID").toLongLong();
    if (!ICR_CheckPass(Data1()))
        return;
    // Asked before the confirmation, so the user is not made to confirm a deletion that another
    // user's open editor would prevent.
    const QString holder = LockCheck(QString::number(id));
    if (!holder.isEmpty()) {
        notice("This record is currently open for use by " + holder + ".", "Data Alert");
        return;
    }
    {
        frmDele dele(this);
        dele.Display(kDeleteHelpId);
        if (!dele.ReturnDelete())
            return;
    }
    HourglassOn();
    const auto hourglass = qScopeGuard([] { HourglassOff(); });
    if (DeleteReport(id)) {
        if (Data1().RecordCount() > 0) {
            // Moves off the deleted row. Of A, B and C, deleting B leads to C; deleting C runs
            // past the end and steps back to B.
            Data1().MoveNext();
            if (Data1().IsEOF())
                Data1().MovePrevious();
        }
        FollowRowCount();
    }
    // Runs after a failed deletion too, because the other tables may have changed at another
    // workstation.
    RequeryLookups(true, true);
    RefreshGrid();
    grid()->setFocus();
}

// The report's row and the rows of the other ICR tables go in one transaction: after a failure
// nothing is deleted, and the list is read again.
bool frmICR::DeleteReport(qint64 incidId) {
    // Tells the handler which step failed: the report's own row or the rows that belong to it.
    bool rowDeleted = false;
    try {
        Transaction transaction;
        Data1().Delete();
        rowDeleted = true;
        // Must run before Commit, so that a failure here also brings back the report's own row.
        DeleteAllSub(incidId);
        transaction.Commit();
        return true;
    } catch (const AppError& e) {
        HourglassOff();
        if (e.number() == kErrLocked)
            notice(RecordConflict::LockedMessage(e.description()), "Data Alert");
        else if (e.number() == kErrDeleted)
            notice("This record has been deleted by another user.", "Delete Alert");
        else
            ReportError(rowDeleted ? "ModICR - DeleteAllSub" : "ICR - cmdDelete_Click");
    }
    // The recordset may have dropped the row although the rollback kept it in the database.
    // Requery brings it back, and the bookmark, which is the IncidID, returns the list to it.
    Data1().Requery();
    Data1().SetBookmark(incidId);
    return false;
}

void frmICR::cmdPrint_Click() {
    // The password check comes first, and a refusal ends the command without a preview.
    if (ICR_CheckPass(Data1()))
        ProgramIcrPrint().PreviewICR(Data1().field("IncidID").toLongLong());
}
