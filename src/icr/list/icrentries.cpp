#include "icr/list/icrentries.h"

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

void OpenIcrEditor(Recordset& rs, int mode, qint64 incidId, const QString& incidNo, const QString& author) {
    if (Editor())
        Editor()(rs, mode, incidId, incidNo, author);
}

void RegisterIcrFind(IcrListCommand command) {
    Find() = std::move(command);
}

void RegisterIcrSearch(IcrListCommand command) {
    Search() = std::move(command);
}

void RunIcrFind(frmICR& list) {
    if (Find())
        Find()(list);
}

void RunIcrSearch(frmICR& list) {
    if (Search())
        Search()(list);
}
