/*
 * Registers frmSystem by name with a factory that builds a new instance.
 */
#include "core/corewindows.h"
#include "core/childwindows.h"
#include "core/frmSystem.h"

void RegisterCoreWindows() {
    RegisterChildWindow("frmSystem", [] { return new frmSystem; });
}
