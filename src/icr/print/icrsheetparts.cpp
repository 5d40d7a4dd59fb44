/*
 * Prints the parts that sheets have in common: the title block with the privacy statement, the
 * incident number and report type, the sideways incident number, and the footer with form number,
 * stock number and page. Positions are grid units, with vertical ones counted from the shared
 * nFrameTop. The title block draws the empty cells and boxes that printIncident fills, so the
 * coordinates of the two belong together. Font and italic are shared printing state, and the
 * methods that turn italic on turn it off again before they return.
 */
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/data/recordset.h"
#include "icr/print/ICRPrint.h"
#include "icr/print/icrform.h"
#include "print/PrintTarget.h"
#include "print/formmarks.h"
#include "print/printprimitives.h"
#include "print/printstate.h"

namespace {

constexpr int kReadingDownward = -900;

// A line of fixed text and its distance below the top of the title block.
struct SheetPartsTextAt {
    float y;
    const char* text;
};

const SheetPartsTextAt kSheetPartsPrivacyActLines[] = {
    {22, "AUTHORITY: 5 USC 301;10 USC 5031;44 USC 3103 and EO 9397"},
    {26, "PRINCIPAL PURPOSE:  Used to record information and details of criminal activity which may require "
         "investigative action by commanding officers, supervisors, security"},
    {30.5, "police, NCIS special agents, etc.  Used to provide information to the appropriate individuals within DoD "
           "organizations who ensure that proper legal and administrative"},
    {35, "action is taken."},
    {39.5, "ROUTINE USES:  Information may be disclosed to local, county, state and federal law enforcement or "
           "investigatory authorities for investigation and possible criminal"},
    {44, "prosecution or civil court action.  Information extracted from this form may be used in other related "
         "criminal and/or civil proceedings."},
    {48.5, "DISCLOSURE IS VOLUNTARY:  SSN is used to positively identify the individual making the statement and as a "
           "conduit to check past criminal activity records."},
};

// The form number's suffix and the stock number of a portrait sheet by its kind.
struct SheetForm {
    // Goes between "OPNAV 5580/1" and " JUN98"; when empty, the form number reads "OPNAV 5580/1
    // JUN98".
    const char* suffix;
    const char* stockNumber;
};

// Several kinds share one form: C, W and S give suffix C, and A and O give E. A kind not listed,
// the empty one included, falls through to the form without a suffix. PrintBottom handles "P"
// itself and does not ask here.
SheetForm FormOf(const QString& kind) {
    if (kind == "N")
        return {"B", "S/N:  0107-LF-114-9700"};
    if (kind == "C" || kind == "W" || kind == "S")
        return {"C", "S/N:  0107-LF-114-9800"};
    if (kind == "V")
        return {"D", "S/N:  0107-LF-114-9900"};
    if (kind == "A" || kind == "O")
        return {"E", "S/N:  0107-LF-115-0000"};
    if (kind == "F")
        return {"F", "S/N:  0107-LF-115-0100"};
    return {"", "S/N:  0107-LF-114-9600"};
}

} // namespace

// Draws the title block x0 to the right and y0 below the frame's top. With b the title takes two
// lines, s above s1; without it s stands alone at mid-height and s1 is not printed. Nothing is
// drawn when there is no print target.
void ICRPrint::PrintFrame_Title(float x0, float y0, const QString& s, const QString& s1, bool b) {
    Guarded("ICR - PrintFrame_Title", [&] {
        if (!gPrintTarget)
            return;
        const float X = x0, Y = nFrameTop + y0;
        gPrintTarget->DrawWidth = 1;
        ShadedBox(X + 11, Y, X + 196, Y + 20, lTitleColor);
        Rule(X + 11, Y + 20, X + 329, Y + 20);
        Rule(X + 196, Y, X + 196, Y + 20);
        Rule(X + 284, Y, X + 284, Y + 20);
        // These boxes are 6 by 5, the size of printIncident's crosses. Those crosses are placed
        // without x0 and y0, so they land in the boxes when both offsets are 0.
        OutlinedBox(X + 290, Y + 8, X + 296, Y + 13);
        OutlinedBox(X + 290, Y + 13, X + 296, Y + 18);
        SetFont("Arial", 12, true);
        // The width of 185 is that of the shaded cell, from 11 to 196.
        if (b) {
            PrintString(s, X + 11, Y + 2, 185, true);
            PrintString(s1, X + 11, Y + 10, 185, true);
        } else {
            PrintString(s, X + 11, Y + 7, 185, true);
        }
        SetFont("Arial", 7, true);
        PrintString("INCIDENT NUMBER", X + 198, Y + 2, 88, false);
        PrintString("REPORT TYPE:", X + 286, Y + 2, 88, false);
        SetFont("Arial", 6, false);
        PrintString("INITIAL", X + 299, Y + 9, 88, false);
        PrintString("SUPPLEMENTAL", X + 299, Y + 14.5f, 88, false);
        SetItalic(true);
        SetFont("Arial", 7, false);
        for (const SheetPartsTextAt& line : kSheetPartsPrivacyActLines)
            PrintString(line.text, X + 15, Y + line.y, 88, false);
        SetFont("Arial", 7, true);
        PrintString("PRIVACY ACT STATEMENT", X + 15, Y + 21.5f, 318, true);
    });
    // A return inside the lambda leaves only the lambda, so italic is switched off on that path
    // too.
    SetItalic(false);
}

