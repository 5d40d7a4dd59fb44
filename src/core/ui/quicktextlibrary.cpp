/*
 * Turns a library number into a table and a row condition; 2 gives QUICKTXT with "TYPE = 2".
 */
#include "core/ui/quicktextlibrary.h"

QuickTextLibrary QuickTextLibraryOf(int library) {
    if (library == kQuickTextCommLog)
        return {"QTCL", {}};
    return {"QUICKTXT", "TYPE = " + QString::number(library)};
}
