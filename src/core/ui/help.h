#pragma once

// The help context of the active window; windows set it when F1 is pressed in them and set it
// back to 1000 when they close.
inline int gHelpContextID = 1000;

void SetHelpID(int helpId);
// Opens the help window on the topic of that context id.
void ShowHelpTopic(int helpId);
// Opens the page on using the help window (winhlp32.hlp of the program folder); nothing when it is missing.
void ShowHelpOnHelp();
// Closes the help windows (the program ends with its main window).
void CloseHelpWindows();
