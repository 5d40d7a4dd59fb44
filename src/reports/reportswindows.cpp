#include "reports/reportswindows.h"
#include "core/app/childwindows.h"
#include "reports/frmCrosstab.h"
#include "reports/frmICRLog.h"
#include "reports/frmRandomizer.h"

void RegisterReportsWindows() {
    RegisterChildWindow("frmCrosstab", [] { return new frmCrosstab; });
    RegisterChildWindow("frmICRLog", [] { return new frmICRLog; });
    RegisterChildWindow("frmRandomizer", [] { return new frmRandomizer; });
}
