#pragma once
#include <QString>

class QAbstractButton;
class QLineEdit;
class QWidget;

// Keyboard behaviours of input boxes that the dialogs and windows turn on per box.

// The whole text is selected whenever the box gets the focus.
void SelectAllOnFocus(QLineEdit* box);
// Enter moves the focus on as Tab does; the Enter key itself types nothing.
void EnterMovesOn(QWidget* box);
// Enter presses the button, as a click on it does; the Enter key itself types nothing.
void EnterPresses(QWidget* box, QAbstractButton* button);
// Every letter that comes into the box is turned into a capital (the box's BoxRule).
void TypeUpperCase(QLineEdit* box);
// The box takes at most maxLength characters; a digits-only box takes digits and the characters
// of allowed (the box's BoxRule).
void FilterKeys(QLineEdit* box, int maxLength, bool digitsOnly, const QString& allowed = QString());
// The box is at least as wide as that text needs, however little room its layout has.
void KeepWidthFor(QLineEdit* box, const QString& text);

// Masked boxes: a date box has the input mask gDateMask, a time box four digits (hhmm) or, as a
// long time box, six (hhmmss); they show "_" for places not typed, and the empty date box reads
// as gDateEmpty. Each box is at least as wide as its mask filled with digits.
void SetDateMask(QLineEdit* box);
void SetTimeMask(QLineEdit* box);
void SetLongTimeMask(QLineEdit* box);
// The box's text with its prompt characters, as a masked box reads.
QString MaskedText(const QLineEdit* box);
// The check of a date box: empty or a date; a date is written back in gDateFormat and an empty
// box gets the empty mask. A text that is no date gets the "Date Error" message.
bool CheckDateBox(QLineEdit* box);
// The check of a four-digit time box: the completed hhmm or the empty mask; a text that is no
// time gets the "Time Error" message.
bool CheckTimeBox(QLineEdit* box);
// The check of a long time box: the completed hhmmss or the empty mask; a text that is no time gets
// the "Time Error" message.
bool CheckLongTimeBox(QLineEdit* box);
