/*
 * Maps form names to the functions that show their dialogs. Names are lowercased on both insert
 * and lookup, and registering a name again replaces its dialog.
 */
#include "print/printchoice.h"

namespace {

QHash<QString, PrintChoiceShow>& Dialogs() {
    static QHash<QString, PrintChoiceShow> dialogs;
    return dialogs;
}

} // namespace

void RegisterPrintChoice(const QString& formName, PrintChoiceShow dialog) {
    Dialogs().insert(formName.toLower(), std::move(dialog));
}

PrintChoice ShowPrintChoice(const QString& formName, int helpId) {
    const PrintChoiceShow dialog = Dialogs().value(formName.toLower());
    return dialog ? dialog(helpId) : PrintChoice{};
}
