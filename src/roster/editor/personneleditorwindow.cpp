/*
 * Registers a function that builds a new editor on the stack for each opening and destroys it when
 * Display returns.
 */
#include "roster/editor/personneleditorwindow.h"
#include "core/app/frmMDIMain.h"
#include "roster/editor/frmPersonnelAdd.h"
#include "roster/personneleditor.h"

void RegisterPersonnelEditorWindow() {
    RegisterPersonnelEditor([](Recordset& rs, int addflag, int nPersonnel, const QString& sPID) {
        frmPersonnelAdd editor(frmMDIMain::instance());
        editor.Display(rs, addflag, nPersonnel, sPID);
    });
}
