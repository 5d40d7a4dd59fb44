#pragma once
#include <QString>
#include <functional>

class Recordset;

// The row dialogs of the four registers (frmAddVehicle, frmAddTraffic, frmAddWeapon,
// frmAddInterview), registered once at program start under their form names. Display(rs, sPID)
// shows one modally on the caller's recordset standing on the row and returns when it has closed;
// sPID is the owner's PID as text (the citation dialog reads it, the others may ignore it).
using RowDialog = std::function<void(Recordset& rs, const QString& sPID)>;
void RegisterRowDialog(const QString& formName, RowDialog dialog);
// Shows the dialog of that form name; false, and nothing shown, when none is registered.
bool ShowRowDialog(const QString& formName, Recordset& rs, const QString& sPID);
