/*
 * Prints the addendum page that holds up to four complainants, witnesses or sponsors in equal
 * slots. PrintFramePageW repeats one slot frame down the page and closes with a shaded strip, and
 * PrintRecordC walks the persons of the plan entry, moving down one slot height for each row it
 * prints. Both sides depend on the same slot height, while the starting offset of the data is a
 * separate number that must follow kFirstSlot.
 */
#include "core/data/errorreport.h"
#include "core/data/recordset.h"
#include "icr/print/ICRPrint.h"
#include "icr/print/icrform.h"
#include "icr/print/icrpersonrow.h"
#include "print/PrintTarget.h"
#include "print/printprimitives.h"
#include "print/printstate.h"

namespace {

constexpr float kSlotHeight = 86;
constexpr float kFirstSlot = 55;

} // namespace

void ICRPrint::PrintFramePageW(int) {
    Guarded("ICR - PrintFramePageW", [&] {
        PrintFrame_Title(0, 0, "INCIDENT REPORT ADDENDUM -", "COMPLAINANT/WITNESS/SPONSOR", true);
        PrintFramePw_Section1(0, kFirstSlot,
                              "This form is used with OPNAV 5580/1, \"Incident Report\" to record information on "
                              "additional Complainants, Witnesses, or Sponsors.");
        // The slots start at 55, 141, 227 and 313, and the strip below them at 399. The later
        // slots pass an empty heading, so their top band is shaded without text.
        for (int slot = 1; slot < 4; ++slot)
            PrintFramePw_Section1(0, kFirstSlot + kSlotHeight * slot, QString());
        PrintFramePw_Section2(0, kFirstSlot + kSlotHeight * 4);
        SheetFrame(kFrameLeft, nFrameTop, kFrameRight, nFrameTop + kFrameHeight);
    });
}

void ICRPrint::PrintFramePw_Section1(float x0, float y0, const QString& heading) {
    Guarded("ICR - PrintFramePw_Section1", [&] {
        if (gPrintTarget)
            gPrintTarget->DrawWidth = 1;
        const float X = x0, Y = nFrameTop + y0;
        // The fills come before the rules; drawn afterwards they would cover the lines along their
        // edges.
        PrintLine(X + 11, Y, X + 329, Y + 11, lHeadColor, "BF");
        PrintLine(X + 274, Y + 11, X + 329, Y + 26, lHeadColor, "BF");
        Rule(X + 11, Y, X + 329, Y);
        Rule(X + 11, Y + 11, X + 274, Y + 11);
        Rule(X + 11, Y + 26, X + 329, Y + 26);
        Rule(X + 228, Y + 19, X + 274, Y + 19);
        Rule(X + 11, Y, X + 11, Y + 11);
        for (float x : {65.f, 228.f})
            Rule(X + x, Y + 11, X + x, Y + 26);
        Rule(X + 274, Y + 11, X + 274, Y + 19);
        // These lines divide the row into a mark cell and a label cell, twice: 228 to 237 is left
        // free for a mark, and 237 to 251 holds YES.
        for (float x : {237.f, 251.f, 260.f, 274.f})
            Rule(X + x, Y + 19, X + x, Y + 26);
        for (float x : {107.f, 156.f, 191.f})
            OutlinedBox(X + x, Y + 18, X + x + 6, Y + 24);
        SetFont("Arial", 7, true);
        PrintString(heading, X + 13, Y + 3, 318, true);
        SetFont("Arial", 7, false);
        PrintString("SEQUENCE NUMBER", X + 13, Y + 13, 88, false);
        PrintString("CATEGORY", X + 67, Y + 13, 88, false);
        PrintString("(X)", X + 91, Y + 13, 88, false);
        PrintString("DD2701 ISSUED", X + 230, Y + 13, 88, false);
        PrintString("COMPLAINANT", X + 115, Y + 19, 88, false);
        PrintString("WITNESS", X + 164, Y + 19, 88, false);
        PrintString("SPONSOR", X + 199, Y + 19, 88, false);
        PrintString("YES", X + 237, Y + 21, 14, true);
        PrintString("NO", X + 260, Y + 21, 14, true);
        PeopleFrame(0, y0 + 26);
    });
}

void ICRPrint::PrintFramePw_Section2(float x0, float y0) {
    Guarded("ICR - PrintFramePw_Section2", [&] {
        const float X = x0, Y = nFrameTop + y0;
        ShadedBox(X + 11, Y, X + 329, Y + 17, lHeadColor);
        PrintBottom(QString::number(nCurPage), sPageKind);
    });
}

void ICRPrint::PrintRecordC(Recordset& rs, const PlanEntry& entry) {
    Guarded("ICR - PrintRecordC", [&] {
        printIncident(rs);
        SetFont("Courier New", 10, false);
        // This is 27.5 below the first slot's top. Subtracting 16 gives 66.5, just under the
        // heading band, and subtracting 1.5 gives 81, where the slot's PeopleFrame begins (55 +
        // 26).
        float base = 82.5f;
        for (const PlanPerson& person : entry.persons) {
            const std::unique_ptr<Recordset> row = RankedPerson(nPrintIncidID, QString(person.type), person.ordinal);
            // A person who is not found does not advance the base, so the next one takes that slot
            // and no gap is left.
            if (row->IsEOF())
                continue;
            PrintPeopleType(*row, base - 16);
            PrintPeople(*row, base - 1.5f);
            // The frame has four slots and nothing here counts them, so the caller must supply no
            // more than four persons in an entry.
            base += kSlotHeight;
        }
    });
}
