/*
 * Draws the empty form of the suspect/arrestee section, which is filled in separately.
 * PrintFrameP3_Section3 draws the heading bar, the type and involvement row, the people frame, the
 * physical data and the characteristics; PrintFrameP3_Section3Desc draws the description block
 * with its groups of choices. Both work from the tables at the top, so boxes and labels come from
 * the same entries, and both count y from nFrameTop plus the caller's offset. They change the
 * shared font and italic, and leave italic off at the end.
 */
#include "core/data/errorreport.h"
#include "icr/print/ICRPrint.h"
#include "icr/print/icrform.h"
#include "print/PrintTarget.h"
#include "print/formmarks.h"
#include "print/printprimitives.h"
#include "print/printstate.h"

#include <QMap>

namespace {

// Left and right edge of a captioned cell, before the caller's x offset. The headings use the
// distance between the edges as their text width.
struct Cell {
    float x1, x2;
    const char* caption;
};

// The physical data row, 15 units from 81 below the block's top.
constexpr Cell kPhysicalCells[] = {
    {11, 62, "HAIR COLOR"}, {62, 101, "EYE COLOR"}, {101, 134, "HEIGHT"},
    {134, 168, "WEIGHT"},   {168, 230, "DOB"},      {230, 329, "POB"},
};

// One column of up to three boxes with their labels. A null label ends the column early, as in the
// second race column, which has two boxes.
struct BoxColumn {
    float x;
    const char* labels[3];
};

// The sex, race, ethnicity and resident status boxes, 8 by 7, three rows from 102 below the top.
constexpr BoxColumn kCharacteristicBoxes[] = {
    {116, {"Male", "Female", "Unknown"}},          {153, {"White", "Black", "American Indian"}},
    {200, {"Asian", "Unknown", nullptr}},          {238, {"Hispanic", "Non-Hispanic", "Unknown"}},
    {283, {"Resident", "Nonresident", "Unknown"}},
};

// Each heading starts where the one before it ends. RACE runs from 153 to 238 because it covers
// two columns of boxes, at 153 and 200.
constexpr Cell kCharacteristicHeadings[] = {
    {116, 153, "SEX"}, {153, 238, "RACE"}, {238, 283, "ETHNICITY"}, {283, 329, "RESIDENT STATUS"}};

// Place of one box, with dy counted from the top of the section, and the label to its right.
struct Involvement {
    float x, dy;
    const char* label;
};

// PrintSuspect sets its crosses at the same x and half a unit below these tops, at 10 and 16.
// Moving a box here means moving its cross there.
constexpr Involvement kInvolvements[] = {
    {259, 9.5f, "PRINCIPAL"}, {259, 15.5f, "CONSPIRATOR"}, {296, 9.5f, "ACCESSORY"}, {296, 15.5f, "SOLICITOR"}};

// A group of choices of the description block: its title and most choices, the x of its boxes and
// the offset b of its first choice line (the choice of code k 4k units below it), as the
// description's crosses are placed.
struct ChoiceGroup {
    const char* title;
    // Goes into the "(Max n)" text after the title.
    int most;
    float x, b;
    QStringList labels;
};

// A label's position is its code, counted from 1, so a label put in the middle would shift the
// codes after it. Groups with the same b share a title line and have to stand in order from left
// to right, since each title is placed by the end of the one before. A group under another needs a
// larger b: FACIAL HAIR's last box ends at 14 + 40 + 11.5 = 65.5, and BUILD's title follows at
// 77.5.
const ChoiceGroup kChoiceGroups[] = {
    {"HAIR",
     2,
     15,
     14,
     {"Unknown", "Bald", "Receding", "Short", "Collar", "Shoulder", "Long", "Coarse", "Fine", "Thick", "Thinning",
      "Wiry", "Other:"}},
    {"HAIR STYLE",
     2,
     42,
     14,
     {"Unknown", "Afro", "Braided", "Bushy", "Crewcut", "Greasy", "Recruit", "Ponytail", "Processed", "Straight",
      "Curly", "Wig", "Part L/R", "Dreadlocks", "Cornrow", "Other:"}},
    {"FACIAL HAIR",
     3,
     76,
     14,
     {"Unknown", "Clean", "Medium", "Mustache", "Goatee", "Lower Lip", "Beard", "Sideburns", "Unshaven", "Other:"}},
    {"BUILD", 1, 76, 70, {"Unknown", "Thin", "Medium", "Heavy", "Muscular"}},
    {"COMPLEXION",
     2,
     112,
     14,
     {"Unknown", "Light", "Medium", "Dark", "Freckled", "Tanned", "Acne", "Pocked", "Ruddy", "Clear", "Other:"}},
    {"APPEARANCE",
     3,
     142,
     14,
     {"Unknown", "Dirty", "Disguised", "Flashy", "Military", "Unkempt", "Odorous", "Neat", "Cap/Hat", "Sunglasses",
      "Glasses", "Gloves", "Mask", "Other:"}},
    {"MARKS", 3, 174, 14, {"Unknown", "Tattoo", "Scar", "Mark"}},
    {"LOCATION",
     3,
     174,
     35,
     {"Eye (Left/Right)", "Face", "Scalp", "Teeth", "Hand (Left/Right)", "Foot (Left/Right)", "Leg (Left/Right)",
      "Arm (Left/Right)", "Shoulder (L/R)", "Hip (Left/Right)", "Stomach", "Chest", "Back", "Neck", "Buttocks",
      "Other:"}},
    {"DRESS",
     3,
     218,
     28,
     {"Unknown", "Gang Attire", "Camouflage", "Swimwear", "Western Attire", "Ragged Attire", "Athletic Attire",
      "Business Attire", "Navy Uniform", "AF Uniform", "Army Uniform", "Marine Uniform", "CG Uniform", "Police Uniform",
      "No Attire (Naked)", "Casual Attire", "Other:"}},
    {"SPEECH",
     2,
     260,
     28,
     {"Unknown", "Accent", "Lisp", "Loud", "Mumbles", "Quiet", "Rapid", "Slow", "Stutters", "Other:"}},
    {"HANDS", 1, 260, 84, {"Unknown", "Right Handed", "Left Handed", "Ambidextrous"}},
    {"DEMEANOR",
     3,
     299,
     28,
     {"Unknown", "Angry", "Apologetic", "Calm", "Disordered", "Irrational", "Nervous", "Polite", "Competent", "Stupor",
      "Violent", "Obscene", "Talkative", "Other:"}},
};

// The least room between two titles on one line of the description block, in grid units.
constexpr float kTitleGap = 1;

} // namespace

