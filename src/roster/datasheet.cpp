/*
 * Prints the personnel data sheet: a person block followed by the rows of the vehicle, weapon,
 * traffic and interview registers, spread over pages by a plan. The first print call makes the
 * plan from the record counts and keeps it in gPersonnelPages; each call then draws one page of
 * it. For every planned row the matching Section supplies the layout, the recordset and the
 * routines for title, frame and values, while a running y carries the position down the page. The
 * recordsets, card size and page total are shared globals, so the recordsets must be in place
 * before the first page is asked for.
 */
#include "roster/datasheet.h"
#include "core/data/errorreport.h"
#include "core/data/recordset.h"
#include "print/frmPrintPreview.h"
#include "print/pagedispatch.h"
#include "print/printprimitives.h"
#include "print/printstate.h"
#include "roster/datasheetlayout.h"
#include "roster/registercards.h"

namespace {

constexpr int kDataSheet = 30;
constexpr float kPageTop = 14;
constexpr float kTitleAbove = 4;
// The person block's height and the gap below it.
constexpr float kPersonAdvance = 84 + 8;
constexpr float kRowLeft = 30;
constexpr int kRowWidth = 150;

const QString kTag = QStringLiteral("PrintVWTI - ");

// The routines of one register's section and the recordset they read.
struct Section {
    const SheetRowLayout& (*layout)();
    void (*title)(int, int, float);
    void (*frame)(int, int, float);
    void (*record)(Recordset&, float);
    // Points to the owning pointer, not to the recordset, so the static tables below stay right
    // when a global is given a new recordset.
    std::unique_ptr<Recordset>* rs;
};

// Interview is also the answer for any block not named in the switch. PrintPlannedPage deals with
// the person block itself and does not ask for it here.
const Section& SectionOf(SheetBlock block) {
    static const Section vehicle{VehicleRow, PrintCardFrame_PersonnelVTitle, PrintCardFrame_PersonnelV,
                                 PrintCardRecord_PersonnelV, &gPrintRSVehicle};
    static const Section weapon{WeaponRow, PrintCardFrame_PersonnelWTitle, PrintCardFrame_PersonnelW,
                                PrintCardRecord_PersonnelW, &gPrintRSWeapon};
    static const Section traffic{TrafficRow, PrintCardFrame_PersonnelTTitle, PrintCardFrame_PersonnelT,
                                 PrintCardRecord_PersonnelT, &gPrintRSTraffic};
    static const Section interview{InterviewRow, PrintCardFrame_PersonnelITitle, PrintCardFrame_PersonnelI,
                                   PrintCardRecord_PersonnelI, &gPrintRSInterview};
    switch (block) {
    case SheetBlock::Vehicle:
        return vehicle;
    case SheetBlock::Weapon:
        return weapon;
    case SheetBlock::Traffic:
        return traffic;
    default:
        return interview;
    }
}

int RowsOf(const std::unique_ptr<Recordset>& rs) {
    return rs ? rs->RecordCount() : 0;
}

// Puts an empty recordset into the global itself when there is none, so the reference returned
// stays valid after the call and later callers find the same object.
Recordset& OpenOrEmpty(std::unique_ptr<Recordset>& rs) {
    if (!rs)
        rs = std::make_unique<Recordset>();
    return *rs;
}

void SetBlockSize(int width, int height) {
    gCardWidth = width;
    gCardHeight = height;
}

void PrintRowTitle(const SheetRowLayout& row, float y) {
    Guarded(kTag + "PrintCardFrame_Personnel" + row.name + "Title", [&] {
        SetBlockSize(kRowWidth, row.height);
        SetFont("Arial", 10, true);
        PrintString(row.title, kRowLeft, y, 0, false);
    });
}

// The block size must be set first, because the outer box is drawn from gCardWidth and
// gCardHeight: it runs from 30 to 30 + 150 = 180. The border is drawn at width 2, then the width
// goes back to 1 for the inner rules.
void PrintRowFrame(const SheetRowLayout& row, float y) {
    Guarded(kTag + "PrintCardFrame_Personnel" + row.name, [&] {
        SetBlockSize(kRowWidth, row.height);
        SetCardDrawWidth(2);
        PrintLine(kRowLeft, y, kRowLeft + float(gCardWidth), y + float(gCardHeight), Qt::black, "B");
        SetCardDrawWidth(1);
        PrintCardRules(row.rules, y);
        PrintCardCaptions(row.captions, y);
    });
}

// The row is read again first: a row changed at another workstation since the plan prints as it now
// is, and one deleted there is reported.
void PrintRowRecord(const SheetRowLayout& row, Recordset& rs, float y) {
    Guarded(kTag + "PrintCardRecord_Personnel" + row.name, [&] {
        // An empty recordset has no current row to read again.
        if (rs.RecordCount() > 0)
            rs.Resync();
        PrintCardValues(row.values, rs, {row.rules, row.captions, kRowLeft + kRowWidth}, y);
    });
}

// Draws the blocks of one page of the plan.
void PrintPlannedPage(const SheetPage& page, int nPage1, int nPage2) {
    float y = kPageTop;
    for (const SheetEntry& entry : page) {
        if (entry.block == SheetBlock::Person) {
            PrintCardFrame_Personnel(nPage1, nPage2);
            PrintCardRecord_Personnel(OpenOrEmpty(gPrintRS));
            y += kPersonAdvance;
            continue;
        }
        const Section& section = SectionOf(entry.block);
        const SheetRowLayout& row = section.layout();
        Recordset& rs = OpenOrEmpty(*section.rs);
        // Rows in the plan count from 1. Row 1 opens a section and brings the title, drawn 4 above
        // the frame; the gap is left out at the top of a page, where the title lands at 10. A
        // section carried over from the page before starts with a higher row, so it gets neither
        // gap nor title.
        if (entry.row == 1) {
            if (y > kPageTop)
                y += float(row.gap);
            rs.MoveFirst();
            section.title(nPage1, nPage2, y - kTitleAbove);
        } else {
            rs.Move(entry.row - 1);
        }
        section.frame(nPage1, nPage2, y);
        section.record(rs, y);
        y += float(row.height);
    }
}

} // namespace

