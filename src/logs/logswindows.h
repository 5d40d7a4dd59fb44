#pragma once

// Registers the windows of the communications log with the main window.
void RegisterLogsWindows();