void ICRPrint::printIncident(Recordset& rs) {
    Guarded("ICR - printIncident", [&] {
        SetFont("Courier New", 12, false);
        // The width of 88 fills the cell between the rules at 196 and 284.
        PrintString(NullToEmpty(rs.field("IncidNo")), 196, nFrameTop + 9, 88, true);
        const QVariant type = rs.field("ReportType");
        bool numeric = false;
        // Null or text that is no number leaves numeric false and marks neither box. The text "2"
        // converts to 2 and marks SUPPLEMENTAL.
        const int reportType = type.isNull() ? 0 : type.toInt(&numeric);
        if (numeric && reportType == 1)
            PrintCross(290, nFrameTop + 8, 6, 5, Qt::black, 10, false);
        else if (numeric && reportType == 2)
            PrintCross(290, nFrameTop + 13, 6, 5, Qt::black, 10, false);
    });
}

// Prints label and number along the right side, past the rules that end at 329. The number starts
// 54 units further down than the label, so that it falls on the label's underscores.
void ICRPrint::PrintHead(Recordset& rs) {
    Guarded("ICR - PrintHead ", [&] {
        PrintStringTurned("INCIDENT NUMBER  __________________", 336, nFrameTop + 4, "Arial", 9, true,
                          kReadingDownward);
        PrintStringTurned(NullToEmpty(rs.field("IncidNo")), 337, nFrameTop + 58, "Courier New", 12, false,
                          kReadingDownward);
    });
}

void ICRPrint::PrintBottom(const QString& s1, const QString& sPage) {
    Guarded("ICR - PrintBottom", [&] {
        // The total is read as each footer is printed, so gTotalPages has to be settled before the
        // first one.
        const QString pageLine = "PAGE " + s1 + " OF " + QString::number(gTotalPages) + " PAGES";
        const QString handling = "FOR OFFICIAL USE ONLY (When filled in)";
        const QString edition = "PREVIOUS EDITION IS OBSOLETE.";
        const float T = nFrameTop;
        // The "P" sheet is wider and lower than the others: its stock line spans 416 units instead
        // of 318, and its footer starts at 318.4 instead of 416.4.
        if (sPage == "P") {
            SetFont("Arial", 8, false);
            PrintString("OPNAV 5580/1G JUN98", 11, T + 318.4f, 88, false);
            PrintString(handling, 193, T + 318.4f, 88, false);
            PrintString(pageLine, 370.125f, T + 318.4f, 88, false);
            SetFont("Arial", 7, false);
            PrintString(edition, 92.25f, T + 318.9f, 88, false);
            SetItalic(true);
            SetFont("Arial", 6, false);
            PrintString("S/N:  0107-LF-115-0200", 11, T + 326, 416, true);
            // Italic is still on here; the reset after the guarded body ends it.
            return;
        }
        const SheetForm form = FormOf(sPage);
        SetItalic(true);
        SetFont("Arial", 6, false);
        PrintString(form.stockNumber, 11, T + 424, 318, true);
        SetItalic(false);
        SetFont("Arial", 8, false);
        PrintString(QString("OPNAV 5580/1") + form.suffix + " JUN98", 11, T + 416.4f, 88, false);
        PrintString(handling, 171, T + 416.4f, 88, false);
        PrintString(pageLine, 279, T + 416.4f, 88, false);
        SetFont("Arial", 7, false);
        PrintString(edition, 76, T + 416.9f, 88, false);
    });
    SetItalic(false);
}
