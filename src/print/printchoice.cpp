#include "print/printchoice.h"

namespace {

QHash<QString, PrintChoiceDialog>& Dialogs() {
    static QHash<QString, PrintChoiceDialog> dialogs;
    return dialogs;
}

} // namespace

void RegisterPrintChoice(const QString& formName, PrintChoiceDialog dialog) {
    Dialogs().insert(formName.toLower(), std::move(dialog));
}

PrintChoice ShowPrintChoice(const QString& formName) {
    const PrintChoiceDialog dialog = Dialogs().value(formName.toLower());
    return dialog ? dialog() : PrintChoice{};
}
