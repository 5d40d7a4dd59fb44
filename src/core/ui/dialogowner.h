#pragma once

// The program's rule for the owner of a dialog: every dialog and message box shown without a
// parent window belongs to the window it was opened from (the modal dialog it opens over, else the
// active window, else the main window), so that the window system keeps it above that window and
// with it. Installed once, at start-up.
void InstallDialogOwnerRule();
