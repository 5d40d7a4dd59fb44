#include "roster/rosterwindows.h"
#include "core/app/childwindows.h"
#include "roster/frmHousing.h"
#include "roster/frmInterview.h"
#include "roster/frmPerson.h"
#include "roster/frmTraffic.h"
#include "roster/frmVehicle.h"
#include "roster/frmWeapon.h"
#include "roster/registercards.h"

void RegisterRosterWindows() {
    RegisterChildWindow("frmPerson", [] { return new frmPerson; });
    RegisterChildWindow("frmHousing", [] { return new frmHousing; });
    RegisterChildWindow("frmVehicle", [] { return new frmVehicle; });
    RegisterChildWindow("frmTraffic", [] { return new frmTraffic; });
    RegisterChildWindow("frmWeapon", [] { return new frmWeapon; });
    RegisterChildWindow("frmInterview", [] { return new frmInterview; });
    RegisterCardReports();
}
