#include "config/configwindows.h"
#include "config/frmCommand.h"
#include "config/frmLocation.h"
#include "config/frmNCIS.h"
#include "config/frmStatus.h"
#include "core/app/childwindows.h"

void RegisterConfigWindows() {
    RegisterChildWindow("frmNCIS", [] { return new frmNCIS; });
    RegisterChildWindow("frmLocation", [] { return new frmLocation; });
    RegisterChildWindow("frmStatus", [] { return new frmStatus; });
    RegisterChildWindow("frmCommand", [] { return new frmCommand; });
}
