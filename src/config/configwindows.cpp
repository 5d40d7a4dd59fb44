#include "config/configwindows.h"
#include "config/frmCommand.h"
#include "config/frmLocation.h"
#include "config/frmStatus.h"
#include "core/app/childwindows.h"

void RegisterConfigWindows() {
    RegisterChildWindow("frmLocation", [] { return new frmLocation; });
    RegisterChildWindow("frmStatus", [] { return new frmStatus; });
    RegisterChildWindow("frmCommand", [] { return new frmCommand; });
}
