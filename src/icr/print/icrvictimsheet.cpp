/*
 * Prints the addendum page for one further victim, with PrintFramePageV drawing the form and
 * PrintRecordV filling it. The frame's sections are stacked by offsets from the frame top, and the
 * filling calls repeat those offsets, in two cases 11.5 lower to clear a section's heading band.
 * PrintRecordV looks up the victim by its rank within the incident and hands that one recordset to
 * the routines that fill the sections.
 */
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/data/recordset.h"
#include "core/ui/inputroutines.h"
#include "icr/print/ICRPrint.h"
#include "icr/print/icrform.h"
#include "icr/print/icrpersonrow.h"
#include "icr/print/icrsheetremarks.h"
#include "print/PrintTarget.h"
#include "print/formmarks.h"
#include "print/printprimitives.h"
#include "print/printstate.h"
#include "print/textwrap.h"

namespace {

// Eleven lines from y 298 end above the frame bottom.
constexpr int kVictimSheetRemarksLines = 10;
constexpr float kVictimSheetRemarksTop = 290;

// Centre of circle n, from 110.75 for 1 to 205.25 for 10. The start and pitch must equal those in
// PrintVitim's sheet layout, or the filled dots miss their circles.
float BubbleX(int n) {
    return 110.75f + 10.5f * (n - 1);
}

} // namespace

void ICRPrint::PrintFramePageV(int) {
    Guarded("ICR - PrintFramePageV", [&] {
        PrintFrame_Title(0, 0, "INCIDENT REPORT ADDENDUM -", "VICTIM", true);
        // Sections follow without gaps where their heights are known here: the first is 36 high,
        // so 55 leads to 91, and the third is 93 high, so 178 leads to 271.
        PrintFramePV_Section1(0, 55);
        PrintFramePV_Section2(0, 91);
        PrintFramePV_Section3(0, 178);
        PrintFramePV_Section4(0, 271);
        SheetFrame(kFrameLeft, nFrameTop, kFrameRight, nFrameTop + kFrameHeight);
    });
}

void ICRPrint::PrintFramePV_Section1(float x0, float y0) {
    Guarded("ICR - PrintFramePV_Section1", [&] {
        if (gPrintTarget)
            gPrintTarget->DrawWidth = 1;
        const float X = x0, Y = nFrameTop + y0;
        ShadedBox(X + 11, Y, X + 329, Y + 11.5f, lHeadColor);
        for (float x : {63.f, 105.f})
            Rule(X + x, Y + 11.5f, X + x, Y + 36);
        Rule(X + 105, Y + 24, X + 329, Y + 24);
        Rule(X + 11, Y + 36, X + 329, Y + 36);
        // The left edges 65 and 86 are the ones PrintVitim uses for its YES and NO crosses.
        for (float x : {65.f, 86.f})
            OutlinedBox(X + x, Y + 28, X + x + 7, Y + 35);
        for (int n = 1; n <= 10; ++n) {
            PrintCircle(X + BubbleX(n), Y + 20.25f, 1.5f, Qt::black, 1);
            PrintCircle(X + BubbleX(n), Y + 33, 1.5f, Qt::black, 1);
        }
        SetFont("Arial", 7, true);
        PrintString("This form is used with OPNAV 5580/1, \"Incident Report\" to record information on additional "
                    "Victims.",
                    X + 11, Y + 3, 318, true);
        SetFont("Arial", 7, false);
        PrintString("VICTIM SEQUENCE #", X + 13, Y + 13, 88, false);
        PrintString("DD2701 ISSUED", X + 63, Y + 13, 42, true);
        PrintString("YES", X + 73.5f, Y + 29.5f, 88, false);
        PrintString("NO", X + 94.5f, Y + 29.5f, 88, false);
        PrintString("VICTIM RELATED TO OFFENSE #", X + 212, Y + 17.5f, 88, false);
        PrintString("VICTIM RELATED TO SUSPECT #", X + 212, Y + 30.25f, 88, false);
        SetFont("Arial", 5, false);
        for (int n = 1; n <= 10; ++n) {
            // A field 8 wide that starts 4 left of the centre has its middle over the circle.
            PrintString(QString::number(n), X + BubbleX(n) - 4, Y + 14.75f, 8, true);
            PrintString(QString::number(n), X + BubbleX(n) - 4, Y + 27.5f, 8, true);
        }
    });
}

void ICRPrint::PrintFramePV_Section4(float x0, float y0) {
    Guarded("ICR - PrintFramePV_Section4", [&] {
        SetFont("Arial", 9, false);
        PrintString("Additional Remarks:", x0 + 13, nFrameTop + y0 + 4, 88, false);
        PrintBottom(QString::number(nCurPage), sPageKind);
    });
}

void ICRPrint::PrintRecordV(Recordset& rs, const PlanEntry& entry) {
    Guarded("ICR - PrintRecordV", [&] {
        printIncident(rs);
        if (entry.persons.isEmpty())
            return;
        // The type is fixed to "V" here, so the plan person contributes just its ordinal.
        const std::unique_ptr<Recordset> victim = RankedPerson(nPrintIncidID, "V", entry.persons.front().ordinal);
        if (victim->IsEOF())
            return;
        SetFont("Courier New", 10, false);
        float y = nFrameTop + kVictimSheetRemarksTop;
        PrintRemarks(TrimHardReturn(PrintedLineBreaks(NullToEmpty(victim->field("Remarks")))), kRemarksX, y,
                     kRemarksChars, kVictimSheetRemarksLines);
        // 66.5 is the first section's 55 plus 11.5. PrintVitim adds 8.75 for the offense dots,
        // giving 75.25, the same height as the frame's 55 + 20.25.
        PrintVitim(*victim, 66.5f);
        // Likewise 178 + 11.5, the first box row of the third section.
        PrintVictim1(*victim, 189.5f);
        PrintPeople(*victim, 91);
        PrintPeople1(*victim, 91);
        PrintSex(*victim, 72, 157);
    });
}
