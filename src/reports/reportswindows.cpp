/*
 * Gives the child window registry a name and a factory function for each of the report windows;
 * each call of a factory builds a new window with new.
 */
#include "reports/reportswindows.h"
#include "core/app/childwindows.h"
#include "reports/frmCrosstab.h"
#include "reports/frmICRLog.h"
#include "reports/frmMonthICR.h"
#include "reports/frmRandomizer.h"
#include "reports/frmWeekICR.h"

void RegisterReportsWindows() {
    RegisterChildWindow("frmCrosstab", [] { return new frmCrosstab; });
    RegisterChildWindow("frmICRLog", [] { return new frmICRLog; });
    RegisterChildWindow("frmRandomizer", [] { return new frmRandomizer; });
    RegisterChildWindow("frmWeekICR", [] { return new frmWeekICR; });
    RegisterChildWindow("frmMonthICR", [] { return new frmMonthICR; });
}
