/*
 * Turns typed text and column values into amounts counted in ten-thousandths of a dollar, and
 * amounts back into text. The calculations use integers; for display, the magnitude is split into
 * dollars and a fraction and the sign is put in front separately. Surplus typed decimals and the
 * whole-dollar display both round half to even.
 */
#include "core/data/money.h"

#include <QRegularExpression>
#include <cstdlib>

namespace {

// n / d rounded half to even, for d > 0.
qint64 DivideHalfEven(qint64 n, qint64 d) {
    // C++ division truncates toward zero, so a negative remainder is moved into 0..d-1 and q is
    // lowered to the floor. For -15000 / 10000 this gives q = -2, r = 5000: a tie on an even q, so
    // the result stays -2.
    qint64 q = n / d;
    qint64 r = n % d;
    if (r < 0) {
        r += d;
        --q;
    }
    if (2 * r > d || (2 * r == d && q % 2 != 0))
        ++q;
    return q;
}

// Needs a value of 0 or more, since a minus sign would be counted as a digit.
QString Grouped(qint64 whole) {
    QString digits = QString::number(whole);
    for (int at = int(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(at, ',');
    return digits;
}

QString Sign(qint64 value) {
    return value < 0 ? QStringLiteral("-") : QString();
}

} // namespace

std::optional<Money> Money::FromStored(const QVariant& stored) {
    if (stored.isNull() || !stored.isValid())
        return std::nullopt;
    bool ok = false;
    const qint64 value = stored.toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return Money(value);
}

std::optional<Money> Money::Parse(const QString& text) {
    static const QRegularExpression form(R"(^\$?(\d{1,3}(?:,\d{3})+|\d*)(?:\.(\d*))?$)");
    const auto m = form.match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    QString whole = m.captured(1);
    whole.remove(',');
    const QString decimals = m.captured(2);
    if (whole.isEmpty() && decimals.isEmpty())
        return std::nullopt;
    // Longer than any amount a currency column holds.
    if (whole.size() > 14 || decimals.size() > 18)
        return std::nullopt;
    // At most 14 digits reach this product, which keeps it below 10^18 and inside qint64.
    qint64 value = whole.isEmpty() ? 0 : whole.toLongLong() * kPerDollar;
    // Padding gives the digits their place value: "5" becomes 5000, half a dollar.
    const QString four = decimals.left(4).leftJustified(4, '0');
    value += four.toLongLong();
    if (decimals.size() > 4) {
        // The digits past the fourth decide the rounding: above half up, half to even.
        const QString rest = decimals.mid(4);
        // A rest of "5" is a tie, while "51" is above half and rounds up whatever the fourth
        // decimal is.
        const bool aboveHalf =
            rest.at(0) > '5' || (rest.at(0) == '5' && rest.mid(1).contains(QRegularExpression("[1-9]")));
        const bool half = rest.at(0) == '5' && !aboveHalf;
        if (aboveHalf || (half && value % 2 != 0))
            ++value;
    }
    return Money(value);
}

QString Money::CurrencyText() const {
    const qint64 magnitude = std::llabs(m_value);
    QString fraction = QString::number(magnitude % kPerDollar).rightJustified(4, '0');
    while (fraction.size() > 2 && fraction.endsWith('0'))
        fraction.chop(1);
    return Sign(m_value) + '$' + Grouped(magnitude / kPerDollar) + '.' + fraction;
}

QString Money::WholeDollars() const {
    const qint64 dollars = DivideHalfEven(m_value, kPerDollar);
    // The sign comes from the rounded figure, so -0.50 shows as "$0" and not "-$0".
    return Sign(dollars) + '$' + Grouped(std::llabs(dollars));
}

QString Money::DecimalText() const {
    const qint64 magnitude = std::llabs(m_value);
    QString fraction = QString::number(magnitude % kPerDollar).rightJustified(4, '0');
    while (fraction.endsWith('0'))
        fraction.chop(1);
    QString text = Sign(m_value) + QString::number(magnitude / kPerDollar);
    if (!fraction.isEmpty())
        text += '.' + fraction;
    return text;
}
