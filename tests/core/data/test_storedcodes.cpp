/*
 * Pins the codes and texts under which form choices, incident numbers, ages and written texts are
 * stored. The tests call free functions with fixed input, mostly from tables of cases, so they
 * need no database or fixture. An incident number takes two calls: a prefix is built from the date
 * and the UIC, then joined to the serial that follows the highest number given.
 */
#include "core/data/storedcodes.h"

#include <gtest/gtest.h>

namespace {

TEST(StoredCodes, SingleChoiceGroupsStoreThePositionOfTheCheckedBox) {
    // Positions count from 1, so the seventh box gives 7. With no box checked, the second argument
    // chooses between 0 (false) and Null (true).
    EXPECT_EQ(CheckedBoxValue({false, false, false, false, false, false}, false), QVariant(0));
    EXPECT_TRUE(CheckedBoxValue({false, false, false, false, false, false}, true).isNull());
    EXPECT_EQ(CheckedBoxValue({false, false, false, false, false, true}, false), QVariant(kBranchOther));
    EXPECT_EQ(CheckedBoxValue({false, false, false, false, false, false, true}, true), QVariant(7));
    EXPECT_EQ(kStatusCaptions.value(6), "Civilian (no gov.aff)");
    EXPECT_EQ(kStatusCaptions.value(5), "Civilian Emp.");
    // The caption list counts from 0 and the stored code from 1, hence the minus 1.
    EXPECT_EQ(kVehicleStyleCaptions.value(kVehicleStyleOther - 1), "Other");

    const std::pair<int, const char*> branches[] = {{0, ""},     {1, "USA"},  {2, "USN"}, {3, "USAF"},
                                                    {4, "USMC"}, {5, "USCG"}, {6, ""}};
    for (const auto& [code, text] : branches)
        EXPECT_EQ(BranchAbbreviation(code), text) << code;
}

TEST(StoredCodes, IncidentNumbers) {
    struct Case {
        QDate date;
        QString uic;
        QString highest;
        QString next;
    };
    // A number is two digits of the year, the UIC filled with zeros to five characters and a
    // serial of five digits: 27 + 00012 + 00001. In the last two rows the serial 0012A counts as
    // 12 and gives 13, while A0012 starts with no digit and gives 1.
    const Case cases[] = {
        {QDate(2027, 1, 2), "12", "", "270001200001"},             // first report of a new year
        {QDate(2027, 1, 2), "12", "260001200417", "270001200001"}, // last year's numbers do not count
        {QDate(2027, 5, 2), "12", "270001200417", "270001200418"},
        {QDate(2027, 5, 2), "N4567", "27N456700099", "27N456700100"}, // a UIC of five characters, any case
        {QDate(2027, 5, 2), "n4567", "27N456700099", "27n456700100"},
        {QDate(2003, 5, 2), "12345", "", "031234500001"},
        // A serial that is not all digits counts by the digits it starts with.
        {QDate(2027, 5, 2), "12", "27000120012A", "270001200013"},
        {QDate(2027, 5, 2), "12", "2700012A0012", "270001200001"},
    };
    for (const Case& c : cases) {
        const QString next = NextIncidentNumber(IncidentNumberPrefix(c.date, c.uic), c.highest);
        EXPECT_EQ(next, c.next) << c.highest.toStdString();
        EXPECT_EQ(next.size(), kIncidentNumberLength);
    }
    // The last serial used, no number is left: never one of 13 characters, nor one cut back to 12.
    EXPECT_EQ(NextIncidentNumber("2700012", "270001299999"), "");
}

TEST(StoredCodes, MultiChoiceTexts) {
    struct Case {
        QList<int> checked;
        QVariant stored;
    };
    const Case cases[] = {
        {{}, QVariant()}, {{1, 3, 8}, "080301"}, // weather Clear, Rain and Other
        {{1, 3}, "0301"}, {{12}, "12"},          {{2, 17, 5, 10, 1}, "1710050201"},
    };
    // Codes are stored as two digits each from the highest down, so 2, 17, 5, 10, 1 becomes
    // 1710050201. Both lists are sorted before comparing because the order of the decoded codes is
    // not checked.
    for (const Case& c : cases) {
        EXPECT_EQ(EncodeMultiChoice(c.checked), c.stored);
        QList<int> read = DecodeMultiChoice(c.stored.toString());
        std::sort(read.begin(), read.end());
        QList<int> expected = c.checked;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(read, expected) << c.stored.toString().toStdString();
    }
    EXPECT_EQ(DecodeMultiChoice("0103"), (QList<int>{1, 3})); // any order
    EXPECT_EQ(kWeatherBoxes.value(7), "Other");

    // Stays 0 if the group is not in the list, so a missing group fails the check just as a wrong
    // limit does.
    int atMost = 0;
    for (const MultiChoiceGroup& g : MultiChoiceGroups()) {
        if (g.table == "tblPeopleOffense" && g.column == "Injury")
            atMost = g.atMost;
    }
    EXPECT_EQ(atMost, 5);
}

TEST(StoredCodes, AgeCodes) {
    // A fixed day keeps the ages independent of the clock. A birthday one day ahead still gives
    // 39, and 120 years is capped at 99.
    const QDate today(2026, 12, 17);
    EXPECT_EQ(AgeFromBirthDate(today.addYears(-40).addDays(-1), today), "40");
    EXPECT_EQ(AgeFromBirthDate(today.addYears(-40).addDays(1), today), "39");
    EXPECT_EQ(AgeFromBirthDate(today.addYears(-99).addDays(-1), today), "99");
    EXPECT_EQ(AgeFromBirthDate(today.addYears(-120), today), "99");

    const std::pair<const char*, bool> age1[] = {{"", true},   {"  ", true}, {"1", true},  {"98", true},
                                                 {"00", true}, {"99", true}, {"NN", true}, {"NB", true},
                                                 {"BB", true}, {"0", false}, {"XX", false}};
    for (const auto& [text, valid] : age1)
        EXPECT_EQ(IsValidAge1(text), valid) << text;
    const std::pair<const char*, bool> age2[] = {{"", true}, {"2", true}, {"99", true}, {"1", false}, {"NB", false}};
    for (const auto& [text, valid] : age2)
        EXPECT_EQ(IsValidAge2(text), valid) << text;

    // The exported age is two characters wide: an empty age becomes two blanks and 5 becomes 05.
    EXPECT_EQ(ExportAge("NB") + ExportAge(""), "NB  ");
    EXPECT_EQ(ExportAge("5"), "05");
    EXPECT_EQ(ExportAge("40"), "40");
}

TEST(StoredCodes, ContentFlags) {
    EXPECT_FALSE(HasContent(""));
    EXPECT_TRUE(ContentValue("").isNull());
    EXPECT_EQ(ContentValue("I saw it."), QVariant("I saw it."));
}

} // namespace
