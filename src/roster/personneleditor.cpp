/*
 * Keeps the registered person editor and opens it under the person's lock line.
 */
#include "roster/personneleditor.h"
#include "core/security/lockfiles.h"

namespace {

PersonnelEditor& Editor() {
    // Created on first use, so registration works whatever the start order.
    static PersonnelEditor editor;
    return editor;
}

} // namespace

void RegisterPersonnelEditor(PersonnelEditor editor) {
    Editor() = std::move(editor);
}

bool OpenPersonnelEditor(Recordset& rs, int addflag, int nPersonnel, const QString& sPID, QString& holder,
                         const std::function<bool()>& ready) {
    // Lives until the function returns, so the lock covers ready, the modal editor and an
    // exception from either.
    const PersonLockLine line(sPID);
    if (line.heldElsewhere()) {
        holder = line.holder();
        return false;
    }
    if (ready && !ready())
        return true;
    if (Editor())
        Editor()(rs, addflag, nPersonnel, sPID.trimmed());
    return true;
}
