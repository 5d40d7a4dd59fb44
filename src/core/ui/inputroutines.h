#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class QCheckBox;
class QComboBox;
class QPushButton;
class Recordset;

// Checks of keyboard input shared by the entry dialogs: key filters, time and date texts of
// masked boxes, multi-choice limits and memo line breaks.

// True when the text is not in the list (compared without regard to case).
bool NotExist(const QStringList& list, const QString& text);

// The character filter of text boxes and grid cells (their BoxRule): the character code, or 0 to
// drop it. At the maximum length every character is dropped; a digits-only field takes digits and
// the characters of allowed.
int ICR_CheckGrd(int length, int maxLength, int keyAscii, bool digitsOnly, const QString& allowed);

// The text without leading and trailing line breaks, CR LF, bare LF or bare CR alike (and the blanks
// around them).
QString TrimHardReturn(const QString& text);

// The text of a masked box without blanks and "_"; "" for an empty date or time mask.
QString ICR_Trim(const QString& text);

// Checks and completes a time typed as up to six digits (hhmmss): "______" for none, "999999" after
// the "Time Error" message.
QString IsTime(const QString& digits);

// Checks and completes a time typed as up to four digits (hhmm): "____" for none, "9999" after
// the "Time Error" message.
QString ICR_IsTime(const QString& text);

// True for an empty text or a date; otherwise beeps, shows the "Date Error" message and is false.
bool ICR_DateCheckLong(const QString& text);

// Unticks the box just ticked when more than maximum boxes of the group (indexes 0 to last) are
// ticked. Missing members of the group are null.
void OnlyThree(const QList<QCheckBox*>& boxes, int index, int last, int maximum);

// The UIC of the first row of a recordset over COMMAND whose DUTYSTN is the duty station ("" for
// a Null UIC); no value when there is no such row or the look-up failed (reported with errorTag).
// The recordset's current row moves.
std::optional<QString> GetUIC(Recordset& rs, const QString& dutyStation,
                              const QString& errorTag = QStringLiteral("ModICR - GetUIC"));

// Esc in the combo (and in its edit box, where it has one) while its list is closed presses the
// dialog's Cancel, which the combo's box would otherwise take.
void EscPressesCancel(QComboBox* combo, QPushButton* cancel);
