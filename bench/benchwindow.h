#pragma once
#include "benchdb.h"
#include "core/ui/ListWindow.h"

// Shows a list window at the size of a large screen and lets it paint.
inline void Show(ListWindow& window) {
    window.resize(1600, 1000);
    window.show();
    QApplication::processEvents();
}
