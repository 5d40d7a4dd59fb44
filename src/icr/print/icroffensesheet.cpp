/*
 * Prints the offense addendum sheet, and holds the offense table frame that page 1 of the report
 * draws as well. PrintFramePageO draws the empty form, stacking the title, the notice and sections
 * 2 to 4 at fixed offsets below nFrameTop; PrintRecordO then has the data to place in those
 * blocks. The two agree only because both take their origins from kSection2 and kSection3 and
 * derive the first offense number from the sheet's number with FirstOffenseOnSheet. Font and
 * italic are state that carries over from one print call to the next, so the order of the calls
 * matters.
 */
#include "core/data/errorreport.h"
#include "core/data/recordset.h"
#include "icr/print/ICRPrint.h"
#include "icr/print/icrform.h"
#include "icr/print/icroffenseblocks.h"
#include "print/PrintTarget.h"
#include "print/printprimitives.h"
#include "print/printstate.h"

namespace {

// Origins of the blocks below the frame top, and of the table's first row in its block.
constexpr float kSection2 = 66, kSection3 = 219, kSection4 = 282;
// PrintRecordO adds this to the block's origin to find the first data row, and page 1 repeats the
// value 53.625 in its own call, so the two must change together.
constexpr float kFirstRow = 53.625f;

constexpr float kRules[] = {24.375f, 35.75f, 53.625f};
constexpr float kColumnLines[] = {11.59375f, 41.40625f, 165.625f, 284.875f};
constexpr float kTableTop = 35.75f, kRowPitch = 13, kBasisBar = 8.125f;

// The function Caption further down hides this type's name, so code after it has to write struct
// Caption.
struct Caption {
    const char* text;
    float x, y;
    int centredIn; // 0: left at x
};

constexpr Caption kColumnCaptions[] = {
    {"NO.", 0, 42.75f, 12},
    {"STATUTORY", 11.59375f, 37.75f, 30},
    {"BASIS", 11.59375f, 42.75f, 30},
    {"OFFENSE DESCRIPTION", 41.40625f, 42.75f, 124},
    {"LOCATION/ADDRESS", 165.625f, 42.75f, 119},
    {"ON BOARD", 284.875f, 36.75f, 33},
    {"MILITARY", 284.875f, 40.75f, 33},
    {"INSTALLATION", 284.875f, 44.75f, 33},
};

// Measured from the block's left edge to meet the gaps between the parentheses of the legend in
// OffenseTableFrame. They depend on that text's wording, spacing and size, so a change there means
// new positions here.
constexpr float kBasisCodeX[] = {66.25f, 90.7625f, 117.096875f, 139.621875f, 163.6375f};
constexpr const char* kBasisCodes[] = {" U ", " F ", " S ", " L ", " X "};

void Caption(const struct Caption& c, float X, float Y) {
    PrintString(c.text, X + c.x, Y + c.y, c.centredIn ? c.centredIn : 88, c.centredIn != 0);
}

} // namespace

void OffenseTableFrame(float X, float Y, int first, int count, const QColor& headColor) {
    // Seven rows end at 53.625 + 7 * 13 = 144.625 and the bar under them at 152.75. From kSection2
    // that is 218.75, just above kSection3 at 219, so an eighth row would run into the location
    // boxes.
    const float tableBottom = kFirstRow + kRowPitch * count;
    for (float y : kRules)
        Rule(X, Y + y, X + 318, Y + y);
    for (int k = 1; k <= count; ++k)
        Rule(X, Y + kFirstRow + kRowPitch * k, X + 318, Y + kFirstRow + kRowPitch * k);
    for (float x : kColumnLines)
        Rule(X + x, Y + kTableTop, X + x, Y + tableBottom);
    OffenseStatusFrame(X, Y, first, count);
    // The bar is filled before the basis codes are printed, so that the text lies on top of the
    // shading.
    ShadedBox(X, Y + tableBottom, X + 318, Y + tableBottom + kBasisBar, headColor);

    SetFont("Arial", 7, false);
    PrintString("OFFENSE STATUS:", X + 2, Y + 2, 88, false);
    SetItalic(true);
    PrintString(" (Check Only One Per Offense)", X + 39, Y + 2, 88, false);
    SetItalic(false);
    SetFont("Arial", 7, true);
    PrintString("OFFENSE DATA:", X + 2, Y + 28.375f, 88, false);
    SetFont("Arial", 7, false);
    for (const struct Caption& c : kColumnCaptions)
        Caption(c, X, Y);
    SetItalic(true);
    SetFont("Arial", 5, false);
    PrintString("(SEE CODE BELOW)", X + 11.59375f, Y + 48.75f, 30, true);
    SetFont("Arial", 6, false);
    PrintString("(YES/NO)", X + 284.875f, Y + 48.75f, 33, true);
    SetItalic(false);
    OffenseRowNumbers(X, Y + kFirstRow, first, count);

    // The code letters first, then the legend over them, each letter between its parentheses.
    const float legendY = Y + tableBottom + 2;
    SetFont("Arial", 7, true);
    PrintString("STATUTORY BASIS CODES:", X + 2, legendY, 88, false);
    for (size_t i = 0; i < std::size(kBasisCodes); ++i)
        PrintString(kBasisCodes[i], X + kBasisCodeX[i], legendY, 88, false);
    SetFont("Arial", 7, false);
    PrintString("(  ) UCMJ      (  ) Federal      (  ) State      (  ) Local       (  ) Foregin", X + 66.25f, legendY,
                88, false);
    SetItalic(false);
}

