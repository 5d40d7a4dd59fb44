/*
 * Registers a factory that makes a new frmSystem on each call.
 */
#include "core/app/corewindows.h"
#include "core/app/childwindows.h"
#include "core/app/frmSystem.h"

void RegisterCoreWindows() {
    RegisterChildWindow("frmSystem", [] { return new frmSystem; });
}
