#pragma once

// Answers the next "Discard the change?" question that Esc or Cancel asks in a window in which
// something was typed: Yes drops what was typed, No goes on editing.
void AnswerDiscard(bool discard = true);
