#pragma once

// The program's rule for the text that a closed drop-down box or a label shows: it is shown
// whole. A box or label placed by hand (not by a layout) grows into the free room beside it, a box
// to its right and a label away from the side it aligns to, never over another control or up to
// its parent's edge, and takes its placed size back once its text fits it. A text that the room
// still cuts is the control's tip, which a drop-down box also shows when the keyboard brings the
// focus to it. Installed once, at start-up.
void InstallWholeTextRule();
