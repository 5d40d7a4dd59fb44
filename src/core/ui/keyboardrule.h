#pragma once

// The program's rules for the keyboard: Tab and Shift+Tab leave every multi-line box (no TAB
// character is typed into one), and a control that the keyboard or the program gives the focus, or
// a grid's cell that a key makes current, is scrolled into view in every pane around it. Installed
// once, at start-up.
void InstallKeyboardRule();
