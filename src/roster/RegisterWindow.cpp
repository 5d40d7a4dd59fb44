/*
 * Fits the general list window to a register: ListDesign turns a RegisterDesign into settings and
 * callbacks, which the base window calls for Edit, Delete, Print and activation. Edit loads the
 * owner of the current row into m_data2 under the person lock, and a later activation may read
 * that record again. Print keeps its filters in m_filters, which the list report is built with.
 */
#include "roster/RegisterWindow.h"
#include "core/data/dberror.h"
#include "core/data/general.h"
#include "core/security/lockfiles.h"
#include "core/ui/RecordConflict.h"
#include "core/ui/frmMsgBox.h"
#include "core/ui/windowroutines.h"
#include "print/printchoice.h"
#include "roster/personneleditor.h"

#include <QScopeGuard>

namespace {

// OpenPersonnelEditor gets this number plus the value of the Register, so reordering that enum
// changes the numbers.
constexpr int kFirstRegisterWindow = 2;

} // namespace

// Runs while the base class is still being initialised, when the members of self do not exist yet.
// The callbacks may therefore capture self, but nothing here may use it.
ListWindowDesign RegisterWindow::ListDesign(RegisterWindow* self, const RegisterDesign& r) {
    ListWindowDesign d;
    d.formName = r.formName;
    d.errorObject = r.errorObject;
    d.caption = r.caption;
    d.helpId = r.helpId;
    d.buttons = {ListButton::Delete, ListButton::Edit, ListButton::Find, ListButton::Search,
                 ListButton::Print,  ListButton::Help, ListButton::Exit};
    d.rights = RightsArea::Intervw;
    d.table = RegisterTable(r.which);
    d.recordSource = r.recordSource;
    d.columns = r.columns;
    d.sortMap = r.sortMap;
    d.initialSort = r.initialSort;
    d.deleteHelpId = r.helpId;
    d.find = r.find;
    d.search = r.search;
    d.startAtLastRow = false;
    d.upperCase = true;
    d.dateCells = true;
    d.noPermissionNotice = true;
    d.openRecord = [self](int) { self->EditOwner(); };
    d.deleteRefused = [self] { return self->OwnerOpen(); };
    d.print = [self] { self->cmdPrint_Click(); };
    d.activated = [self] {
        if (!self->m_bRefreshData2)
            return;
        if (self->m_data2.IsOpen())
            self->m_data2.Requery();
        // Cleared last, so a requery that throws leaves the flag set for the next activation.
        self->m_bRefreshData2 = false;
    };
    return d;
}

// m_filters is declared before m_list and so already exists when the report receives it.
RegisterWindow::RegisterWindow(const RegisterDesign& design, QWidget* parent)
    : ListWindow(ListDesign(this, design), parent), m_list(RegisterListReport(design.which, m_filters)),
      m_which(design.which), m_helpId(design.helpId), m_errorObject(design.errorObject),
      m_printChoice(design.printChoice) {}

void RegisterWindow::notice(const QString& message, const QString& title) {
    frmMsgBox box(this);
    box.Display(message, title, m_helpId, false, false, false, false);
}

// The owner's row is read under the person's lock line; the line goes when the editor has closed,
// by whatever way, and at once when the owner no longer exists.
void RegisterWindow::EditOwner() {
    const QString pid = NullToEmpty(Data1().field("PID")).trimmed();
    if (pid.isEmpty())
        return;
    RecordConflict conflict(Data1(), m_helpId, m_errorObject + " - cmdEdit_Click");
    conflict.refreshList = [this] { RefreshGrid(); };
    HourglassOn();
    // Restores the pointer on every way out, exceptions included; the calls further down merely
    // bring it back earlier, before a message appears.
    const auto pointer = qScopeGuard([] { HourglassOff(); });
    try {
        conflict.Read([this, &pid] {
            bool owner = false;
            QString holder;
            const bool opened =
                OpenPersonnelEditor(m_data2, 2, kFirstRegisterWindow + int(m_which), pid, holder, [this, &pid, &owner] {
                    m_data2.Open("select * from tblpersonnel where PID = ?", {pid.toLongLong()});
                    owner = m_data2.RecordCount() > 0;
                    return owner;
                });
            HourglassOff();
            if (!opened)
                notice("This record is currently open for use by " + holder + ".", "Data Alert");
            if (!opened || !owner)
                return;
            // Reached only with the lock granted and an owner found; both the owner's record and
            // the list row are then read afresh.
            m_data2.Requery();
            ReadAgain();
        });
    } catch (const AppError& e) {
        // Only a locked record becomes a notice; other errors go on to the caller.
        if (e.number() != kErrLocked)
            throw;
        HourglassOff();
        notice(RecordConflict::LockedMessage(e.description()), "Data Alert");
    }
}

bool RegisterWindow::OwnerOpen() {
    // An empty holder means that the person is free. Returning true makes the list window refuse
    // the deletion.
    const QString holder = LockPerCheck(NullToEmpty(Data1().field("PID")).trimmed());
    if (holder.isEmpty())
        return false;
    notice("This record is currently open for use by " + holder + ".", "Data Alert");
    return true;
}

void RegisterWindow::cmdPrint_Click() {
    const PrintChoice choice = ShowPrintChoice(m_printChoice, m_helpId);
    // Stored before the preview, which is given these same filters. Choice 3, a cancelled dialog,
    // matches neither branch below and prints nothing.
    m_filters = RegisterListFilters::From(choice);
    if (choice.ChoiceNo == 0)
        PreviewRegisterCard(m_which, NullToEmpty(Data1().field("PID")).trimmed(),
                            NullToEmpty(Data1().field(RegisterKey(m_which))).trimmed());
    else if (choice.ChoiceNo == 1)
        PreviewRegisterList(m_which, m_filters, sortKey());
}