void ICRPrint::PrintFramePageO(int nPage) {
    Guarded("ICR - PrintFramePageO", [&] {
        PrintFrame_Title(0, 0, "INCIDENT REPORT ADDENDUM -", "OFFENSE", true);
        PrintFramePo_Section1(0, 55);
        // The sheet's number decides the numbering: sheet 2 starts at 3 + 1 + 7 * 0 = 4 and sheet
        // 3 at 11.
        PrintFramePo_Section2(0, kSection2, FirstOffenseOnSheet(EntryOf(nPage).number()));
        PrintFramePo_Section3(0, kSection3);
        PrintFramePo_Section4(0, kSection4);
        SheetFrame(kFrameLeft, nFrameTop, kFrameRight, nFrameTop + kFrameHeight);
    });
}

void ICRPrint::PrintFramePo_Section1(float x0, float y0) {
    Guarded("ICR - PrintFramePo_Section1", [&] {
        const float X = x0 + 11, Y = nFrameTop + y0;
        ShadedBox(X, Y, X + 318, Y + 11, lHeadColor);
        Rule(X, Y, X + 318, Y);
        Rule(X, Y, X, Y + 11);
        SetFont("Arial", 7, true);
        PrintString("This form is used with OPNAV 5580/1, \"Incident Report\" to record information on additional "
                    "Offense(s).",
                    X, Y + 3, 318, true);
    });
}

void ICRPrint::PrintFramePo_Section2(float x0, float y0, int first) {
    Guarded("ICR - PrintFramePo_Section2",
            [&] { OffenseTableFrame(x0 + 11, nFrameTop + y0, first, kOffensesPerSheet, lHeadColor); });
    // Stands after the guarded body, so italic is switched off however that body was left.
    SetItalic(false);
}

// Page 1 draws this block too, with its own y0. The lower rule at 63 meets the next block in both
// places: 219 + 63 = 282 is kSection4, and on page 1 266.75 + 63 = 329.75 is kDates.
void ICRPrint::PrintFramePo_Section3(float x0, float y0) {
    Guarded("ICR - PrintFramePo_Section3", [&] {
        const float X = x0 + 11, Y = nFrameTop + y0;
        Rule(X, Y + 7, X + 318, Y + 7);
        Rule(X, Y + 63, X + 318, Y + 63);
        OffenseLocationFrame(X, Y);
    });
    SetItalic(false);
}

// Also prints the page's footer, with the running page number, where pages 1 to 3 pass a fixed
// one.
void ICRPrint::PrintFramePo_Section4(float x0, float y0) {
    Guarded("ICR - PrintFramePo_Section4", [&] {
        SetFont("Arial", 9, false);
        PrintString("ADDITIONAL REMARKS:", x0 + 13, nFrameTop + y0 + 2, 88, false);
        PrintBottom(QString::number(nCurPage), sPageKind);
    });
}

void ICRPrint::PrintRecordO(Recordset& rs, const PlanEntry& entry) {
    Guarded("ICR - PrintRecordO", [&] {
        printIncident(rs);
        const int first = FirstOffenseOnSheet(entry.number());
        const QList<OffenseLine> offenses = OffensesNumbered(nPrintIncidID, first, kOffensesPerSheet);
        // The 11 equals the x0 + 11 of the frame sections, which are drawn with x0 at 0.
        const float X = 11, Y = nFrameTop + kSection2;
        PrintOffenseStatus(offenses, X, Y, first);
        PrintOffenseRows(offenses, X, Y + kFirstRow, first);
        PrintOffenseLocations(offenses, X, nFrameTop + kSection3);
    });
}
