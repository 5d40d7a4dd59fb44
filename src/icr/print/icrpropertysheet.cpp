/*
 * Prints the landscape property sheet that continues the item list of page 2. PrintFramePageP
 * draws the form from four sections, from the title down to the drug block, and PrintRecordP
 * writes the report's number and type, seven items and the drug entry into it. The sections place
 * themselves by nFrameTop, which PrintFramePageP changes for the time of the drawing, while
 * PrintRecordP uses kSheetTop directly. Both share the table of item columns and the block
 * origins, so captions, rules and values line up.
 */
#include "core/data/database.h"
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/data/recordset.h"
#include "core/data/state.h"
#include "icr/print/ICRPrint.h"
#include "icr/print/icrfields.h"
#include "icr/print/icrform.h"
#include "icr/print/icrpropertyrows.h"
#include "print/PrintTarget.h"
#include "print/formmarks.h"
#include "print/printprimitives.h"
#include "print/printstate.h"

#include <QSqlQuery>

namespace {

// The landscape sheet's frame top while its artwork is drawn, and the frame of the portrait pages.
constexpr int kSheetTop = 6;
// PrintFramePageP leaves this value in nFrameTop when it is done.
constexpr int kPortraitTop = 8;
// With its left edge at 11 and its top at 6, the frame reaches to 427 and 324.
constexpr float kLandscapeWidth = 416, kLandscapeHeight = 318;

// Origins of the blocks below the frame top.
constexpr float kTable = 78, kCodeTables = 176, kDrugBlock = 270.796875f;

// Page 2 holds the first three items, each sheet seven more.
constexpr int kItemsOnPage2 = 3;
// The page plan counts its property sheets with the same 3 and 7. If the two places differ, items
// are left out or sheets stay empty.
constexpr int kItemsPerSheet = 7;

// Seven rows end at 22.359375 + 7 * 10.765625 = 97.71875 below the table's top, or 175.71875 below
// the frame's, just above the code tables at 176. An eighth row would run into them.
constexpr float kItemRowTop = 22.359375f, kItemRowHeight = 10.765625f;
// Three rows end at 22.359375 + 3 * 8.28125 = 47.203125, which added to the block's origin of
// 270.796875 gives 318, the full height of the sheet.
constexpr float kDrugRowTop = 22.359375f, kDrugRowHeight = 8.28125f;

// A line of text and its distance below the top of the title block.
struct TextAt {
    float y;
    const char* text;
};

// The statement is broken into lines by hand, and each one is printed as it stands, 6 below the
// one before. The last, at 70.5, leaves little room above the property table at 78, so longer
// wording has to fit the existing lines.
const TextAt kPrivacyActLines[] = {
    {34.5f, "AUTHORITY:  5 U.S.C. 301; 10 U.S.C. 5031; 44 U.S.C. 3103 and EO 9397"},
    {40.5f, "PRINCIPAL PURPOSE:  Used to record information and details of criminal activity which may require "
            "investigative action by commanding officers, supervisors, security"},
    {46.5f, "police, NCIS special agents, etc.  Used to provide information to the appropriate individuals within "
            "DoD organizations who ensure that proper legal and administrative"},
    {52.5f, "action is taken."},
    {58.5f, "ROUTINE USES:  Information may be disclosed to local, county, state and federal law enforcement or "
            "investigatory authorities for investigation and possible criminal"},
    {64.5f, "prosecution or civil court action.  Information extracted from this form may be used in other related "
            "criminal and/or civil proceedings."},
    {70.5f, "DISCLOSURE IS VOLUNTARY:  SSN is used to positively identify the individual making the statement and "
            "as a conduit to check past criminal activity records."},
};

// A column of the property table: its bounds, its caption over a whole-unit width, its second
// caption line (a code table reference in italics, or a word) and the item's column it shows.
struct ItemColumn {
    // Measured from the frame's left edge. Each column's right bound is the next one's left, and
    // the last ends at the sheet's width of 416; to widen a column, change both neighbours.
    float x1, x2;
    const char* caption;
    // Null when the caption has a single line.
    const char* second;
    // Chooses italics and size 6 for the second line, in place of upright size 7.
    bool reference;
    int width;
    // Passed to ItemText, which looks the value up by this name and formats "Value" and
    // "Recovered" in their own way.
    const char* column;
};

const ItemColumn kPropertySheetItemColumns[] = {
    {0, 16.25f, "CODE", "(a)", true, 16, "PropertyCode"},
    {16.25f, 30.875f, "TYPE", "(b)", true, 15, "LossType"},
    {30.875f, 43.875f, "QTY", nullptr, false, 13, "Qty"},
    {43.875f, 141.375f, "DESCRIPTION", nullptr, false, 98, "PropertyDescription"},
    {141.375f, 182, "MAKE/MODEL", nullptr, false, 41, "MakeModel"},
    {182, 201.5f, "SIZE", nullptr, false, 20, "Size"},
    {201.5f, 238.875f, "SERIAL #", nullptr, false, 37, "Serial"},
    {238.875f, 263.25f, "COLOR", nullptr, false, 24, "Color"},
    {263.25f, 289.25f, "VALUE", nullptr, false, 26, "Value"},
    {289.25f, 305.5f, "S/U", "(c)", true, 16, "SU"},
    {305.5f, 329.875f, "OWNER", "(d)", true, 24, "Owner"},
    {329.875f, 347.75f, "DISP", "(e)", true, 18, "Disposition"},
    {347.75f, 380.25f, "# VEHICLES", "RECOVERED", false, 33, "QtyRecovered"},
    {380.25f, 416, "DATE", "RECOVERED", false, 35, "Recovered"},
};

// Printed down the columns, eleven to each, so the place follows from the index and not from the
// code in the text. The 42 entries fill three columns and nine rows of the fourth; more than 44
// would need a fifth position in kDescriptionColumnX.
const char* const kDescriptionCodes[] = {
    "01 - Aircraft",
    "02 - Alcohol",
    "03 - Automobile",
    "04 - Bicycle",
    "05 - Bus",
    "06 - Clothes/Furs",
    "07 - Computer Hard/Software",
    "08 - Consumable Goods",
    "09 - Credit/Debit Cards",
    "10 - Drugs/Narcotics",
    "11 - Drug/Narcotic Equipment",
    "12 - Farm Equipment",
    "13 - Firearms",
    "14 - Gambling Equipment",
    "15 - Heavy Construction Equip.",
    "16 - Household Goods",
    "17 - Jewelry/Precious Metals",
    "18 - Livestock",
    "19 - Merchandise",
    "20 - Money",
    "21 - Negotiable Instruments",
    "22 - Nonnegotiable Instruments",
    "23 - Office-Type Equipment",
    "24 - Other Motor Vehicles",
    "25 - Purse/Handbag/Wallet",
    "26 - Radio/TV/VCR",
    "27 - Recording - Audio/Visual",
    "28 - Recreational Vehicle",
    "29 - Structures - Single Occupancy",
    "30 - Structures - Other Dwellings",
    "31 - Structures - Commercial/Bus.",
    "32 - Structures- Industrial/Manuf.",
    "33 - Structures- Public/Commercial",
    "34 - Structures - Storage",
    "35 - Structures - Other",
    "36 - Tools - Power/Hand",
    "37 - Trucks",
    "38 - Vehicle Parts/Accessories",
    "39 - Watercraft",
    "77 - Other (Specify)",
    "88 - Pending Inventory",
    "99 - Special Category",
};
constexpr float kDescriptionColumnX[] = {11.375f, 113.75f, 214.5f, 333.125f};
// At 5 units a row, the eleventh starts 58.453125 below the block's top, still above the next
// title bar.
constexpr int kDescriptionRows = 11;

// An entry of a code table: the code printed bold between the parentheses that begin its text.
struct CodeEntry {
    // Printed in bold at the same place as the text, so the blanks between the parentheses must be
    // wide enough for it.
    const char* code;
    const char* text;
    // Relative to the block in which the table is printed.
    float x, y;
};

// These four tables share one band of the code block. Their vertical positions count from the top
// of that block, not from the band's own title.
const CodeEntry kLossTypes[] = {
    {"1", "(  ) None", 2, 75.21875f},
    {"2", "(  ) Burned", 2, 81.21875f},
    {"3", "(  ) Counterfeited/Forged", 2, 87.21875f},
    {"4", "(  ) Damaged/Destroyed", 65, 75.21875f},
    {"5", "(  ) Recovered", 65, 81.21875f},
    {"6", "(  ) Seized/Impounded", 65, 87.21875f},
    {"7", "(  ) Stolen", 125.125f, 75.21875f},
    {"8", "(  ) Unknown", 125.125f, 81.21875f},
    {"9", "(  ) Lost & Found", 125.125f, 87.21875f},
};
const CodeEntry kSecured[] = {
    {"S", "(  ) SECURE", 172.25f, 79.21875f},
    {"U", "(  ) UNSECURE", 172.25f, 85.21875f},
};
const CodeEntry kOwners[] = {
    {"A", "(  ) Federal Gov.", 218.125f, 75.21875f}, {"B", "(  ) State Gov.", 218.125f, 81.21875f},
    {"C", "(  ) City Gov.", 218.125f, 87.21875f},    {"D", "(  ) County Gov.", 263.625f, 75.21875f},
    {"E", "(  ) Foreign Gov.", 263.625f, 81.21875f}, {"F", "(  ) Private/Personal", 263.625f, 87.21875f},
};
const CodeEntry kDispositions[] = {
    {"E", "(  ) Evidence", 318.875f, 79.21875f},
    {"S", "(  ) Safekeeping", 318.875f, 85.21875f},
    {"R", "(  ) Return to Owner", 361.125f, 79.21875f},
    {"O", "(  ) Other", 361.125f, 85.21875f},
};

// Six to a column, by index: the 18 entries fill the three columns of kDrugTypeColumnX exactly, so
// another type needs a further column or more rows.
const char* const kDrugTypes[][2] = {
    {"A", "(  ) \"Crack\" Cocaine"},
    {"B", "(  ) Cocaine"},
    {"C", "(  ) Hashish"},
    {"D", "(  ) Heroin"},
    {"E", "(  ) Marijuana"},
    {"F", "(  ) Morphine"},
    {"G", "(  ) Opium"},
    {"H", "(  ) Other Narcotics"},
    {"I", "(  ) LSD"},
    {"J", "(  ) PCP"},
    {"K", "(  ) Other Hallucinogens"},
    {"L", "(  ) Meth/Amphetamines"},
    {"M", "(  ) Other Stimulants"},
    {"N", "(  ) Barbiturates"},
    {"O", "(  ) Other Depressants"},
    {"P", "(  ) Other Drugs"},
    {"U", "(  ) Unknown Drug"},
    {"X", "(  ) Over 3 Drug Types"},
};
constexpr float kDrugTypeColumnX[] = {158, 219.375f, 282.75f};

// The codes have two letters here, hence the wider gap in the parentheses. The first four belong
// under "WEIGHT", the next four under "CAPACITY" and the last two under "UNITS".
const CodeEntry kMeasurements[] = {
    {"GM", "(     ) Gram", 339.625f, 16.953125f},
    {"KG", "(     ) Kilogram", 339.625f, 20.453125f},
    {"OZ", "(     ) Ounce", 339.625f, 23.953125f},
    {"LB", "(     ) Pound", 339.625f, 27.453125f},
    {"ML", "(     ) Milliliter", 375.375f, 16.953125f},
    {"LT", "(     ) Liter", 375.375f, 20.453125f},
    {"FO", "(     ) Fluid Ounce", 375.375f, 23.953125f},
    {"GL", "(     ) Gallon", 375.375f, 27.453125f},
    {"DU", "(     ) Dosage Unit (Pills, etc.)", 352.625f, 38.140625f},
    {"NP", "(     ) Number of Plants", 352.625f, 41.640625f},
};

// Each code bold with a blank either side, then the texts over them in regular weight.
template <size_t N> void PrintCodeTable(const CodeEntry (&entries)[N], float X, float Y, float size) {
    // Each entry is printed twice at one position: " GM " in bold, then "(     ) Gram" in regular
    // weight, whose blanks leave the code visible. Going through the table once per weight needs
    // only two font changes.
    SetFont("Arial", size, true);
    for (const CodeEntry& e : entries)
        PrintString(QString(" %1 ").arg(e.code), X + e.x, Y + e.y, 88, false);
    SetFont("Arial", size, false);
    for (const CodeEntry& e : entries)
        PrintString(e.text, X + e.x, Y + e.y, 88, false);
}

void TitleBar(float x1, float y1, float x2, float y2, const QColor& fill) {
    ShadedBox(x1, y1, x2, y2, fill);
}

} // namespace

