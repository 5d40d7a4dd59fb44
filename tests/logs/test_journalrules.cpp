/*
 * Checks the desk journal's text rules as plain functions, without a window or a database.
 */
#include "logs/journalrules.h"

#include <gtest/gtest.h>

namespace {

TEST(JournalRules, TheShortIncidentNumberIsTheSerialOfATwelveOrSeventeenCharacterNumber) {
    // Only the lengths 12 and 17 yield a serial; 13 characters give nothing.
    const std::pair<const char*, const char*> cases[] = {
        {"241234500042", "00042"}, {"123456789ABCDEFGH", "ABCD"}, {"2412345000421", ""}, {"24123", ""}, {"", ""}};
    for (const auto& [sqn, shown] : cases)
        EXPECT_EQ(ShortIncidentNumber(sqn), shown) << sqn;
}

TEST(JournalRules, TheProposedBCNFollowsTheLastNumberInEightCharacters) {
    // A leading X is passed over, "12AB" is read up to the A as 12, and a blank between digits
    // does not end the number. After 9999999 the count returns to 1, since another digit would
    // exceed eight characters.
    const std::pair<const char*, const char*> cases[] = {
        {" 0000041", " 0000042"}, {"", " 0000001"},         {"A", " 0000001"},       {"AB", " 0000001"},
        {" 0000099", " 0000100"}, {"X1234567", " 1234568"}, {" 12AB", " 0000013"},   {" 9999998", " 9999999"},
        {" 9999999", " 0000001"}, {"00041", " 0000042"},    {" 0000 41", " 0000042"}};
    for (const auto& [last, proposed] : cases) {
        const QString next = ProposedBCN(last);
        EXPECT_EQ(next, proposed) << last;
        EXPECT_LE(next.size(), 8);
    }
}

TEST(JournalRules, StatusCodesMakeABoundConditionOnTheFirstLetter) {
    EXPECT_EQ(StatusCondition(""), SqlCondition{});
    const SqlCondition codes = StatusCondition("a'b");
    // The typed codes travel whole as one bound value, so an apostrophe cannot end a literal in
    // the SQL.
    EXPECT_EQ(codes.binds, QVariantList{"a'b"});
    EXPECT_FALSE(codes.sql.contains("a'b"));
}

} // namespace
