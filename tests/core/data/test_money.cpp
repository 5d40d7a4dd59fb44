/*
 * Pins down an amount held as a whole number of ten-thousandths: typed text is parsed into it,
 * three text forms are made from it, and sums stay exact. Ties in rounding go to the even
 * neighbour, both in parsing and in whole dollars.
 */
#include "core/data/money.h"

#include <gtest/gtest.h>

namespace {

TEST(Money, ReadsTypedAmountsIntoTenThousandths) {
    // 0.00005 is half a unit and goes to the even 0, 0.00015 is one and a half and goes to 2, and
    // 0.000051 is just over half and goes to 1.
    const std::pair<const char*, qint64> read[] = {
        {"$1234.5", 12345000}, {"$12.5", 125000}, {"4506.40", 45064000}, {"0.30", 3000},
        {"1", 10000},          {".5", 5000},      {"7.", 70000},         {"$4,506.40", 45064000},
        {"0.00005", 0},        {"0.00015", 2},    {"0.000051", 1},       {"100000", 1000000000},
    };
    for (const auto& [text, stored] : read) {
        const auto money = Money::Parse(text);
        ASSERT_TRUE(money.has_value()) << text;
        EXPECT_EQ(money->Stored(), stored) << text;
    }
    // A comma must stand before three digits, and a minus is refused here although FromStored
    // takes negative amounts.
    for (const char* text : {"1.2.3", "", "$", ".", "12a", "-5", "1,23", "$$1", "1 000"})
        EXPECT_FALSE(Money::Parse(text).has_value()) << text;
}

TEST(Money, ShowsCurrencyWholeDollarsAndExactDecimals) {
    struct Case {
        qint64 stored;
        const char* currency;
        const char* whole;
        const char* decimal;
    };
    // Whole dollars tie to even: 0.50 gives $0, 1.50 gives $2, -2.50 gives -$2. Currency text has
    // at least two decimals and up to four.
    const Case cases[] = {
        {45064000, "$4,506.40", "$4,506", "4506.4"},
        {45067000, "$4,506.70", "$4,507", "4506.7"},
        {5000, "$0.50", "$0", "0.5"},
        {15000, "$1.50", "$2", "1.5"},
        {1, "$0.0001", "$0", "0.0001"},
        {0, "$0.00", "$0", "0"},
        {12345678900000, "$1,234,567,890.00", "$1,234,567,890", "1234567890"},
        {-25000, "-$2.50", "-$2", "-2.5"},
    };
    for (const Case& c : cases) {
        const Money money = Money::FromStored(c.stored);
        EXPECT_EQ(money.CurrencyText(), c.currency) << c.stored;
        EXPECT_EQ(money.WholeDollars(), c.whole) << c.stored;
        EXPECT_EQ(money.DecimalText(), c.decimal) << c.stored;
    }
}

TEST(Money, AddsExactlyAndReadsStoredValues) {
    // In binary floating point 0.1 + 0.2 is not 0.3.
    Money sum;
    for (const char* text : {"0.1", "0.2", "4506.40", "0.30"})
        sum += *Money::Parse(text);
    // 1000 + 2000 + 45064000 + 3000 = 45070000 ten-thousandths.
    EXPECT_EQ(sum.DecimalText(), "4507");
    EXPECT_EQ(sum.WholeDollars(), "$4,507");
    EXPECT_FALSE(Money::FromStored(QVariant()).has_value());
    EXPECT_EQ(Money::FromStored(QVariant(qlonglong(3000)))->DecimalText(), "0.3");
}

} // namespace