// Draws the sheet's artwork. The section methods read nFrameTop, so it has to be set before the
// first of them is called.
void ICRPrint::PrintFramePageP(int) {
    Guarded("ICR - PrintFramePageP", [&] {
        nFrameTop = kSheetTop;
        PrintFramePp_Title(0, 0);
        PrintFramePp_Section1(0, kTable);
        PrintFramePp_Section2(0, kCodeTables);
        // Has to come after the code tables: their shading reaches 176 + 97.71875 = 273.71875, a
        // little past the drug block's top at 270.796875, and the drug block's title bars are
        // drawn over that strip.
        PrintFramePp_Section3(0, kDrugBlock);
        SheetFrame(11, nFrameTop, 11 + kLandscapeWidth, nFrameTop + kLandscapeHeight);
    });
    // Also after a failed step, so that the portrait pages after the sheet keep their frame top.
    nFrameTop = kPortraitTop;
}

// Draws the title row, divided into the form's name, the incident number and the report type, with
// the privacy statement under it.
void ICRPrint::PrintFramePp_Title(float x0, float y0) {
    Guarded("ICR - PrintFramePp_Title", [&] {
        // There may be no print target at this point, so the pointer is tested before its line
        // width is set.
        if (gPrintTarget)
            gPrintTarget->DrawWidth = 1;
        const float X = x0 + 11, Y = nFrameTop + y0;
        TitleBar(X, Y, X + 242.125f, Y + 26.5f, lTitleColor);
        Rule(X, Y + 26.5f, X + kLandscapeWidth, Y + 26.5f);
        Rule(X + 242.125f, Y, X + 242.125f, Y + 26.5f);
        Rule(X + 355.875f, Y, X + 355.875f, Y + 26.5f);
        // The upper box is for an initial report and the lower for a supplemental one.
        // PrintRecordP repeats these offsets for its cross, so both places must be changed
        // together.
        OutlinedBox(X + 364, Y + 11.59375f, X + 370.5f, Y + 18.21875f);
        OutlinedBox(X + 364, Y + 18.21875f, X + 370.5f, Y + 24.84375f);
        SetFont("Arial", 12, true);
        PrintString("INCIDENT REPORT ADDENDUM -", X, Y + 4, 242, true);
        PrintString("PROPERTY", X, Y + 12, 242, true);
        SetFont("Arial", 7, true);
        PrintString("INCIDENT NUMBER", X + 244.125f, Y + 2, 88, false);
        PrintString("REPORT TYPE:", X + 357.875f, Y + 2, 88, false);
        SetFont("Arial", 7, false);
        PrintString("INITIAL", X + 373.75f, Y + 11.59375f, 88, false);
        PrintString("SUPPLEMENTAL", X + 373.75f, Y + 19.875f, 88, false);
        SetItalic(true);
        SetFont("Arial", 9, false);
        for (const TextAt& line : kPrivacyActLines)
            PrintString(line.text, X + 4, Y + line.y, 88, false);
        SetFont("Arial", 9, true);
        PrintString("PRIVACY ACT STATEMENT", X, Y + 28.5f, 416, true);
    });
    // Outside the guarded step, since a failure among the italic lines would otherwise leave the
    // text after it slanted. The other sections end in the same way.
    SetItalic(false);
}

