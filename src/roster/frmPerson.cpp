/*
 * Sets up the person list window and answers its Print command. The design is built while the base
 * class is being constructed and carries a callback that leads back to cmdPrint_Click. Printing
 * turns the dialog's choice into filters kept in the window, then previews either the current
 * person's data sheet or the list in the window's sort order.
 */
#include "roster/frmPerson.h"
#include "print/printchoice.h"
#include "roster/rosterlist.h"

namespace {

constexpr int kPersonHelpId = 4410;

} // namespace

// Runs before the members of self are constructed, so self may be stored or passed on here, but
// m_filters and m_list must not be read.
ListWindowDesign frmPerson::Design(frmPerson* self) {
    ListWindowDesign d = RosterDesign(self, 0, kPersonHelpId);
    // The assignments from here on replace values of the shared roster design, so they have to
    // follow the RosterDesign call.
    d.formName = "frmPerson";
    d.caption = "PERSONNEL / HOUSING / VEHICLES / WEAPONS / CITATIONS / INTERVIEWS";
    d.recordSource = "select * from tblPersonnel order by LastName,FirstName;";
    d.columns = {{"LastName", "Last Name", 1800},
                 {"FirstName", "First Name", 1500},
                 {"SSN", "SSN", 1300},
                 {"Grade", "Grade", 900},
                 {"Rate", "Rate", 800},
                 {"DutyStation", "Duty Station", 2800},
                 {"BadgeNo", "Badge #", 1000}};
    d.sortMap = {"LastName, FirstName",         "FirstName, LastName",       "SSN, LastName, FirstName",
                 "Grade, LastName, FirstName",  "Rate, LastName, FirstName", "DutyStation, LastName, FirstName",
                 "BadgeNo, LastName, FirstName"};
    d.initialSort = "LastName,FirstName";
    d.find = ListPrompt{"Last Name:", kPersonHelpId, "LastName", FindKind::Contains, ""};
    d.search = ListPrompt{"Marks:", kPersonHelpId, "MARKS", FindKind::Contains, ""};
    d.print = [self] { self->cmdPrint_Click(); };
    return d;
}

frmPerson::frmPerson(QWidget* parent) : ListWindow(Design(this), parent) {}

void frmPerson::cmdPrint_Click() {
    const PrintChoice choice = ShowPrintChoice("frmPersonnelList", kPersonHelpId);
    // Stored in the member before any preview opens, because the list's frame takes its filters
    // from there.
    m_filters = PersonnelListFilters::From(choice);
    if (choice.ChoiceNo == 0) {
        // A PID of 0 or less means there is no person to print, and no preview opens.
        if (const qint64 pid = CurrentPid(*this); pid > 0)
            PreviewPersonnelDataSheet(pid);
    } else if (choice.ChoiceNo == 1) {
        PreviewPersonnelList(m_filters, sortKey());
    }
}
