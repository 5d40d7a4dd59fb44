/*
 * Supplies the behaviour that the person and housing lists share, as a ListWindowDesign full of
 * callbacks that work on the window's current row. Adding stores a row, editing opens the person
 * editor, and deleting first asks whether someone holds the person, then removes the row and
 * refreshes the roster windows. The lock holder's name, where there is one, ends up in a message
 * to the user.
 */
#include "roster/rosterlist.h"
#include "core/data/dberror.h"
#include "core/data/general.h"
#include "core/data/state.h"
#include "core/security/lockfiles.h"
#include "core/ui/frmMsgBox.h"
#include "core/ui/windowroutines.h"
#include "roster/addperson.h"
#include "roster/deleteperson.h"
#include "roster/personneleditor.h"

namespace {

constexpr int kDeleteHelpId = 4410;
constexpr int kPersonList = 0;

// The windows that show persons or their registers, read again after a person is deleted.
const char* const kRosterWindows[] = {"frmPerson",  "frmHousing", "frmVehicle",
                                      "frmTraffic", "frmWeapon",  "frmInterview"};

void Notice(QWidget* window, const QString& message, const QString& title, int helpId) {
    frmMsgBox box(window);
    box.Display(message, title, helpId, false, false, false, false);
}

QString OpenForUse(const QString& holder) {
    return "This record is currently open for use by " + holder + ".";
}

} // namespace

qint64 CurrentPid(ListWindow& window) {
    return window.Data1().field("PID").toLongLong();
}

// The callbacks keep the bare pointer `self`, so the design must not be used after its window is
// gone.
ListWindowDesign RosterDesign(ListWindow* self, int nPersonnel, int helpId) {
    ListWindowDesign d;
    d.helpId = helpId;
    d.buttons = {ListButton::Add,    ListButton::Delete, ListButton::Edit, ListButton::Find,
                 ListButton::Search, ListButton::Print,  ListButton::Help, ListButton::Exit};
    d.rights = RightsArea::Intervw;
    d.table = "tblPERSONNEL";
    d.deleteHelpId = kDeleteHelpId;
    d.startAtLastRow = false;
    d.upperCase = true;

    // True tells that the row was stored, false that the user has been told it could not be.
    d.addRow = [self, nPersonnel, helpId] {
        try {
            AddPersonRow(self->Data1());
            return true;
        } catch (const AppError& e) {
            // Only a lock conflict is answered here; other errors go on to the caller.
            if (e.number() != kErrLocked)
                throw;
            // The message waits for the user, so the busy cursor is taken off first.
            HourglassOff();
            Notice(self,
                   QString("Unable to add records at this time.") + (nPersonnel == kPersonList ? "  " : "") + gCrLf +
                       "Please see your system administrator.",
                   "Data Alert", helpId);
            return false;
        }
    };
    d.openRecord = [self, nPersonnel, helpId](int addflag) {
        const QString pid = NullToEmpty(self->Data1().field("PID")).trimmed();
        HourglassOn();
        // Filled by OpenPersonnelEditor; used only when the editor did not open, to name who has
        // the person.
        QString holder;
        const bool opened = OpenPersonnelEditor(self->Data1(), addflag, nPersonnel, pid, holder);
        HourglassOff();
        if (!opened)
            Notice(self, OpenForUse(holder), "Data Alert", helpId);
    };
    // True means refused. An empty holder means that nobody has the person open, and the delete
    // may go on.
    d.deleteRefused = [self, helpId] {
        const QString holder = LockPerCheck(NullToEmpty(self->Data1().field("PID")).trimmed());
        if (holder.isEmpty())
            return false;
        Notice(self, OpenForUse(holder), "Data Alert", helpId);
        return true;
    };
    // The windows are read again only after the delete has succeeded; an error from DeletePerson
    // skips the refresh.
    d.deleteRow = [self] {
        Roster::DeletePerson(self->Data1());
        for (const char* name : kRosterWindows)
            ReadListAgain(name);
    };
    return d;
}