// Draws the empty property table; PrintRecordP fills the rows.
void ICRPrint::PrintFramePp_Section1(float x0, float y0) {
    Guarded("ICR - PrintFramePp_Section1", [&] {
        const float X = x0 + 11, Y = nFrameTop + y0;
        TitleBar(X, Y, X + kLandscapeWidth, Y + 10.765625f, lTitleColor);
        ShadedBox(X, Y + 10.765625f, X + kLandscapeWidth, Y + kItemRowTop, lHeadColor);
        Rule(X, Y + kItemRowTop, X + kLandscapeWidth, Y + kItemRowTop);
        Rule(X, Y + 10.765625f, X + kLandscapeWidth, Y + 10.765625f);
        // Starts at 1 because the rule above the first row is already drawn; the seventh rule
        // closes the table.
        for (int k = 1; k <= kItemsPerSheet; ++k)
            Rule(X, Y + kItemRowTop + kItemRowHeight * k, X + kLandscapeWidth, Y + kItemRowTop + kItemRowHeight * k);
        const float bottom = kItemRowTop + kItemRowHeight * kItemsPerSheet;
        for (const ItemColumn& c : kPropertySheetItemColumns) {
            // The first column needs no rule at its left, where the sheet's frame runs.
            if (c.x1 > 0)
                Rule(X + c.x1, Y + 10.765625f, X + c.x1, Y + bottom);
        }
        SetItalic(true);
        SetFont("Arial", 9, true);
        PrintString("This form is used with OPNAV 5580/1, \"Incident Report\" to record additional information on "
                    "Property",
                    X, Y + 2, 416, true);
        SetItalic(false);
        for (const ItemColumn& c : kPropertySheetItemColumns) {
            SetFont("Arial", 7, false);
            PrintString(c.caption, X + c.x1, Y + 11.765625f, c.width, true);
            if (!c.second)
                continue;
            // Set for each column and reset after it, so that the italics of a reference such as
            // "(a)" do not carry over to the next caption.
            SetItalic(c.reference);
            SetFont("Arial", c.reference ? 6 : 7, false);
            PrintString(c.second, X + c.x1, Y + 16.765625f, c.width, true);
            SetItalic(false);
        }
    });
    SetItalic(false);
}