// Draws the section x0 to the right and y0 below the frame's top. With b the heading is given the
// full width of the bar and the note starts at the left; without it the heading starts at the left
// and the note follows it. An empty note is left out.
void ICRPrint::PrintFrameP3_Section3(bool b, float x0, float y0, const QString& heading, const QString& note) {
    Guarded("ICR - PrintFrameP3_Section3", [&] {
        if (gPrintTarget)
            gPrintTarget->DrawWidth = 1;
        const float X = x0, Y = nFrameTop + y0;
        ShadedBox(X + 11, Y, X + 329, Y + 8, lHeadColor);
        SetFont("Arial", 8, true);
        float noteX = X + 13;
        if (b) {
            PrintString(heading, X + 11, Y + 1, 318, true);
        } else {
            PrintString(heading, X + 13, Y + 1, 88, false);
            // The width is taken while the heading's own font is still set; after the change to
            // Arial 7 it would no longer be the heading's.
            noteX += PrinterTextWidth(heading) + 4;
        }
        if (!note.isEmpty()) {
            SetItalic(true);
            SetFont("Arial", 7, false);
            PrintString(note, noteX, Y + 1.5f, 88, false);
            SetItalic(false);
        }

        // Type and number, related offenses, involvement.
        for (float x : {121.f, 221.f})
            Rule(X + x, Y + 8, X + x, Y + 21);
        Rule(X + 11, Y + 21, X + 329, Y + 21);
        // The two boxes and the two writing lines match PrintSuspect's crosses at 16 and 69 and
        // its numbers, 17 wide, at 46 and 102.
        OutlinedBox(X + 16, Y + 14.5f, X + 20, Y + 18.5f);
        OutlinedBox(X + 69, Y + 14.5f, X + 73, Y + 18.5f);
        Rule(X + 46, Y + 19, X + 63, Y + 19);
        Rule(X + 102, Y + 19, X + 119, Y + 19);
        // Centres run from 133 to 214, inside the cell between the rules at 121 and 221.
        // PrintSuspect fills circle n by the same 124 + 9n.
        for (int n = 1; n <= 10; ++n)
            PrintCircle(X + 124 + 9 * n, Y + 16.5f, 1.5f, Qt::black, 1);
        for (const Involvement& i : kInvolvements)
            OutlinedBox(X + i.x, Y + i.dy, X + i.x + 4, Y + i.dy + 4);
        SetFont("Arial", 7, false);
        PrintString("TYPE/SEQUENCE #", X + 13, Y + 9, 88, false);
        PrintString("SUSPECT #", X + 22, Y + 14.5f, 88, false);
        PrintString("ARRESTEE #", X + 75, Y + 14.5f, 88, false);
        PrintString("INVOLVEMENT", X + 223, Y + 9.5f, 88, false);
        SetFont("Arial", 6, false);
        PrintString("SUSPECT/ARRESTEE RELATED TO OFFENSE #", X + 123, Y + 8.5f, 98, true);
        for (const Involvement& i : kInvolvements)
            PrintString(i.label, X + i.x + 6, Y + i.dy, 88, false);
        SetFont("Arial", 5, false);
        // Each number gets a width of 8 that begins 4 left of the circle's centre, so it sits
        // above its circle: 129 to 137 for number 1.
        for (int n = 1; n <= 10; ++n)
            PrintString(QString::number(n), X + 124 + 9 * n - 4, Y + 11.5f, 8, true);

        PeopleFrame(0, y0 + 21);

        // Physical data, alias and characteristics.
        for (const Cell& c : kPhysicalCells) {
            // The first cell starts at the section's left edge, where no dividing rule is needed.
            if (c.x1 > 11)
                Rule(X + c.x1, Y + 81, X + c.x1, Y + 96);
        }
        Rule(X + 11, Y + 96, X + 329, Y + 96);
        Rule(X + 116, Y + 96, X + 116, Y + 123);
        for (const Cell& c : kCharacteristicHeadings) {
            // The rule at 116 is already drawn over the full height, so only the inner dividers
            // are added, and only down to the box rows.
            if (c.x1 > 116)
                Rule(X + c.x1, Y + 96, X + c.x1, Y + 102);
        }
        Rule(X + 116, Y + 102, X + 329, Y + 102);
        for (const BoxColumn& c : kCharacteristicBoxes) {
            // The boxes touch: rows start at 102, 109 and 116, and the last one ends at 123 on the
            // closing rule.
            for (int r = 0; r < 3 && c.labels[r]; ++r)
                OutlinedBox(X + c.x, Y + 102 + 7 * r, X + c.x + 8, Y + 109 + 7 * r);
        }
        Rule(X + 11, Y + 123, X + 329, Y + 123);
        SetFont("Arial", 7, false);
        for (const Cell& c : kPhysicalCells)
            PrintString(c.caption, X + c.x1 + 2, Y + 82, 88, false);
        PrintString("ALIAS", X + 13, Y + 97, 88, false);
        SetItalic(true);
        SetFont("Arial", 6, false);
        PrintString("(AKA)", X + 32, Y + 97.5f, 88, false);
        SetItalic(false);
        SetFont("Arial", 7, true);
        for (const Cell& c : kCharacteristicHeadings)
            PrintString(c.caption, X + c.x1, Y + 97, int(c.x2 - c.x1), true);
        SetFont("Arial", 6, false);
        for (const BoxColumn& c : kCharacteristicBoxes) {
            // Labels start 1.5 units after the box, which is 8 wide, and stop at the same null
            // entry as the boxes.
            for (int r = 0; r < 3 && c.labels[r]; ++r)
                PrintString(c.labels[r], X + c.x + 9.5f, Y + 103 + 7 * r, 88, false);
        }
    });
    SetItalic(false);
}

