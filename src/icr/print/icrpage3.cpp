/*
 * Prints page 3 of the incident report: the rest of the first victim, one witness or sponsor, and
 * the first suspect or arrestee. PrintFramePage3 stacks the section frames at fixed offsets, and
 * PrintRecord3 looks up the three people one after another and prints those it finds. A missing
 * person leaves that section's form blank and does not stop the others.
 */
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/data/recordset.h"
#include "icr/print/ICRPrint.h"
#include "icr/print/icrform.h"
#include "icr/print/icrpersonrow.h"
#include "print/PrintTarget.h"
#include "print/formmarks.h"
#include "print/printprimitives.h"
#include "print/printstate.h"

void ICRPrint::PrintFramePage3(int) {
    Guarded("ICR - PrintFramePage3", [&] {
        PrintFrameP3_Section1(0, 0);
        PrintFramePV_Section3(0, 12);
        // The witness section starts at 105 and its heading takes 15 units, so its people block
        // begins at 120, the offset PrintRecord3 passes to PrintPeople.
        PrintFrameP3_Section2(0, 105);
        PrintFrameP3_Section3(false, 0, 180, "SECTION VII.  SUSPECT/ARRESTEE",
                              "(Use \"Suspect/Arrestee\" Addendum sheet if more than one Suspect/Arrestee)");
        PrintFrameP3_Section3Desc(0, 303);
        SheetFrame(kFrameLeft, nFrameTop, kFrameRight, nFrameTop + kFrameHeight);
    });
}

// Besides the heading it prints the page's footer, so the page would have none without this call.
void ICRPrint::PrintFrameP3_Section1(float x0, float y0) {
    Guarded("ICR - PrintFrameP3_Section1", [&] {
        if (gPrintTarget)
            gPrintTarget->DrawWidth = 1;
        const float X = x0, Y = nFrameTop + y0;
        ShadedBox(X + 11, Y, X + 329, Y + 12, lHeadColor);
        SetFont("Arial", 8, true);
        PrintString("SECTION V.  VICTIM", X + 13, Y + 4, 88, false);
        SetItalic(true);
        SetFont("Arial", 7, false);
        PrintString("(Cont.)", X + 61, Y + 4, 88, false);
        SetItalic(false);
        PrintBottom("3", sPageKind);
    });
    SetItalic(false);
}

void ICRPrint::PrintFrameP3_Section2(float x0, float y0) {
    Guarded("ICR - PrintFrameP3_Section2", [&] {
        // Ends the section before anything is drawn when there is no print target, since the line
        // width and style below are set on the target directly.
        if (!gPrintTarget)
            return;
        PrintTarget& target = *gPrintTarget;
        target.DrawWidth = 1;
        const float X = x0, Y = nFrameTop + y0;
        ShadedBox(X + 11, Y, X + 189, Y + 15, lHeadColor);
        OutlinedBox(X + 189, Y, X + 329, Y + 15);
        Rule(X + 287, Y + 8, X + 329, Y + 8);
        Rule(X + 287, Y, X + 287, Y + 15);
        // Splits the answer into a box and a caption for YES, from 287 and 296, and the same for
        // NO, from 308 and 316. PrintRecord3 puts its cross at 287 or 308, so these edges and its
        // numbers belong together.
        for (float x : {296.f, 308.f, 316.f})
            Rule(X + x, Y + 8, X + x, Y + 15);
        OutlinedBox(X + 191, Y + 7, X + 196, Y + 12);
        OutlinedBox(X + 241, Y + 7, X + 246, Y + 12);
        // The style stays with the target until it is changed, so only the two boxes for the
        // sequence numbers may be drawn before it goes back to solid.
        target.DrawStyle = PrintTarget::DottedLine;
        OutlinedBox(X + 223, Y + 6, X + 235, Y + 12);
        OutlinedBox(X + 273, Y + 6, X + 285, Y + 12);
        target.DrawStyle = PrintTarget::SolidLine;
        SetFont("Arial", 8, true);
        PrintString("SECTION VI.  WITNESS/SPONSOR", X + 13, Y + 2, 88, false);
        SetItalic(true);
        SetFont("Arial", 6, false);
        PrintString("(Use \"Complainant/Witness/Sponsor\" Addendum sheet if more than one Witness/Sponsor)", X + 13,
                    Y + 10, 88, false);
        SetItalic(false);
        SetFont("Arial", 7, false);
        PrintString("TYPE/SEQUENCE #", X + 191, Y + 1, 88, false);
        PrintString("DD2701 ISSUED", X + 287, Y + 1.5f, 41, true);
        PrintString("YES", X + 296, Y + 9.5f, 12, true);
        PrintString("NO", X + 316, Y + 9.5f, 12, true);
        PrintString("WITNESS #", X + 198, Y + 7.5f, 88, false);
        PrintString("SPONSOR #", X + 248, Y + 7.5f, 88, false);
        PeopleFrame(0, y0 + 15);
    });
    SetItalic(false);
    // Repeats the reset in case the body stopped between the two style changes; otherwise later
    // pages would be drawn with dotted lines. The target is tested again because this also runs
    // when there is none.
    if (gPrintTarget)
        gPrintTarget->DrawStyle = PrintTarget::SolidLine;
}

void ICRPrint::PrintRecord3(Recordset& rs) {
    Guarded("ICR - PrintRecord3", [&] {
        PrintHead(rs);
        const std::unique_ptr<Recordset> victim = RankedPerson(nPrintIncidID, "V", 1);
        if (!victim->IsEOF())
            PrintVictim1(*victim, 23.5f);
        // The sequence numbers below are printed in whatever font is current, so it is set after
        // the victim's data, which may have left another.
        SetFont("Courier New", 10, false);
        const std::unique_ptr<Recordset> witness = RankedPerson(nPrintIncidID, "WS", 1);
        if (!witness->IsEOF()) {
            const float T = nFrameTop;
            const QString type = NullToEmpty(witness->field("Type"));
            const QString number = NullToEmpty(witness->field("SequenceNo"));
            // The lookup accepts either type, and the type found decides which box is crossed and
            // which dotted box gets the number, centred in its 12 units. With any other type both
            // stay empty, but the lines after this still print.
            if (type == "W") {
                PrintCross(191, T + 112.8f, 5, 5, Qt::black, 10, false);
                PrintString(number, 223, T + 111, 12, true);
            } else if (type == "S") {
                PrintCross(241, T + 112.8f, 5, 5, Qt::black, 10, false);
                PrintString(number, 273, T + 111, 12, true);
            }
            // One of the two answers is crossed for whoever was found: a value that is not true,
            // an empty one included, counts as NO.
            PrintCross(witness->field("DD2701").toBool() ? 287 : 308, T + 114, 9, 7, Qt::black, 10, true);
            PrintPeople(*witness, 120);
        }
        const std::unique_ptr<Recordset> suspect = RankedPerson(nPrintIncidID, "AO", 1);
        if (!suspect->IsEOF())
            PrintSuspect(*suspect, 179.5f);
    });
}
