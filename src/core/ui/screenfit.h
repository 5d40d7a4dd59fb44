#pragma once

// The program's rule for a dialog larger than the screen's free area (a display scaled up, large
// fonts): it shrinks to that area, centred, and its controls scroll inside it, so that every one
// of them can be reached; a dialog whose own layout scrolls its page just shrinks. A dialog that
// fits is left as it is. Installed once, at start-up.
void InstallScreenFitRule();
