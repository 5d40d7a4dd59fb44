/*
 * Spreads the data sheet's blocks over pages by adding up estimated heights in millimetres.
 */
#include "roster/personnelpageplan.h"

namespace {

constexpr int kPersonBottom = 106;
constexpr int kPageBottom = 232;
constexpr int kNewPageHeight = 22;

struct PlannedSection {
    SheetBlock block;
    int RegisterCounts::*count;
    int gap, rowHeight;
};

// The table's order is the printing order; each count is reached through a member pointer.
constexpr PlannedSection kSections[] = {{SheetBlock::Vehicle, &RegisterCounts::vehicles, 4, 18},
                                        {SheetBlock::Weapon, &RegisterCounts::weapons, 8, 18},
                                        {SheetBlock::Traffic, &RegisterCounts::citations, 4, 38},
                                        {SheetBlock::Interview, &RegisterCounts::interviews, 8, 43}};

} // namespace

PersonnelPagePlan PlanPersonnelPages(const RegisterCounts& counts) {
    PersonnelPagePlan plan{{{SheetBlock::Person, 1}}};
    int y = kPersonBottom;
    for (const PlannedSection& section : kSections) {
        const int rows = counts.*section.count;
        if (rows <= 0)
            continue;
        // The gap is added once per register with rows; an empty register adds nothing.
        y += section.gap;
        for (int row = 1; row <= rows; ++row) {
            y += section.rowHeight;
            // Seven vehicles: 106 + 4 = 110, then 128, 146, 164, 182, 200 and 218; the seventh
            // would end at 236, so it opens page 2 at 22.
            if (y > kPageBottom) {
                plan.append(SheetPage{});
                y = kNewPageHeight;
            }
            plan.last().append({section.block, row});
        }
    }
    return plan;
}
