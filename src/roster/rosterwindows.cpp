/*
 * Registers the roster's windows, row dialogs, print choices and card reports under their names,
 * so that other code can open them by name without including their classes. It must run before the
 * first of those names is asked for.
 */
#include "roster/rosterwindows.h"
#include "core/app/childwindows.h"
#include "roster/PrintChoiceDialog.h"
#include "roster/frmAddInterview.h"
#include "roster/frmAddTraffic.h"
#include "roster/frmAddVehicle.h"
#include "roster/frmAddWeapon.h"
#include "roster/frmHousing.h"
#include "roster/frmInterview.h"
#include "roster/frmPerson.h"
#include "roster/frmTraffic.h"
#include "roster/frmVehicle.h"
#include "roster/frmWeapon.h"
#include "roster/registercards.h"
#include "roster/rowdialogs.h"

void RegisterRosterWindows() {
    // Each call of a factory makes a new window and hands the bare pointer to its caller.
    // rosterlist.cpp uses the same six names to refresh the lists.
    RegisterChildWindow("frmPerson", [] { return new frmPerson; });
    RegisterChildWindow("frmHousing", [] { return new frmHousing; });
    RegisterChildWindow("frmVehicle", [] { return new frmVehicle; });
    RegisterChildWindow("frmTraffic", [] { return new frmTraffic; });
    RegisterChildWindow("frmWeapon", [] { return new frmWeapon; });
    RegisterChildWindow("frmInterview", [] { return new frmInterview; });
    // The dialog is a temporary that lives only until Display returns. Only the traffic dialog
    // takes the PID.
    RegisterRowDialog("frmAddVehicle", [](Recordset& rs, const QString&) { frmAddVehicle().Display(rs); });
    RegisterRowDialog("frmAddTraffic", [](Recordset& rs, const QString& sPID) { frmAddTraffic().Display(rs, sPID); });
    RegisterRowDialog("frmAddWeapon", [](Recordset& rs, const QString&) { frmAddWeapon().Display(rs); });
    RegisterRowDialog("frmAddInterview", [](Recordset& rs, const QString&) { frmAddInterview().Display(rs); });
    RegisterRosterPrintChoices();
    RegisterCardReports();
}