// Draws the legend for the codes in the table above; the letters a to e in its titles are those
// shown under the column captions.
void ICRPrint::PrintFramePp_Section2(float x0, float y0) {
    Guarded("ICR - PrintFramePp_Section2", [&] {
        const float X = x0 + 11, Y = nFrameTop + y0;
        TitleBar(X, Y, X + kLandscapeWidth, Y + 7.453125f, lTitleColor);
        TitleBar(X, Y + 63.765625f, X + kLandscapeWidth, Y + 73.703125f, lTitleColor);
        // Drawn after the second title bar, whose top it overlaps: the bar starts at 63.765625 and
        // the shading ends at 64.59375, where the rule then marks the visible edge.
        ShadedBox(X, Y + 7.453125f, X + kLandscapeWidth, Y + 64.59375f, lHeadColor);
        ShadedBox(X, Y + 73.703125f, X + kLandscapeWidth, Y + 97.71875f, lHeadColor);
        Rule(X, Y + 7.453125f, X + kLandscapeWidth, Y + 7.453125f);
        Rule(X, Y + 64.59375f, X + kLandscapeWidth, Y + 64.59375f);
        for (float x : {167.375f, 208.f, 310.375f})
            Rule(X + x, Y + 64.59375f, X + x, Y + 95.234375f);
        SetItalic(true);
        SetFont("Arial", 9, true);
        PrintString("a. PROPERTY DESCRIPTION CODE TABLE", X, Y + 1, 416, true);
        PrintString("b. TYPE PROPERTY LOSS/ETC. CODE", X, Y + 66.59375f, 167, true);
        PrintString("c. S/U CODE", X + 167.375f, Y + 66.59375f, 41, true);
        PrintString("d. OWNERSHIP CODE", X + 208, Y + 66.59375f, 102, true);
        PrintString("e. DISPOSITION OF PROPERTY CODE", X + 310.375f, Y + 66.59375f, 104, true);
        SetItalic(false);
        SetFont("Arial", 9, false);
        for (size_t i = 0; i < std::size(kDescriptionCodes); ++i) {
            // Index 12, "13 - Firearms", gives column 1 and row 1, so it is printed at x 113.75
            // and y 13.453125 within the block.
            const size_t column = i / kDescriptionRows, row = i % kDescriptionRows;
            PrintString(kDescriptionCodes[i], X + kDescriptionColumnX[column], Y + 8.453125f + 5 * row, 88, false);
        }
        PrintCodeTable(kLossTypes, X, Y, 8);
        PrintCodeTable(kSecured, X, Y, 8);
        PrintCodeTable(kOwners, X, Y, 8);
        PrintCodeTable(kDispositions, X, Y, 8);
    });
    SetItalic(false);
}

