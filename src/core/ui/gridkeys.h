#pragma once

// The length of the text in the grid's current cell, as the cell editor holds it while typing,
// less the selected text that the next key replaces.
int CurrentCellLength();
