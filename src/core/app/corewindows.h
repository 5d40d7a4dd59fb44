#pragma once

// Registers the windows of the application core that the main window's menus open.
void RegisterCoreWindows();
