#pragma once

// Registers the windows of the communications log and the desk journal with the main window.
void RegisterLogsWindows();
