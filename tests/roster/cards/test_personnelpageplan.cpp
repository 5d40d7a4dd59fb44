/*
 * Compares the page plans that PlanPersonnelPages returns with expected ones, entry by entry.
 * Expected pages are built from kPerson and runs of rows made by Rows, so a row that is lost,
 * repeated or out of order fails the comparison. The first test takes short registers around the
 * points where a page fills up, and the second takes long ones.
 */
#include "roster/personnelpageplan.h"

#include <gtest/gtest.h>

namespace {

// Both ends count, so Rows(B::Vehicle, 7, 18) gives twelve entries; a last below first gives an
// empty page.
SheetPage Rows(SheetBlock block, int first, int last) {
    SheetPage rows;
    for (int row = first; row <= last; ++row)
        rows.append({block, row});
    return rows;
}

const SheetEntry kPerson{SheetBlock::Person, 1};

TEST(PersonnelPagePlan, PutsEachRowOnThePageItsPlannedHeightAllows) {
    using B = SheetBlock;
    const struct {
        const char* name;
        RegisterCounts counts;
        PersonnelPagePlan pages;
    } cases[] = {
        {"no register rows", {}, {{kPerson}}},
        {"three vehicles, two weapons, one citation",
         {3, 2, 1, 0},
         {SheetPage{kPerson} + Rows(B::Vehicle, 1, 3) + Rows(B::Weapon, 1, 2), Rows(B::Traffic, 1, 1)}},
        {"nineteen vehicles",
         {19, 0, 0, 0},
         {SheetPage{kPerson} + Rows(B::Vehicle, 1, 6), Rows(B::Vehicle, 7, 18), Rows(B::Vehicle, 19, 19)}},
        {"seven weapons alone", {0, 7, 0, 0}, {SheetPage{kPerson} + Rows(B::Weapon, 1, 6), Rows(B::Weapon, 7, 7)}},
        {"citations alone", {0, 0, 7, 0}, {SheetPage{kPerson} + Rows(B::Traffic, 1, 3), Rows(B::Traffic, 4, 7)}},
        {"interviews alone",
         {0, 0, 0, 8},
         {SheetPage{kPerson} + Rows(B::Interview, 1, 2), Rows(B::Interview, 3, 7), Rows(B::Interview, 8, 8)}},
        {"four citations then two interviews on one page",
         {0, 0, 7, 2},
         {SheetPage{kPerson} + Rows(B::Traffic, 1, 3), Rows(B::Traffic, 4, 7) + Rows(B::Interview, 1, 2)}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlanPersonnelPages(c.counts), c.pages) << c.name;
}

// Row numbers past 99 and plans past 150 pages keep every row, once and in order.
TEST(PersonnelPagePlan, KeepsEveryRowOfLongRegisters) {
    using B = SheetBlock;
    // The first page takes vehicles 1 to 6 and each later one twelve, so plan[8] starts at 7 + 7 *
    // 12 = 91. Its ten vehicles leave room for two weapons, and weapons 3 to 5 go on the tenth
    // page.
    PersonnelPagePlan plan = PlanPersonnelPages({100, 5, 0, 0});
    ASSERT_EQ(plan.size(), 10);
    EXPECT_EQ(plan[8], Rows(B::Vehicle, 91, 100) + Rows(B::Weapon, 1, 2));
    SheetPage all;
    for (const SheetPage& page : plan)
        all += page;
    EXPECT_EQ(all, SheetPage{kPerson} + Rows(B::Vehicle, 1, 100) + Rows(B::Weapon, 1, 5));

    // Two interviews fit under the person and five on each later page: the other 798 need 160
    // pages, the last holding three.
    plan = PlanPersonnelPages({0, 0, 0, 800});
    EXPECT_EQ(plan.size(), 1 + 160);
    EXPECT_EQ(plan.last(), Rows(B::Interview, 798, 800));
}

} // namespace
