/*
 * Draws the arrestee-only block in two passes: PrintFramePs_Section3 paints the grounds, boxes,
 * rules and labels, and PrintArrest puts the crosses and texts of one arrest row on top. The two
 * share no table of positions; PrintArrest repeats the box coordinates of the frame, so a box
 * moved in one must be moved in the other. The frame has to be drawn first, since its fills would
 * hide the crosses. PrintArrest uses absolute x positions, so the passes line up only for a frame
 * drawn at x0 = 0.
 */
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/data/recordset.h"
#include "core/data/state.h"
#include "icr/print/ICRPrint.h"
#include "icr/print/icrform.h"
#include "print/PrintTarget.h"
#include "print/formmarks.h"
#include "print/printprimitives.h"
#include "print/printstate.h"

namespace {

constexpr int kReadingUpward = 900;

// Cuts a tick box out of the coloured ground, so it must be drawn after that ground.
void WhiteBox(float x1, float y1, float x2, float y2) {
    ShadedBox(x1, y1, x2, y2, Qt::white);
}

struct Label {
    float x, y;
    int width;
    const char* text;
};

// Positions are offsets from the block's top left corner. The weapon labels start 2 units below
// the top of their box: "Handgun" at 18 belongs to the box from 16 to 23.
constexpr Label kChoiceLabels[] = {
    {42, 10.5f, 60, "On View"},
    {42, 17.5f, 60, "Summons/Cited"},
    {42, 24.5f, 60, "Taken Into Custody"},
    {106, 13.5f, 73, "Multiple"},
    {106, 21.5f, 73, "Count Arrestee"},
    {106, 29.5f, 73, "Not Applicable"},
    {173, 11, 111, "Unarmed"},
    {173, 18, 111, "Handgun"},
    {173, 25, 111, "Rifle"},
    {173, 32, 111, "Shotgun"},
    {211, 11, 111, "Lethal Cutting Instrument"},
    {211, 18, 111, "Club/Blackjack/Brass Knuckles"},
    {211, 25, 111, "Other (specify)"},
    {202, 32, 111, "_________________________________"},
    {286, 17, 54, "Handled Within"},
    {293, 22, 54, "Department"},
    {286, 30, 54, "Refered to"},
    {292, 35, 54, "Other Authority"},
};

// The weapon box (1 to 7) of a weapon code, 0 for none. A firearm's code crosses its box with or
// without the letter of its kind of fire (S, M or A).
int WeaponBox(const QString& code) {
    if (code == "01")
        return 1;
    if (code == "16")
        return 5;
    if (code == "17")
        return 6;
    // The third character counts only when it is S, M or A: "11S" gives box 2 like "11", while
    // "11X" gives 0. The codes 01, 16 and 17 are matched whole above, so "16S" also ends at 0.
    // Letters must arrive in upper case, which PrintArrest sees to.
    const bool lettered = code.size() == 3 && QString("SMA").contains(code[2]);
    if (code.size() != 2 && !lettered)
        return 0;
    const QString kind = code.left(2);
    return kind == "11" || kind == "12" ? 2 : kind == "13" ? 3 : kind == "14" ? 4 : kind == "15" ? 7 : 0;
}

void BigCross(float x, float y, float width, float height) {
    PrintCross(x, y, width, height, Qt::black, 10, true);
}

// Where a text too long for the line is broken: after the last separator among its first 24
// characters, or after the 24th.
qsizetype FirstLineLength(const QString& text) {
    // The text must have at least 24 characters, because the scan starts at index 23; PrintArrest
    // calls this only for longer ones. The separator stays on the first line: "Baseball bat,
    // wooden handle" has its last early blank at index 20, so 21 is returned and "handle" goes to
    // the second line.
    constexpr qsizetype kLine = 24;
    for (qsizetype i = kLine - 1; i >= 0; --i) {
        if (QString(",. :-").contains(text[i]))
            return i + 1;
    }
    return kLine;
}

} // namespace

