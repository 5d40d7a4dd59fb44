/*
 * Supplies the layout, columns and report of the property result window to SearchResultWindow,
 * which does the work.
 */
#include "icr/list/frmPropSearch.h"
#include "core/data/state.h"
#include "icr/list/searchlists.h"

namespace {

SearchResultDesign PropSearchDesign() {
    SearchResultDesign d;
    d.formName = "frmPropSearch";
    d.caption = "Results of Properity Search";
    d.gridName = "dbgdPropSearch";
    d.size = {9450, 4545};
    d.print = {420, 4020, 885, 420};
    d.cancel = {8100, 4020, 945, 435};
    d.columns = {{"Incidno", 1275},    {"Serialno", 1080},   {"Description", 2490},
                 {"Make/model", 1800}, {"Value", 765, true}, {"Dispositon", 1200}};
    d.buttonColumn = "more";
    // The id column is named differently from the "IncidID" of the people results, so the two
    // designs cannot share this setting.
    d.idColumn = "IncidentID";
    // One string serves as the heading of all six columns. Its blanks differ by font size:
    // "Incident #" is indented by 6 in the large font and by 5 otherwise.
    d.captionLine =
        gLargeFont ? QString(6, ' ') + "Incident #" + QString(10, ' ') + "Serial #" + QString(9, ' ') + "Description" +
                         QString(32, ' ') + "Make/model" + QString(18, ' ') + "Value" + QString(3, ' ') + "Disposition"
                   : QString(5, ' ') + "Incident #" + QString(7, ' ') + "Serial #" + QString(7, ' ') + "Description" +
                         QString(25, ' ') + "Make/model" + QString(15, ' ') + "Value" + QString(2, ' ') + "Disposition";
    d.report = PropertyListDesign();
    return d;
}

} // namespace

frmPropSearch::frmPropSearch(QWidget* parent) : SearchResultWindow(PropSearchDesign(), parent) {}
