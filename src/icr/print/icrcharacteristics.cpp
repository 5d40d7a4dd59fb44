/*
 * Prints the personal details of victims and suspects on the incident report: the empty block of
 * captions and check boxes, the crosses in those boxes and the typed values. The frame is drawn
 * apart from the data, so the two agree only through matching coordinates, with rows of boxes 7
 * units high. Crosses come from one-letter codes in the record, looked up in a single table that
 * serves both layouts. Vertical positions count from nFrameTop.
 */
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/data/recordset.h"
#include "core/data/state.h"
#include "icr/print/ICRPrint.h"
#include "icr/print/icrform.h"
#include "print/formmarks.h"
#include "print/printprimitives.h"
#include "print/vbround.h"

namespace {

// A group of check boxes: the letters of its rows in order, their column's x in the victim and in
// the suspect layout, relative to left1.
struct LetterColumn {
    const char* column;
    const char* letters;
    float victimX, suspectX;
};

// The order of the letters has to match the labels from top to bottom in PrintFramePV_Section2.
// With left1 = 72 the victim positions fall on that frame's columns for x0 = 0, as in 72 + 57.5 =
// 129.5. Race has two entries because its boxes fill two columns.
constexpr LetterColumn kLetterColumns[] = {
    {"Sex", "MFU", 11, 11},         {"Race", "WBI", 57.5f, 48},        {"Race", "AU", 114.5f, 95},
    {"Ethnicity", "HNU", 158, 133}, {"Residency", "RNU", 207.5f, 178},
};

struct CheckColumn {
    float x;
    QStringList labels;
};

void PrintLetterCrosses(Recordset& rs, float left1, float top, bool suspect) {
    SetFont("Courier New", 10, false);
    for (const LetterColumn& c : kLetterColumns) {
        const QString letter = NullToEmpty(rs.field(c.column)).toUpper();
        // The size test keeps out empty text, which indexOf would find at 0, and longer text such
        // as MF, which would match as a run of letters. Race A gives -1 in WBI and row 0 in AU, so
        // it gets one cross.
        const int row = letter.size() == 1 ? int(QString(c.letters).indexOf(letter)) : -1;
        if (row >= 0)
            PrintCross(left1 + (suspect ? c.suspectX : c.victimX), top + 7 * row, 8, 7, Qt::black, 10, true);
    }
}

QString DateOfBirth(Recordset& rs) {
    const QString dob = NullToEmpty(rs.field("DOB"));
    return dob.isEmpty() ? dob : FormatNew(dob, gDateFormat);
}

} // namespace

void ICRPrint::PrintFramePV_Section2(float x0, float y0) {
    Guarded("ICR - PrintFramePV_Section2", [&] {
        PeopleFrame(0, y0);
        const float X = x0, Y = nFrameTop + y0;
        Rule(X + 11, Y + 73, X + 83, Y + 73);
        Rule(X + 11, Y + 87, X + 329, Y + 87);
        Rule(X + 83, Y + 66, X + 329, Y + 66);
        // There is no divider at 186.5, because the second column of race boxes stands under the
        // same RACE caption, which spans 129.5 to 230.
        for (float x : {83.f, 129.5f, 230.f, 279.5f})
            Rule(X + x, Y + 60, X + x, Y + 66);
        const CheckColumn columns[] = {
            {83, {"Male", "Female", "Unknown"}},
            {129.5f, {"White", "Black", "American Indian"}},
            {186.5f, {"Asian", "Unknown"}},
            {230, {"Hispanic", "Non-Hispanic", "Unknown"}},
            {279.5f, {"Resident", "Nonresident", "Unknown"}},
        };
        for (const CheckColumn& c : columns) {
            for (qsizetype i = 0; i < c.labels.size(); ++i)
                OutlinedBox(X + c.x, Y + 66 + 7 * i, X + c.x + 8, Y + 73 + 7 * i);
        }
        SetFont("Arial", 7, true);
        PrintString("SEX", X + 83, Y + 61, VbRound(46.5), true);
        PrintString("RACE", X + 129.5f, Y + 61, VbRound(100.5), true);
        PrintString("ETHNICITY", X + 230, Y + 61, VbRound(49.5), true);
        PrintString("RESIDENT STATUS", X + 279.5f, Y + 61, VbRound(49.5), true);
        SetFont("Arial", 7, false);
        PrintString("DOB", X + 13, Y + 62, 88, false);
        PrintString("POB", X + 13, Y + 75, 88, false);
        SetFont("Arial", 8, false);
        for (const CheckColumn& c : columns) {
            for (qsizetype i = 0; i < c.labels.size(); ++i)
                PrintString(c.labels[i], X + c.x + 10, Y + 66 + 7 * i + 1, 88, false);
        }
    });
}

void ICRPrint::PrintPeople1(Recordset& rs, float height1) {
    Guarded("ICR - PrintPeople1", [&] {
        const float Y = nFrameTop + height1;
        SetFont("Courier New", 10, false);
        PrintString(DateOfBirth(rs), 11, Y + 66, 72, true);
        PrintString(NullToEmpty(rs.field("POB")), 11, Y + 80, 72, true);
    });
}

// height1 leads straight to the first row of boxes: to hit a frame drawn at y0 it has to be y0 +
// 66, whereas PrintPeople1 adds the 66 itself.
void ICRPrint::PrintSex(Recordset& rsdata, float left1, float height1) {
    Guarded("ICR - PrintSex", [&] { PrintLetterCrosses(rsdata, left1, nFrameTop + height1, false); });
}

void ICRPrint::PrintSex1(Recordset& rsdata, float left1, float height1) {
    Guarded("ICR - PrintSex1", [&] { PrintLetterCrosses(rsdata, left1, nFrameTop + height1, true); });
}

void ICRPrint::PrintPeople2(Recordset& rs, float height1) {
    Guarded("ICR - PrintPeople2", [&] {
        const float Y = nFrameTop + height1;
        const auto text = [&rs](const char* column) { return NullToEmpty(rs.field(column)); };
        SetFont("Courier New", 10, false);
        // Each width in this row reaches the x of the next value, as in 11 + 51 = 62, and the last
        // cell ends at 230 + 99 = 329, the right edge of the frame.
        PrintString(text("Hair"), 11, Y + 8, 51, true);
        PrintString(text("Eye"), 62, Y + 8, 39, true);
        PrintString(text("Height"), 101, Y + 8, 33, true);
        PrintString(text("Weight"), 134, Y + 8, 34, true);
        PrintString(DateOfBirth(rs), 168, Y + 8, 62, true);
        PrintString(text("POB"), 230, Y + 8, 99, true);
        PrintString(text("Alias"), 11, Y + 21, 105, true);
    });
}
