#pragma once
#include <QString>
#include <QVariant>
#include <optional>

// An amount of money as a currency column stores it: whole ten-thousandths of a dollar, so that
// amounts are added and compared exactly and never pass through a binary float.
class Money {
public:
    static constexpr qint64 kPerDollar = 10000;

    constexpr Money() = default;
    static constexpr Money FromStored(qint64 tenThousandths) { return Money(tenThousandths); }
    // A stored value of a currency column; none for Null.
    static std::optional<Money> FromStored(const QVariant& stored);
    // A typed amount: an optional "$", whole dollars (with or without "," between thousands), an
    // optional "." and cents; digits beyond the fourth decimal round half to even. None for any
    // other text, an empty one included.
    static std::optional<Money> Parse(const QString& text);

    qint64 Stored() const { return m_value; }
    // The amount as a cell shows it: "$4,506.40", at least two decimals and every one stored.
    QString CurrencyText() const;
    // The amount in whole dollars, "$#,##0": "$4,507" (half a dollar rounds to even).
    QString WholeDollars() const;
    // The exact decimal text, no trailing zeros: "4506.4", "1", "-0.0001".
    QString DecimalText() const;

    Money operator+(Money other) const { return Money(m_value + other.m_value); }
    Money& operator+=(Money other) {
        m_value += other.m_value;
        return *this;
    }
    bool operator==(const Money&) const = default;

private:
    constexpr explicit Money(qint64 value) : m_value(value) {}
    qint64 m_value = 0;
};
