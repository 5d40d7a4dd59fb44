#pragma once

class QWidget;

// The question that Esc and Cancel ask of a window in which something was typed, before they drop
// it: "Discard the change?" titled "Warning", Yes and No. True when the user answers Yes.
bool DiscardConfirmed(QWidget* parent, int helpId);
