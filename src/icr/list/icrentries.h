#pragma once
#include <QString>
#include <functional>

class Recordset;
class frmICR;

// What other parts of the ICR area provide to the ICR list, each registered once at program start.

// The ICR editor, shown modally on the list's recordset standing on the report, in mode 1 (a new
// report) or 2 (an existing one); returns when it has closed.
using IcrEditorOpener =
    std::function<void(Recordset& rs, int mode, qint64 incidId, const QString& incidNo, const QString& author)>;
void RegisterIcrEditor(IcrEditorOpener opener);
// Opens the report in the registered editor (nothing when none is registered) while holding the
// report's line in the ICR lock file and gICRScaleMode on; both go when the editor has closed, by
// whatever way. False, with the holder of the line, when another workstation has the report open.
bool OpenIcrEditor(Recordset& rs, int mode, qint64 incidId, const QString& incidNo, const QString& author,
                   QString& holder);

// The commands behind the list's Find (the ICR search dialog) and Search (the ICR query dialog).
using IcrListCommand = std::function<void(frmICR& list)>;
void RegisterIcrFind(IcrListCommand command);
void RegisterIcrSearch(IcrListCommand command);
void RunIcrFind(frmICR& list);
void RunIcrSearch(frmICR& list);