void ICRPrint::PrintFramePs_Section3(float x0, float y0) {
    Guarded("ICR - PrintFramePs_Section3 ", [&] {
        const float X = x0, Y = nFrameTop + y0;
        // The order matters from here on: the heading ground, the darker strip over its left part,
        // the white boxes, and then the rules that cross them and the texts.
        ShadedBox(X + 11, Y, X + 329, Y + 43, lHeadColor);
        ShadedBox(X + 11, Y, X + 31, Y + 43, lTitleColor);
        Rule(X + 31, Y + 9, X + 275, Y + 9);
        Rule(X + 31, Y + 30, X + 91, Y + 30);
        Rule(X + 275, Y + 15, X + 329, Y + 15);
        for (int i = 0; i < 3; ++i)
            WhiteBox(X + 31, Y + 9 + 7 * i, X + 40, Y + 16 + 7 * i);
        for (int i = 0; i < 4; ++i)
            WhiteBox(X + 164, Y + 9 + 7 * i, X + 171, Y + 16 + 7 * i);
        for (int i = 0; i < 3; ++i)
            WhiteBox(X + 202, Y + 9 + 7 * i, X + 209, Y + 16 + 7 * i);
        // Some of these rules run along the edges of the white boxes, at 31 and 164 for example,
        // and would be partly covered if drawn before them.
        for (float x : {31.f, 91.f, 164.f, 275.f})
            Rule(X + x, Y, X + x, Y + 43);
        Rule(X + 171, Y + 9, X + 171, Y + 37);
        for (float x : {202.f, 209.f})
            Rule(X + x, Y + 9, X + x, Y + 30);
        for (float y : {14.f, 22.f, 30.f})
            WhiteBox(X + 100, Y + y, X + 104, Y + y + 4);
        for (float y : {18.f, 31.f})
            WhiteBox(X + 278, Y + y, X + 284, Y + y + 6);
        PrintStringTurned("ARRESTEE", X + 17, Y + 34, "Arial", 8, true, kReadingUpward);
        PrintStringTurned("ONLY", X + 22, Y + 28, "Arial", 8, true, kReadingUpward);
        SetFont("Arial", 7, true);
        PrintString("TYPE OF ARREST", X + 31, Y + 2.5f, 60, true);
        PrintString("MULTIPLE CLEARANCE", X + 91, Y + 2.5f, 73, true);
        PrintString("ARRESTEE WAS ARMED WITH", X + 174, Y + 2.5f, 111, false);
        PrintString("DISPOSITON OF", X + 275, Y + 3, 54, true);
        PrintString("JUVENILE", X + 275, Y + 8, 54, true);
        SetItalic(true);
        SetFont("Arial", 7, false);
        PrintString("(X up to Two)", X + 237, Y + 2.5f, 111, false);
        SetItalic(false);
        SetFont("Arial", 6, true);
        PrintString("DATE ARRESTED:", X + 33, Y + 32, 60, false);
        SetFont("Arial", 7, false);
        for (const Label& l : kChoiceLabels)
            PrintString(l.text, X + l.x, Y + l.y, l.width, false);
    });
}

void ICRPrint::PrintArrest(Recordset& rs, float height1) {
    Guarded("ICR - PrintArrest", [&] {
        const float Y = nFrameTop + height1;
        // The comparisons below are with capitals, so a stored "o" counts as "O". An empty or
        // unknown code matches none of them and leaves its boxes blank.
        const auto code = [&rs](const char* column) { return NullToEmpty(rs.field(column)).toUpper(); };
        SetFont("Courier New", 10, false);
        const QString type = code("Type");
        if (type == "O")
            BigCross(31, Y + 9, 9, 7);
        else if (type == "S")
            BigCross(31, Y + 16, 9, 7);
        else if (type == "T")
            BigCross(31, Y + 23, 9, 7);
        const QString multiple = code("Multiple");
        if (multiple == "M")
            BigCross(100, Y + 14, 4, 4);
        else if (multiple == "C")
            BigCross(100, Y + 22, 4, 4);
        else if (multiple == "N")
            BigCross(100, Y + 30, 4, 4);
        // Boxes 1 to 4 stand in the column at 164 and 5 to 7 in the one at 202, 7 units apart.
        // Code "14A" is box 4 and lands at Y + 30; code "17" is box 6 and lands at Y + 16. Box 0
        // draws nothing.
        for (const char* column : {"ArmedWith1", "ArmedWith2"}) {
            const int w = WeaponBox(code(column));
            if (w >= 1 && w <= 4)
                BigCross(164, Y + 9 + 7 * (w - 1), 7, 7);
            else if (w >= 5)
                BigCross(202, Y + 9 + 7 * (w - 5), 7, 7);
        }
        // A text alone is enough to cross "Other (specify)", even when neither weapon code is 15.
        // If one is, box 7 has its cross at the same place, 9 + 7 * 2 = 23, and the second cross
        // falls on the first.
        const QString other = NullToEmpty(rs.field("ArmedWithOther"));
        if (!other.isEmpty()) {
            BigCross(202, Y + 23, 7, 7);
            SetFont("Courier New", 8, false);
            if (other.size() <= 24) {
                PrintString(other, 202, Y + 31, 110, false);
            } else {
                // The text is split once only: the whole remainder goes to the second line, 6
                // units lower, however long it is.
                const qsizetype n = FirstLineLength(other);
                PrintString(other.left(n), 202, Y + 31, 110, false);
                PrintString(other.mid(n), 202, Y + 37, 110, false);
            }
        }
        SetFont("Courier New", 10, false);
        const QString disposition = code("Dispostion");
        // H crosses the upper box, beside "Handled Within Department", and R the lower one, beside
        // "Refered to Other Authority".
        if (disposition == "H")
            BigCross(278, Y + 18, 6, 6);
        else if (disposition == "R")
            BigCross(278, Y + 31, 6, 6);
        // A Null date is caught before formatting and prints as empty text.
        const QVariant date = rs.field("ArrestDate");
        SetFont("Courier New", 10, false);
        PrintString(date.isNull() ? QString() : FormatNew(NullToEmpty(date), gDateFormat), 31, Y + 36, 60, true);
    });
}
