/*
 * Holds one replaceable function each for the editor, Find and Search, so that callers reach them
 * without knowing who registered them; opening the editor also checks the report's lock first.
 */
#include "icr/list/icrentries.h"
#include "core/security/lockfiles.h"
#include "print/printstate.h"

#include <QScopeGuard>

namespace {

IcrEditorOpener& Editor() {
    static IcrEditorOpener editor;
    return editor;
}

IcrListCommand& Find() {
    static IcrListCommand find;
    return find;
}

IcrListCommand& Search() {
    static IcrListCommand search;
    return search;
}

} // namespace

void RegisterIcrEditor(IcrEditorOpener opener) {
    Editor() = std::move(opener);
}

bool OpenIcrEditor(Recordset& rs, int mode, qint64 incidId, const QString& incidNo, const QString& author,
                   QString& holder) {
    const IcrLockLine line(QString::number(incidId));
    // The holder is written only on this path; otherwise the caller's string stays as it was.
    if (line.heldElsewhere()) {
        holder = line.holder();
        return false;
    }
    gICRScaleMode = true;
    // The mode is on only while the opener runs, and the guard resets it even when the opener
    // throws.
    const auto scaleOff = qScopeGuard([] { gICRScaleMode = false; });
    if (Editor())
        Editor()(rs, mode, incidId, incidNo, author);
    // True means that no one else held the report; it is also returned when no editor is
    // registered.
    return true;
}

void RegisterIcrFind(IcrListCommand command) {
    Find() = std::move(command);
}

void RegisterIcrSearch(IcrListCommand command) {
    Search() = std::move(command);
}

void RunIcrFind(frmICR& list) {
    // Without a registered command the call does nothing; RunIcrSearch works the same way.
    if (Find())
        Find()(list);
}

void RunIcrSearch(frmICR& list) {
    if (Search())
        Search()(list);
}
