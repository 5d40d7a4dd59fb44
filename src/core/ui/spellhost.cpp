/*
 * Runs one shared spell checker over a text box and answers its events. DoSpellCheck starts the
 * check, and both handlers reach the same checker through VSSpell1 to copy its corrected text into
 * the control being checked. DoSpellCheck and the handlers each catch their own exceptions and
 * pass them to ReportError.
 */
#include "core/ui/spellhost.h"
#include "core/data/apperror.h"
#include "core/data/errorreport.h"
#include "core/ui/SpellChecker.h"
#include "core/ui/frmMsgBox.h"
#include "core/ui/textcontrol.h"

SpellChecker& VSSpell1() {
    static SpellChecker* checker = [] {
        // The handlers call VSSpell1 themselves, so they must not run before this initialisation
        // has returned: entering it again from within is undefined.
        auto* c = new SpellChecker;
        c->setEvents(VSSpell1_Misspelled, VSSpell1_Complete);
        return c;
    }();
    return *checker;
}

void DoSpellCheck(QWidget* textBox) {
    try {
        if (ControlText(textBox).isEmpty())
            return;
        // Tested after the empty text, so an empty box returns quietly even when it is hidden or
        // disabled.
        if (!textBox->isVisible() || !textBox->isEnabled())
            throw AppError(5, "Invalid procedure call or argument");
        textBox->setFocus();
        VSSpell1().check(textBox);
        frmMsgBox box;
        box.Display("Spell check finished.", "User Alert", 1000, false, false, false, false);
    } catch (...) {
        ReportError("DBU - DoSpellCheck");
    }
}

void VSSpell1_Misspelled(int& response) {
    try {
        SpellChecker& checker = VSSpell1();
        QWidget* control = checker.activeControl();
        // The text goes back before the word is selected, because the start and length come from
        // the checker and must meet its own text in the box.
        if (checker.replaced())
            SetControlText(control, checker.text());
        SelectInControl(control, checker.wordStart(), int(checker.word().size()));
        if (checker.word().size() <= 3) {
            response = 1;
            return;
        }
        // "paris" with the suggestion "Paris" is answered with 1. When no suggestion matches,
        // response keeps the value it came with.
        const QString word = checker.word().toLower();
        for (const QString& suggestion : checker.suggestions()) {
            if (suggestion.toLower() == word) {
                response = 1;
                return;
            }
        }
    } catch (...) {
        ReportError("MDIMain - VSSpell1_Misspelled");
    }
}

void VSSpell1_Complete() {
    try {
        SpellChecker& checker = VSSpell1();
        // A correction of the last misspelled word has no further Misspelled event to carry it
        // into the box, so it is written here.
        if (checker.replaced())
            SetControlText(checker.activeControl(), checker.text());
    } catch (...) {
        ReportError("MDIMain - VSSpell1_Complete");
    }
}
