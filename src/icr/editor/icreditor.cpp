/*
 * Registers a callback that builds the report editor on the stack, shows it and destroys it once
 * Display returns.
 */
#include "icr/editor/icreditor.h"
#include "core/app/frmMDIMain.h"
#include "icr/editor/frmICRAdd.h"
#include "icr/list/icrentries.h"

void RegisterIcrEditorWindow() {
    RegisterIcrEditor([](Recordset& rs, int mode, qint64 incidId, const QString& incidNo, const QString& author) {
        frmICRAdd editor(frmMDIMain::instance());
        editor.Display(rs, mode, incidId, incidNo, author);
    });
}
