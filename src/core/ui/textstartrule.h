#pragma once

// The program's rule for a text box that is not being typed into (a drop-down box's text
// included): it shows its text from the start, however long, whether the text was put there or
// the focus has just left the box. Installed once, at start-up.
void InstallTextStartRule();
