#pragma once
#include <QList>

// The page plan of the personnel data sheet: which blocks each page holds, in order. Page 1 begins
// with the person block; the rows of the vehicles, weapons, citations and interviews follow in
// that order, each row addressed by its position in its register's recordset (1 = first).
enum class SheetBlock { Person, Vehicle, Weapon, Traffic, Interview };

struct SheetEntry {
    SheetBlock block;
    int row;
    bool operator==(const SheetEntry&) const = default;
};

using SheetPage = QList<SheetEntry>;
// Page n of the sheet at index n - 1.
using PersonnelPagePlan = QList<SheetPage>;

struct RegisterCounts {
    int vehicles = 0, weapons = 0, citations = 0, interviews = 0;
};

// Plans the pages by estimated heights (which the drawing does not use): the person block ends at
// 106 mm; a register with rows adds its gap (vehicles 4, weapons 8, citations 4, interviews 8) and
// then its row height per row (18, 18, 38, 43); a row whose bottom passes 232 mm goes to a new page,
// whose running height restarts at 22 mm. Any number of rows and pages.
PersonnelPagePlan PlanPersonnelPages(const RegisterCounts& counts);
