/*
 * Keeps the dialog functions in a function-local static table under lower-cased form names, so
 * both registering and showing ignore letter case, and a later registration replaces an earlier
 * one.
 */
#include "roster/rowdialogs.h"

#include <QHash>

namespace {

QHash<QString, RowDialog>& Dialogs() {
    static QHash<QString, RowDialog> dialogs;
    return dialogs;
}

} // namespace

void RegisterRowDialog(const QString& formName, RowDialog dialog) {
    Dialogs().insert(formName.toLower(), std::move(dialog));
}

bool ShowRowDialog(const QString& formName, Recordset& rs, const QString& sPID) {
    const RowDialog dialog = Dialogs().value(formName.toLower());
    if (!dialog)
        return false;
    dialog(rs, sPID);
    return true;
}
