#pragma once

// Registers the windows of the Configure menu with the main window.
void RegisterConfigWindows();
