#pragma once
#include <QString>
#include <functional>

class QLineEdit;

// What a number box or a year-and-month box (and a grid cell of either) can hold. A refusal is
// the message that names the box; "" when the text fits, as an empty text always does.

// The largest number that an Integer column holds.
inline constexpr qint64 kMaxInteger = 32767;

QString NumberRefusal(const QString& name, const QString& text, qint64 maximum);
// A year and month typed as yymm, the expiry of a decal.
QString YearMonthRefusal(const QString& name, const QString& text);

// The box takes digits only, at most maxLength of them. On leaving it, and before its window
// accepts, a number above maximum is refused with its message ("Data Error") and the focus stays in
// the box, so that nothing of it is stored.
void NumberBox(QLineEdit* box, const QString& name, int maxLength, qint64 maximum, int helpId);
// The box takes four digits; on leaving it a text that is no yymm is refused so.
void YearMonthBox(QLineEdit* box, const QString& name, int helpId);
