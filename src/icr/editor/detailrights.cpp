/*
 * Switches off, on every grid, the actions refused by the first three letters; a missing letter
 * refuses nothing, because mid past the end gives an empty string.
 */
#include "icr/editor/detailrights.h"
#include "core/ui/DataGrid.h"

void SetButtonICR(const QString& rights, const QList<DataGrid*>& grids) {
    const auto refused = [&](int letter) { return rights.mid(letter, 1) == QLatin1String("f"); };
    for (DataGrid* grid : grids) {
        if (refused(0))
            grid->setAllowAddNew(false);
        if (refused(1))
            grid->setAllowDelete(false);
        if (refused(2))
            grid->setAllowUpdate(false);
    }
}
