/*
 * Prints the narrative of an incident, which starts on page 4 and runs on over addendum sheets,
 * together with the frame of those sheets. Each call prints one sheet's share: np is 0 for page 4
 * and counts the addendum sheets from 1. The share is worked out from np alone, so sheets can be
 * printed independently as long as the text and line length stay the same.
 */
#include "core/data/errorreport.h"
#include "icr/print/ICRPrint.h"
#include "icr/print/icrform.h"
#include "print/PrintTarget.h"
#include "print/printprimitives.h"
#include "print/printstate.h"

void ICRPrint::PrintNarrative(Recordset& rs, int np) {
    Guarded("ICR - PrintNarrative", [&] {
        const QString text = PrintedNarrative(rs);
        gUnderlineAdditional = true;
        float y;
        if (np == 0) {
            y = nFrameTop + 115;
        } else {
            printIncident(rs);
            y = nFrameTop + 30.125f; // the first line just below the heading bar
        }
        SetFont("Courier New", 10, false);
        PrintNaString(text, 19, y, kNarrativeChars, np);
    });
    // The reset stands after the guarded block and not in it, so an early end of the printing that
    // Guarded absorbs does not leave the flag on for later output.
    gUnderlineAdditional = false;
}

void ICRPrint::PrintNaString(const QString& sSrc, float X, float& Y, int nCharPerline, int np) {
    Guarded("ICR - PrintNaString", [&] {
        const int first = np == 0 ? 0 : nLinesPage4 + nLinesSheet * (np - 1);
        const int last = np == 0 ? nLinesPage4 - 1 : nLinesPage4 + nLinesSheet * np - 1;
        const float pitch = gLineHeight + 3;
        const QStringList& lines = m_narrativeLines.Lines(sSrc, nCharPerline);
        for (qsizetype i = first; i <= last && i < lines.size(); ++i) {
            if (!lines[i].isEmpty())
                PrintString(lines[i], X, Y, 88, false);
            // Empty lines move Y too, which keeps the gaps between paragraphs. Y belongs to the
            // caller and ends one pitch below the last line.
            Y += pitch;
        }
    });
}

void ICRPrint::PrintFramePageN(int) {
    Guarded("ICR - PrintFramePageN", [&] {
        PrintFrameP5_Section1(0, 0);
        // The heavy frame goes on after the section, whose thin rules end on the same edges.
        SheetFrame(kFrameLeft, nFrameTop, kFrameRight, nFrameTop + kFrameHeight);
    });
}

void ICRPrint::PrintFrameP5_Section1(float x0, float y0) {
    Guarded("ICR - PrintFrameP5_Section1", [&] {
        if (!gPrintTarget)
            return;
        const float X = x0, Y = nFrameTop + y0;
        gPrintTarget->DrawWidth = 1;
        ShadedBox(X + 11, Y, X + 196, Y + 20, lTitleColor);
        Rule(X + 11, Y + 20, X + 329, Y + 20);
        ShadedBox(X + 11, Y + 20, X + 329, Y + 28.125f, lHeadColor);
        Rule(X + 196, Y, X + 196, Y + 20);
        Rule(X + 284, Y, X + 284, Y + 20);
        OutlinedBox(X + 290, Y + 8, X + 296, Y + 13);
        OutlinedBox(X + 290, Y + 13, X + 296, Y + 18);
        SetFont("Arial", 12, true);
        PrintString("INCIDENT REPORT ADDENDUM -", X + 11, Y + 4, 185, true);
        PrintString("NARRATIVE SECTION", X + 11, Y + 12, 185, true);
        SetFont("Arial", 7, true);
        PrintString("INCIDENT NUMBER", X + 198, Y + 2, 88, false);
        PrintString("REPORT TYPE:", X + 286, Y + 2, 88, false);
        SetFont("Arial", 6, false);
        PrintString("INITIAL", X + 299, Y + 8, 88, false);
        PrintString("SUPPLEMENTAL", X + 299, Y + 14, 88, false);
        SetFont("Arial", 7, true);
        PrintString("This form is used with OPNAV 5580/1, \"Incident Report\" to record additional Narrative "
                    "information.",
                    X + 11, Y + 22, 318, true);
        // nCurPage and sPageKind must already describe this sheet when the frame is drawn.
        PrintBottom(QString::number(nCurPage), sPageKind);
    });
}
