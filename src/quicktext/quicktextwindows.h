#pragma once

// Registers the list windows of the QuickText libraries with the main window.
void RegisterQuickTextWindows();