void PrintCard_Personnel(int nPage1, int nPage2) {
    Guarded(kTag + "PrintCard_Personnel", [&] {
        gOrientation = 1;
        SetPrintGlobal(gFrameWidth, gFrameHeight);
        SetCardMeasuringFont();
        // A total of 0 means that no plan has been made yet. While it is not 0 the old plan is
        // used again, so a new set of records needs the total back at 0 first.
        if (gTotalPages == 0) {
            gTotalPages = GetPersonnelPage();
            if (gTotalPages > 1)
                frmPrintPreview::EnableNextPage();
        }
        frmPrintPreview::SetLblNumber(nPage1, gTotalPages);
        // Page numbers count from 1 and the list from 0. A number outside the plan draws nothing,
        // though the page label has already been set.
        if (nPage1 >= 1 && nPage1 <= gPersonnelPages.size())
            PrintPlannedPage(gPersonnelPages.at(nPage1 - 1), nPage1, nPage2);
    });
}

// Clears the old plan first and sets the count only once the new one is stored, so a failed plan
// cannot leave pages of an earlier person behind. The four counts must stay in the order vehicle,
// weapon, traffic, interview.
int GetPersonnelPage() {
    gPersonnelPages.clear();
    int pages = 0;
    Guarded(kTag + "GetPersonnelPage", [&] {
        gPersonnelPages = PlanPersonnelPages(
            {RowsOf(gPrintRSVehicle), RowsOf(gPrintRSWeapon), RowsOf(gPrintRSTraffic), RowsOf(gPrintRSInterview)});
        pages = int(gPersonnelPages.size());
    });
    return pages;
}

// The page numbers are unused: the block looks the same on whichever page it stands.
void PrintCardFrame_Personnel(int, int) {
    Guarded(kTag + "PrintCardFrame_Personnel", [] {
        const PersonBlockLayout& block = PersonBlock();
        SetBlockSize(block.width, block.height);
        SetCardDrawWidth(2);
        PrintLine(block.left, block.top, block.left + float(gCardWidth), block.top + float(gCardHeight), Qt::black,
                  "B");
        SetCardDrawWidth(1);
        PrintCardRules(block.rules);
        PrintCardSiteName(block.left, 16, gCardWidth);
        SetFont("Arial", 12, true);
        PrintString("PERSONNEL DATA SHEET", block.left, 20, gCardWidth, true);
        PrintCardCaptions(block.captions);
    });
}

// Unlike the register rows, the person's row is not read again before printing; it prints as the
// recordset holds it.
void PrintCardRecord_Personnel(const Recordset& rs) {
    Guarded(kTag + "PrintCardRecord_Personnel", [&] {
        const PersonBlockLayout& block = PersonBlock();
        PrintCardValues(block.values, rs, {block.rules, block.captions, block.left + float(block.width)});
    });
}

// The page numbers in this and the following wrappers are ignored; they are there to fit the
// function pointers in Section.
void PrintCardFrame_PersonnelVTitle(int, int, float y) {
    PrintRowTitle(VehicleRow(), y);
}
void PrintCardFrame_PersonnelWTitle(int, int, float y) {
    PrintRowTitle(WeaponRow(), y);
}
void PrintCardFrame_PersonnelTTitle(int, int, float y) {
    PrintRowTitle(TrafficRow(), y);
}
void PrintCardFrame_PersonnelITitle(int, int, float y) {
    PrintRowTitle(InterviewRow(), y);
}

void PrintCardFrame_PersonnelV(int, int, float y) {
    PrintRowFrame(VehicleRow(), y);
}
void PrintCardFrame_PersonnelW(int, int, float y) {
    PrintRowFrame(WeaponRow(), y);
}
void PrintCardFrame_PersonnelT(int, int, float y) {
    PrintRowFrame(TrafficRow(), y);
}
void PrintCardFrame_PersonnelI(int, int, float y) {
    PrintRowFrame(InterviewRow(), y);
}

void PrintCardRecord_PersonnelV(Recordset& rs, float y) {
    PrintRowRecord(VehicleRow(), rs, y);
}
void PrintCardRecord_PersonnelW(Recordset& rs, float y) {
    PrintRowRecord(WeaponRow(), rs, y);
}
void PrintCardRecord_PersonnelT(Recordset& rs, float y) {
    PrintRowRecord(TrafficRow(), rs, y);
}
void PrintCardRecord_PersonnelI(Recordset& rs, float y) {
    PrintRowRecord(InterviewRow(), rs, y);
}

// Ties report number 30 to the page routine. It has to run before a data sheet is printed through
// that number.
void RegisterDataSheetReport() {
    RegisterPagePrintMethod(kDataSheet, PrintCard_Personnel);
}
