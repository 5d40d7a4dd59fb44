#include "roster/rosterwindows.h"
#include "core/app/childwindows.h"
#include "roster/frmHousing.h"
#include "roster/frmPerson.h"

void RegisterRosterWindows() {
    RegisterChildWindow("frmPerson", [] { return new frmPerson; });
    RegisterChildWindow("frmHousing", [] { return new frmHousing; });
}
