#pragma once

// The program's rule for the text that a closed drop-down box or a label shows: it is shown
// whole. A box or label placed by hand (not by a layout) that cuts its text grows when the free
// room beside it lets it show the text whole: a box to its right, a label away from the side it
// aligns to, never over another control (a neighbouring label gives up the part that its text
// leaves free) or up to its parent's edge; it takes its placed size back once its text fits. A
// text that the room cannot show whole is the control's tip, which a drop-down box also shows
// when the keyboard brings the focus to it. Installed once, at start-up.
void InstallWholeTextRule();
