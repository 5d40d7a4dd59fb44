/*
 * Sets up the housing address list and its print command. Design fills in the columns, sort orders
 * and prompts that the list window base is built from, and hooks the print action to
 * cmdPrint_Click. That method asks what to print and opens either one person's data sheet or the
 * directory in the list's current sort order.
 */
#include "roster/frmHousing.h"
#include "core/data/listorders.h"
#include "print/printchoice.h"
#include "roster/rosterlist.h"

namespace {

constexpr int kHousingHelpId = 4420;

} // namespace

ListWindowDesign frmHousing::Design(frmHousing* self) {
    // The shared roster settings come first; the assignments below replace their values, so they
    // must stay after this call.
    ListWindowDesign d = RosterDesign(self, 1, kHousingHelpId);
    d.formName = "frmHousing";
    d.caption = "HOUSING ADDRESSES";
    d.recordSource = "select * from tblpersonnel order by lastname, firstname;";
    d.columns = {{"LastName", "Last Name", 1800},   {"FirstName", "First Name", 1500}, {"Grade", "Rank", 900},
                 {"HomePhone", "Home Phone", 1400}, {"Address", "Address", 3500},      {"City", "City", 1800}};
    // The entries follow the order of the columns above, kStreetOrder standing at Address. A
    // column added or moved needs the same change here.
    d.sortMap = {"LastName, FirstName",
                 "FirstName, LastName",
                 "Grade, LastName, FirstName",
                 "HomePhone, LastName, FirstName",
                 kStreetOrder,
                 "City, LastName, FirstName"};
    d.initialSort = "LastName,FirstName";
    d.find = ListPrompt{"Last Name:", kHousingHelpId, "LastName", FindKind::Contains, ""};
    d.search = ListPrompt{"Address:", kHousingHelpId, "Address", FindKind::Contains, ""};
    d.print = [self] { self->cmdPrint_Click(); };
    return d;
}

// Design runs before the ListWindow base exists, so the print lambda only keeps the pointer and
// uses it when printing is asked for.
frmHousing::frmHousing(QWidget* parent) : ListWindow(Design(this), parent) {}

void frmHousing::cmdPrint_Click() {
    const PrintChoice choice = ShowPrintChoice("frmHousingList", kHousingHelpId);
    m_filters = HousingListFilters::From(choice);
    if (choice.ChoiceNo == 0) {
        // A PID of 0 or less opens no data sheet.
        if (const qint64 pid = CurrentPid(*this); pid > 0)
            PreviewPersonnelDataSheet(pid);
    } else if (choice.ChoiceNo == 1) {
        PreviewHousingDirectory(m_filters, sortKey());
    }
}
