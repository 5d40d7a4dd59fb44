#pragma once

// Shows the main window after a successful log-in (defined with the main window, frmMDIMain).
void ShowMainWindow();
