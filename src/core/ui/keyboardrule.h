#pragma once

class QWidget;

// The program's rules for the keyboard: Tab and Shift+Tab leave every multi-line box (no TAB
// character is typed into one), and a control that the keyboard or the program gives the focus, or
// a grid's cell that a key makes current, is scrolled into view in every pane around it. Installed
// once, at start-up.
void InstallKeyboardRule();

// Scrolls the panes around the control, which has its window's focus, until it lies in sight (a
// grid or list its current cell), as much of it as each pane holds.
void RevealFocus(QWidget* control);