// Draws the description block in two runs over the groups: first the boxes, then the titles and
// labels. The boxes stay strictly under their columns, while a title may be shifted sideways to
// find room.
void ICRPrint::PrintFrameP3_Section3Desc(float x0, float y0) {
    Guarded("ICR - PrintFrameP3_Section3Desc", [&] {
        if (gPrintTarget)
            gPrintTarget->DrawWidth = 1;
        const float X = x0, Y = nFrameTop + y0;
        // These rules cut a corner of 26 units in height out of the upper right for the block's
        // own title. The groups from x 218 on therefore begin lower, with b at 28 instead of 14.
        Rule(X + 213, Y, X + 213, Y + 26);
        Rule(X + 213, Y + 26, X + 329, Y + 26);
        for (const ChoiceGroup& g : kChoiceGroups) {
            // Boxes are 3 by 3 with a gap of 1. "Thin", code 2 of BUILD, lies from 70 + 8 + 8.5 =
            // 86.5 to 89.5.
            for (qsizetype k = 1; k <= g.labels.size(); ++k)
                OutlinedBox(X + g.x, Y + g.b + 4 * k + 8.5f, X + g.x + 3, Y + g.b + 4 * k + 11.5f);
        }
        SetFont("Arial", 7, true);
        PrintString("DESCRIPTION", X + 215, Y + 13, 88, false);
        // A title whose column begins before the title to its left has ended ("COMPLEXION (Max 2)"
        // before "APPEARANCE") moves right just clear of it, and one that would cross the frame's
        // right edge ("DEMEANOR (Max 3)") moves left to end inside it; its boxes stay under the column.
        QMap<float, float> lineEnds; // by the groups' first-line offset
        for (const ChoiceGroup& g : kChoiceGroups) {
            const QString most = QString(" (Max %1)").arg(g.most);
            // Title and "(Max n)" are printed in different fonts, so each is measured in its own.
            // Both widths are needed before the title can be placed, which is why the fonts are
            // set once to measure and again to print.
            SetFont("Arial", 6, true);
            const float titleWidth = PrinterTextWidth(g.title);
            SetItalic(true);
            SetFont("Arial", 5, false);
            const float mostWidth = PrinterTextWidth(most);
            SetItalic(false);
            // The first title on a line finds no earlier end, gets 0 and stays at its column. If
            // COMPLEXION's text ended at 145, APPEARANCE would move from 142 to 146. The right
            // edge is applied last and wins when the two limits conflict.
            const float titleX = std::min(std::max(X + g.x, lineEnds.value(g.b, 0) + kTitleGap),
                                          X + kFrameRight - kTitleGap - titleWidth - mostWidth);
            SetFont("Arial", 6, true);
            PrintString(g.title, titleX, Y + g.b + 7.5f, 88, false);
            SetItalic(true);
            SetFont("Arial", 5, false);
            PrintString(most, titleX + titleWidth, Y + g.b + 8, 88, false);
            // Keeps the end of the title as actually placed, shift included, so that the next
            // group with the same b clears it.
            lineEnds[g.b] = titleX + titleWidth + mostWidth;
            SetItalic(false);
            SetFont("Arial", 6, false);
            // Code k has its label at index k - 1, half a unit above the top of its box.
            for (qsizetype k = 1; k <= g.labels.size(); ++k)
                PrintString(g.labels[k - 1], X + g.x + 5, Y + g.b + 4 * k + 8, 88, false);
        }
    });
    SetItalic(false);
}
