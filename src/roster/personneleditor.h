#pragma once
#include <QString>
#include <functional>

class Recordset;

// The person editor frmPersonnelAdd, registered once at program start: Display(rs, addflag,
// nPersonnel, sPID) shows it modally on the caller's recordset standing on the person and returns
// when it has closed. addflag is 1 for a row the caller has just stored, 2 for an existing one;
// nPersonnel names the caller (0 the person list, 1 the housing list, 2 to 5 the register windows
// of vehicles, citations, weapons and interviews); sPID is the person's PID as text.
using PersonnelEditor = std::function<void(Recordset& rs, int addflag, int nPersonnel, const QString& sPID)>;
void RegisterPersonnelEditor(PersonnelEditor editor);

// Opens the person in the registered editor (nothing when none is registered) while holding the
// person's line in perlock.txt, taken in one step with the check and removed when the editor has
// closed, by whatever way. False, with the holder, when a line of the person stands already,
// whoever wrote it: the person is open in an editor, here or on another workstation. `ready`, when
// given, runs under the line before the editor opens (the caller reads its record); false from it
// gives up the line without opening the editor.
bool OpenPersonnelEditor(Recordset& rs, int addflag, int nPersonnel, const QString& sPID, QString& holder,
                         const std::function<bool()>& ready = {});