// Draws the drug table at the left, up to 156, and the legends for its type and measurement codes
// at the right. It also prints the foot of the page.
void ICRPrint::PrintFramePp_Section3(float x0, float y0) {
    Guarded("ICR - PrintFramePp_Section3", [&] {
        const float X = x0 + 11, Y = nFrameTop + y0;
        const float bottom = 47.203125f;
        TitleBar(X, Y, X + 156, Y + 9.9375f, lTitleColor);
        TitleBar(X + 156, Y, X + kLandscapeWidth, Y + 9.9375f, lTitleColor);
        PrintLine(X, Y + 9.9375f, X + 156, Y + kDrugRowTop, lHeadColor, "BF");
        PrintLine(X + 156, Y + 9.9375f, X + kLandscapeWidth, Y + bottom, lHeadColor, "BF");
        Rule(X + 156, Y + 9.9375f, X + kLandscapeWidth, Y + 9.9375f);
        Rule(X, Y + 9.9375f, X + 156, Y + 9.9375f);
        // Four rules bound three rows, the last of them at the block's bottom.
        for (int k = 0; k <= 3; ++k)
            Rule(X, Y + kDrugRowTop + kDrugRowHeight * k, X + 156, Y + kDrugRowTop + kDrugRowHeight * k);
        // Together with the edges at 0 and 156, these make three columns of 52 units, the width
        // PrintRecordP gives each drug value.
        for (float x : {52.f, 104.f})
            Rule(X + x, Y + 9.9375f, X + x, Y + bottom);
        for (float x : {156.f, 331.5f})
            Rule(X + x, Y, X + x, Y + bottom);

        SetFont("Arial", 7, true);
        PrintString("SUSPECTED DRUG INVOLVEMENT", X, Y + 3, 156, true);
        SetItalic(true);
        SetFont("Arial", 9, true);
        PrintString("f. DRUG TYPE", X + 156, Y + 2, 176, true);
        PrintString("g. TYPE DRUG MEASUREMENT", X + 331.5f, Y + 2, 83, true);
        SetItalic(false);
        SetFont("Arial", 6, false);
        PrintString("DRUG TYPE", X + 13, Y + 13.9375f, 88, false);
        PrintString("EST. QUANTITY", X + 52, Y + 13.9375f, 52, true);
        PrintString("MEASUREMENT", X + 115.375f, Y + 13.9375f, 88, false);
        SetItalic(true);
        SetFont("Arial", 6, false);
        PrintString("(f)", X + 34.125f, Y + 13.9375f, 88, false);
        PrintString("(g)", X + 143, Y + 13.9375f, 88, false);
        SetItalic(false);

        SetFont("Arial", 7, true);
        // Entry "H" has index 7, so it falls in column 1, row 1: x 219.375 and y 17.453125 within
        // the block.
        for (size_t i = 0; i < std::size(kDrugTypes); ++i)
            PrintString(QString(" %1 ").arg(kDrugTypes[i][0]), X + kDrugTypeColumnX[i / 6],
                        Y + 11.453125f + 6 * (i % 6), 88, false);
        SetFont("Arial", 7, false);
        for (size_t i = 0; i < std::size(kDrugTypes); ++i)
            PrintString(kDrugTypes[i][1], X + kDrugTypeColumnX[i / 6], Y + 11.453125f + 6 * (i % 6), 88, false);

        SetFont("Arial", 7, true);
        // The underscores underline the word that is printed over them at almost the same place.
        PrintString("_______", X + 343.625f, Y + 11.953125f, 88, false);
        PrintString("WEIGHT", X + 343.625f, Y + 11.453125f, 88, false);
        PrintString("_________", X + 379.375f, Y + 11.953125f, 88, false);
        PrintString("CAPACITY", X + 379.375f, Y + 11.453125f, 88, false);
        PrintString("______", X + 331.5f, Y + 32.640625f, 83, true);
        PrintString("UNITS", X + 331.5f, Y + 32.640625f, 83, true);
        PrintCodeTable(kMeasurements, X, Y, 7);

        // The number comes from the page being printed, because this sheet has no fixed place in a
        // report as page 4 does.
        PrintBottom(QString::number(nCurPage), sPageKind);
    });
    SetItalic(false);
}

