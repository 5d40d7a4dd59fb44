#pragma once

// Registers the roster's windows with the main window and the register cards with the preview
// (program start).
void RegisterRosterWindows();
