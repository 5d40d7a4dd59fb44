#pragma once

// Registers the windows and dialogs of the Configure menu with the main window.
void RegisterConfigWindows();
