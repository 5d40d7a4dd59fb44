/*
 * Registers one window factory per design; each captures a reference into the static list.
 */
#include "quicktext/quicktextwindows.h"
#include "core/app/childwindows.h"
#include "quicktext/QuickTextWindow.h"

void RegisterQuickTextWindows() {
    for (const QuickTextDesign& design : QuickTextDesigns())
        RegisterChildWindow(design.formName, [&design] { return new QuickTextWindow(design); });
}
