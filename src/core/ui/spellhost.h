#pragma once

class QWidget;
class SpellChecker;

// The program's one spell checker, with the host's event handlers connected: corrections go back into
// the checked box, the word in question is selected there, and short words and words that differ
// from a suggestion only in letter case are accepted without asking.
SpellChecker& VSSpell1();

// Checks one text box of a dialog in place and then says "Spell check finished."; an empty box is
// left alone.
void DoSpellCheck(QWidget* textBox);

// The checker's events.
void VSSpell1_Misspelled(int& response);
void VSSpell1_Complete();
