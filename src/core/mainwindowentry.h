#pragma once

// Shows the main window after a successful log-in. The main window's module defines it; until it
// is linked in, a default that does nothing stands in its place.
void ShowMainWindow();
