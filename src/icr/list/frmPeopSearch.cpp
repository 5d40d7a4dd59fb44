/*
 * Describes the people result window as data, from its grid columns to its printed report, and
 * leaves the behavior to SearchResultWindow.
 */
#include "icr/list/frmPeopSearch.h"
#include "core/data/state.h"
#include "icr/list/searchlists.h"

namespace {

SearchResultDesign PeopSearchDesign() {
    SearchResultDesign d;
    d.formName = "frmPeopSearch";
    d.caption = "Results of People Search";
    d.gridName = "dbgdPeopleSearch";
    d.size = {9450, 4965};
    d.print = {480, 4020, 885, 420};
    d.cancel = {8040, 4020, 945, 435};
    d.columns = {{"IncidNo", 1814}, {"Involvement", 1155}, {"SSN", 1110}, {"Name", 3000}, {"Mark", 1920}};
    d.buttonColumn = "a";
    d.idColumn = "IncidID";
    // The headings are a single string spaced with blanks, with separate counts for each font
    // size; a change to the columns needs both variants adjusted.
    d.captionLine = gLargeFont ? QString(6, ' ') + "Incident #" + QString(12, ' ') + "Involvement" + QString(4, ' ') +
                                     "SSN" + QString(15, ' ') + "Name (alias)" + QString(40, ' ') + "Marks/Tatoos"
                               : QString(5, ' ') + "Incident #" + QString(9, ' ') + "Involvement" + QString(2, ' ') +
                                     "SSN" + QString(12, ' ') + "Name (alias)" + QString(32, ' ') + "Marks/Tatoos";
    d.report = PeopleListDesign();
    return d;
}

} // namespace

// The design comes from a free function because it is needed before the base class, and so any
// member, exists.
frmPeopSearch::frmPeopSearch(QWidget* parent) : SearchResultWindow(PeopSearchDesign(), parent) {}
