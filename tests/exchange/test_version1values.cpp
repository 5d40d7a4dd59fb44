/*
 * Checks how a single imported value is turned into what a column stores, given the kind of the
 * source and the definition of the target. One table of cases lists the conversions that succeed,
 * the other those that must end in an error number.
 */
#include "support/errorof.h"

#include "exchange/version1values.h"

#include <QDateTime>
#include <gtest/gtest.h>

namespace {

using K = ImportKind;

// The name is the same throughout because the cases differ only by type and size; the size is
// given for text columns alone.
ColumnDefinition Column(int16_t type, int16_t size = 0) {
    return {"C", type, size};
}

TEST(Version1Value, TakesEachValueAsItsColumnStoresIt) {
    const QDateTime birthday(QDate(1974, 9, 21), QTime(0, 0));
    // True is stored as 1 in a Yes/No column but as -1 in a number. Currency is held in
    // ten-thousandths: 3 becomes 30000, and the amount 35000 reads as 3.5 in text. A date at
    // midnight loses its time, except on 1899-12-30, the day that marks a pure time, where
    // 00:00:00 must stay. Text that is no date gives Null and not an error.
    const struct {
        const char* name;
        QVariant value;
        ImportKind kind;
        ColumnDefinition column;
        QVariant stored;
    } cases[] = {
        {"empty text is Null", QString(""), K::Text, Column(adVarWChar, 10), QVariant()},
        {"Null is Null", QVariant(), K::Number, Column(adInteger), QVariant()},
        {"an empty Yes/No is No", QVariant(), K::YesNo, Column(adBoolean), 0},
        {"False is written", false, K::YesNo, Column(adBoolean), 0},
        {"True", true, K::YesNo, Column(adBoolean), 1},
        {"True into a number", true, K::YesNo, Column(adSmallInt), -1LL},
        {"a whole number", 333333333LL, K::Number, Column(adInteger), 333333333LL},
        {"a fraction rounds half to even", 2.5, K::Number, Column(adSmallInt), 2LL},
        {"a decimal's text", QString("-12.5"), K::Number, Column(adDouble), -12.5},
        {"an amount", 35000LL, K::Currency, Column(adCurrency), 35000LL},
        {"a whole number into currency", 3LL, K::Number, Column(adCurrency), 30000LL},
        {"a double into currency", 444.555, K::Number, Column(adCurrency), 4445550LL},
        {"an amount into text", 35000LL, K::Currency, Column(adVarWChar, 10), QString("3.5")},
        {"a date at midnight", birthday, K::Date, Column(adDate), QString("1974-09-21")},
        {"a date and time", QDateTime(QDate(1993, 4, 15), QTime(9, 30, 15)), K::Date, Column(adDate),
         QString("1993-04-15 09:30:15")},
        {"a time of day", QDateTime(QDate(1899, 12, 30), QTime(23, 59)), K::Date, Column(adDate),
         QString("1899-12-30 23:59:00")},
        {"midnight as a time", QDateTime(QDate(1899, 12, 30), QTime(0, 0)), K::Date, Column(adDate),
         QString("1899-12-30 00:00:00")},
        {"text that is no date", QString("soon"), K::Text, Column(adDate), QVariant()},
        {"a text's blanks stay", QString(" a "), K::Text, Column(adVarWChar, 10), QString(" a ")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Version1Value(c.value, c.kind, c.column), c.stored) << c.name;
}

TEST(Version1Value, RefusesWhatTheColumnCannotHold) {
    // Values out of range give 6, and text that can't be read as the column's type gives 3421. An
    // amount is measured after scaling: 400000000 stands for 40000, which is above 32767.
    const struct {
        const char* name;
        QVariant value;
        ImportKind kind;
        ColumnDefinition column;
        int error;
    } cases[] = {
        {"above an integer", 40000LL, K::Number, Column(adSmallInt), 6},
        {"below an integer", -32769LL, K::Number, Column(adSmallInt), 6},
        {"above a long", 2147483648LL, K::Number, Column(adInteger), 6},
        {"an amount beyond an integer", 400000000LL, K::Currency, Column(adSmallInt), 6},
        {"text into a number", QString("abc"), K::Text, Column(adInteger), 3421},
        {"text into a Yes/No", QString("maybe"), K::Text, Column(adBoolean), 3421},
        {"text into currency", QString("ten"), K::Text, Column(adCurrency), 3421},
    };
    // The call is wrapped in a lambda so that ErrorOf can run it and return the number of the
    // error it raises.
    for (const auto& c : cases)
        EXPECT_EQ(ErrorOf([&] { Version1Value(c.value, c.kind, c.column); }), c.error) << c.name;
}

} // namespace
