/*
 * Draws the block of the form that describes a person and fills it in. PeopleFrame lays down the
 * rules, boxes and captions; PrintPeople prints the person's row into them, and PrintPeopleType
 * prints the sequence number and crosses the person's role and the DD2701 answer. Vertical
 * positions count from nFrameTop plus the offset given by the caller, so frame and values need the
 * same offset. The value methods have no horizontal offset, so their output meets the frame only
 * where PeopleFrame was called with x0 = 0.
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
#include "print/vbround.h"

namespace {

// The upper left corner of a box of 4 by 4 units, relative to the block.
struct Box {
    float x, y;
};

// Branch codes 1 to 6 and status codes 1 to 7, box by box.
constexpr Box kBranchBoxes[] = {{62, 19}, {84, 19}, {106, 19}, {18, 26}, {62, 26}, {106, 26}};
// The code minus 1 is the index: status 7 takes the box at 279, 26, left of the caption "CIVILIAN"
// at 285, 26. The order must therefore not change.
constexpr Box kStatusBoxes[] = {{183, 19}, {225, 19}, {253, 19}, {279, 19}, {183, 26}, {225, 26}, {279, 26}};

// A caption and its place relative to the block.
struct PeopleLabel {
    float x, y;
    const char* text;
};

// The captions of the boxes start 6 to the right of their box, which leaves a gap of 2 after it. A
// box that is moved needs its caption moved too.
constexpr PeopleLabel kLabels[] = {
    {13, 2, "LAST NAME"},
    {101, 2, "FIRST"},
    {169, 2, "MIDDLE"},
    {223, 2, "SSN/ALIEN REG.#"},
    {290, 2, "GRADE/RANK"},
    {13, 16, "BRANCH OF SERVICE:"},
    {68, 19, "ARMY"},
    {90, 19, "NAVY"},
    {112, 19, "AIR FORCE"},
    {24, 26, "MARINE CORPS"},
    {68, 26, "COAST GUARD"},
    {112, 26, "OTHER: _________"},
    {153, 16, "STATUS:"},
    {189, 19, "REG. (ACTIVE)"},
    {231, 19, "RESERVE"},
    {259, 19, "RETIRED"},
    {285, 19, "NATIONAL GUARD"},
    {189, 26, "FAMILY MEMBER"},
    {231, 26, "CIVILIAN EMPLOYEE"},
    {285, 26, "CIVILIAN"},
    {13, 35, "DUTY STATION/EMPLOYER"},
};

// The person's Branch or Status code: the text's number rounded, 0 for an empty or unreadable text.
int CodeOf(const QVariant& value) {
    // A text such as "2.0" counts as code 2. The 0 for an unreadable text lies outside the range
    // that CrossCode accepts, so no box is crossed.
    bool ok = false;
    const double number = NullToEmpty(value).trimmed().toDouble(&ok);
    return ok ? VbRound(number) : 0;
}

// The cross takes the full 4 by 4 size of the outlined box.
void CrossBox(const Box& box, float top) {
    PrintCross(box.x, top + box.y, 4, 4, Qt::black, 10, false);
}

// The array's own length is the upper limit, so a code beyond the table, such as status 8, crosses
// nothing and does not read past the end.
template <size_t N> void CrossCode(const Box (&boxes)[N], int code, float top) {
    if (code >= 1 && code <= int(N))
        CrossBox(boxes[code - 1], top);
}

} // namespace

// Draws the empty block with its left edge at x0 + 11. The edges used here recur as plain numbers
// in PrintPeople, so a moved rule has to be followed there.
void ICRPrint::PeopleFrame(float x0, float y0) {
    Guarded("ICR - PeopleFrame", [&] {
        const float X = x0, Y = nFrameTop + y0;
        for (float y : {14.f, 33.f, 47.f, 60.f})
            Rule(X + 11, Y + y, X + 329, Y + y);
        // These rules start below the caption line and divide only the strip in which the names
        // are printed.
        for (float x : {99.f, 167.f})
            Rule(X + x, Y + 7, X + x, Y + 14);
        for (float x : {221.f, 288.f})
            Rule(X + x, Y + 8, X + x, Y + 14);
        // Separates the branch boxes from the status boxes.
        Rule(X + 151, Y + 14, X + 151, Y + 33);
        for (float x : {242.f, 279.f})
            Rule(X + x, Y + 33, X + x, Y + 47);
        for (float x : {183.f, 274.f, 296.f})
            Rule(X + x, Y + 47, X + x, Y + 60);
        for (const Box& b : kBranchBoxes)
            OutlinedBox(X + b.x, Y + b.y, X + b.x + 4, Y + b.y + 4);
        for (const Box& b : kStatusBoxes)
            OutlinedBox(X + b.x, Y + b.y, X + b.x + 4, Y + b.y + 4);
        SetFont("Arial", 7, false);
        for (const PeopleLabel& l : kLabels)
            PrintString(l.text, X + l.x, Y + l.y, 88, false);
        // Italic is a setting that lasts until it is reset, so it is switched back before the
        // upright captions that follow.
        SetItalic(true);
        SetFont("Arial", 6, false);
        PrintString("(INCLUDE DEPARTMENT/COMMAND/DIVISION/UNIT, etc.)", X + 69, Y + 35, 88, false);
        SetItalic(false);
        SetFont("Arial", 7, false);
        PrintString("UIC/RUC", X + 244, Y + 35, 88, false);
        PrintString("WORK TELEPHONE", X + 281, Y + 35, 88, false);
        PrintString("ADDRESS", X + 13, Y + 48, 88, false);
        PrintString("CITY", X + 185, Y + 48, 88, false);
        PrintString("STATE", X + 276, Y + 48, 88, false);
        PrintString("ZIP CODE", X + 298, Y + 48, 88, false);
        SetItalic(true);
        SetFont("Arial", 6, false);
        PrintString(" (Include Jr., Sr., II, III, etc.)", X + 37, Y + 2, 88, false);
        SetFont("Arial", 5, false);
        PrintString("(NO GOV.AFF.)", X + 305, Y + 27, 88, false);
    });
    // Placed after the guarded step, so that later text is upright even if a step in between
    // failed.
    SetItalic(false);
}

// Prints the person on which rs stands. The widths are the distances between the frame's rules:
// the first name has 167 - 99 = 68 units and the middle name 221 - 167 = 54.
void ICRPrint::PrintPeople(Recordset& rs, float height1) {
    Guarded("ICR - PrintPeople", [&] {
        const float Y = nFrameTop + height1;
        const auto text = [&rs](const char* column) { return NullToEmpty(rs.field(column)); };
        SetFont("Courier New", 10, false);
        PrintStringIn(text("LastName"), 11, Y + 7, 88, true);
        PrintStringIn(text("FirstName"), 99, Y + 7, 68, true);
        PrintStringIn(text("MiddleName"), 167, Y + 7, 54, true);
        PrintStringIn(text("SSN"), 221, Y + 7, 67, true);
        PrintStringIn(text("Grade"), 288, Y + 7, 41, true);
        const int branch = CodeOf(rs.field("Branch"));
        CrossCode(kBranchBoxes, branch, Y);
        // Code 6 is "OTHER". Its text goes over the underscores of that caption, and its width of
        // 23 ends at the rule at 128 + 23 = 151.
        if (branch == 6) {
            SetFont("Courier New", 10, false);
            PrintStringIn(text("BranchOther"), 128, Y + 25, 23, false);
        }
        CrossCode(kStatusBoxes, CodeOf(rs.field("Status")), Y);
        SetFont("Courier New", 10, false);
        PrintStringIn(text("DutyStation"), 13, Y + 40, 229, false);
        PrintStringIn(text("UIC"), 242, Y + 40, 37, true);
        // A long telephone number takes the smaller size, and so does the address row under it.
        const QString phone = text("WorkPhone");
        // A number written as (NNN) NNN-NNNN has exactly 14 characters and keeps size 10.
        if (phone.size() > 14)
            SetFont("Courier New", 8, false);
        PrintStringIn(phone, 279, Y + 40, 50, true);
        PrintStringIn(text("Address"), 13, Y + 53, 170, false);
        PrintStringIn(text("City"), 185, Y + 53, 89, false);
        PrintStringIn(text("State"), 274, Y + 53, 22, true);
        PrintStringIn(text("Zip"), 296, Y + 53, 33, true);
    });
}

// Prints the line that gives the person's number and role; the offset is that line's own, counted
// from the frame top.
void ICRPrint::PrintPeopleType(Recordset& rs, float height1) {
    Guarded("ICR - PrintPeopleType", [&] {
        const float Y = nFrameTop + height1;
        SetFont("Courier New", 10, false);
        PrintString(NullToEmpty(rs.field("SequenceNo")), 11, Y + 7.5f, 54, true);
        const QString type = NullToEmpty(rs.field("TYPE"));
        // Position 0 stands for no box, so a person of any type other than these three gets no
        // role cross.
        const float x = type == "C" ? 107 : type == "W" ? 156 : type == "S" ? 191 : 0;
        if (x != 0)
            PrintCross(x, Y + 7, 6, 6, Qt::black, 10, false);
        // One of the two boxes is crossed in either case: the one at 228 when the flag is set, the
        // one at 251 when it is not, which includes an empty column.
        const bool issued = rs.field("DD2701").toBool();
        PrintCross(issued ? 228 : 251, Y + 8, 9, 7, Qt::black, 10, false);
    });
}
