/*
 * Disables buttons of a window according to the letters of a string. setButton walks a fixed rule
 * table, tests the letter each rule names, asks Applies whether the rule holds for the window's
 * object name, and then looks up the button. A missing button throws and ends the walk: rules
 * before it have taken effect, later ones have not.
 */
#include "core/ui/setbutton.h"
#include "core/data/apperror.h"
#include "core/data/errorreport.h"
#include "core/ui/listbutton.h"

#include <QPushButton>
#include <QStringList>

namespace {

// A button that a letter of the string disables, on every window but `except`, or only on `only`.
struct ButtonRule {
    // Counted from 1.
    int letter;
    const char* button;
    QStringList except;
    QStringList only;
};

const std::vector<ButtonRule>& ButtonRules() {
    static const std::vector<ButtonRule> rules = {
        {1, "cmdAdd", {"frmWeapon", "frmVehicle", "frmTraffic", "frmInterview"}, {}},
        {2, "cmdDelete", {}, {}},
        {3, "cmdEdit", {}, {}},
        {3, "cmdSpell", {}, {"frmDesk", "frmCommunication"}},
    };
    return rules;
}

// An empty `only` list means every window that `except` does not name.
bool Applies(const ButtonRule& rule, const QString& form) {
    if (rule.except.contains(form))
        return false;
    return rule.only.isEmpty() || rule.only.contains(form);
}

} // namespace

void setButton(QWidget* window, const QString& perm) {
    Guarded("GerFun - setButton", [&] {
        const QString form = window->objectName();
        for (const ButtonRule& rule : ButtonRules()) {
            // A string shorter than the letter's place gives an empty piece and disables nothing;
            // a capital "F" does not count either. "tff" on frmDesk disables cmdDelete, cmdEdit
            // and cmdSpell.
            if (perm.mid(rule.letter - 1, 1) != "f" || !Applies(rule, form))
                continue;
            auto* button = window->findChild<QPushButton*>(rule.button);
            if (!button)
                throw AppError(438, "Object doesn't support this property or method");
            if (button->isEnabled())
                SetListButtonEnabled(button, false);
        }
    });
}
