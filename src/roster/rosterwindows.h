#pragma once

// Registers the roster's windows with the main window (program start).
void RegisterRosterWindows();