// Fills one property sheet; the entry's number tells which slice of the items it shows. The drug
// entry does not depend on that number, so it appears on each property sheet.
void ICRPrint::PrintRecordP(Recordset& rs, const PlanEntry& entry) {
    Guarded("ICR - PrintRecordP", [&] {
        // Not nFrameTop, which holds 6 only while the artwork is drawn and 8 afterwards; with
        // that, the values would sit 2 units too low.
        const float T = kSheetTop;
        SetFont("Courier New", 12, false);
        PrintString(NullToEmpty(rs.field("IncidNo")), 11 + 242.125f, T + 9, 114, true);
        const QVariant type = rs.field("ReportType");
        bool numeric = false;
        // A null or a text that is not a number leaves numeric false, and then neither box is
        // crossed.
        const int reportType = type.isNull() ? 0 : type.toInt(&numeric);
        if (numeric && (reportType == 1 || reportType == 2))
            PrintCross(375, T + (reportType == 1 ? 11.59375f : 18.21875f) + 2, 6.5f, 6.625f, Qt::black, 7, false);

        const int sheet = entry.number();
        // Sheet 2 skips the 3 items of page 2, and sheet 3 skips 3 + 7 = 10 and so begins with the
        // eleventh item.
        QSqlQuery items = PropertyItems(nPrintIncidID, kItemsPerSheet, kItemsOnPage2 + kItemsPerSheet * (sheet - 2));
        SetFont("Courier New", 10, false);
        const float tableTop = T + kTable + kItemRowTop;
        // The query returns at most seven items, so the rows stay inside the table.
        for (int row = 0; items.next(); ++row) {
            const float y = tableTop + kItemRowHeight * row + 2;
            for (const ItemColumn& c : kPropertySheetItemColumns)
                PrintString(ItemText(items, c.column), 11 + c.x1, y, int(c.x2 - c.x1 + 0.5f), true);
        }

        QSqlQuery drugs = DrugEntry(nPrintIncidID);
        // Leaves only the guarded step; the items are already printed, and the drug rows stay
        // blank.
        if (!drugs.next())
            return;
        const float drugTop = T + kDrugBlock + kDrugRowTop;
        for (int n = 0; n < 3; ++n) {
            const float y = drugTop + kDrugRowHeight * n + 1;
            // The columns come in threes: n = 1 reads positions 3, 4 and 5, which are Drug2,
            // DrugQty2 and DrugUnits2.
            const QVariant quantity = drugs.value(3 * n + 1);
            PrintString(NullToEmpty(drugs.value(3 * n)), 11, y, 52, true);
            // Converted through a number, so a stored 2.50 prints as 2.5, while a null prints
            // blank and not as 0.
            PrintString(quantity.isNull() ? QString() : QString::number(quantity.toDouble()), 11 + 52, y, 52, true);
            PrintString(NullToEmpty(drugs.value(3 * n + 2)), 11 + 104, y, 52, true);
        }
    });
}
