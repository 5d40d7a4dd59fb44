/*
 * Describes the result window for enclosures and leaves all its behaviour to SearchResultWindow.
 */
#include "icr/list/frmEnclSearch.h"
#include "icr/list/searchlists.h"

namespace {

SearchResultDesign Design() {
    SearchResultDesign d;
    d.formName = "frmEnclSearch";
    d.caption = "Results of Enclosure Search";
    d.gridName = "dbgdEnclSearch";
    d.size = {9450, 4545};
    d.print = {420, 4020, 885, 420};
    d.cancel = {8100, 4020, 945, 435};
    // With the 270 twips of the button column these widths come to 8850 of the grid's 9435.
    d.columns = {{"IncidentNO", 1380}, {"Description", 7200}};
    d.buttonColumn = "a";
    d.idColumn = "IncidID";
    // Aligned with blanks: 5, the 10 characters of the first title and 8 more put Description at
    // the 24th character.
    d.captionLine = QString(5, ' ') + "Incident #" + QString(8, ' ') + "Description";
    d.report = EnclosureListDesign();
    return d;
}

} // namespace

frmEnclSearch::frmEnclSearch(QWidget* parent) : SearchResultWindow(Design(), parent) {}
