#pragma once
#include <QString>

class QKeyEvent;

// The key filter of grid cells: a key below 32 passes; otherwise ICR_CheckGrd with the
// length of the cell's text and the column's maximum (no maximum: 0), digits only or upper-cased
// as the column asks. A refused key is dropped; an upper-cased key is sent again in upper case.
struct GridColumnKeys {
    int maxLength = 0;
    bool digitsOnly = false;
    bool upperCase = false;
    // In a digits-only column, the other characters it takes.
    QString allowed;
};
void FilterGridKey(QKeyEvent* key, bool& drop, const GridColumnKeys& column);
// The length of the text in the grid's current cell, as the cell editor holds it while typing,
// less the selected text that the next key replaces.
int CurrentCellLength();
