#include "core/data/apperror.h"
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/data/recordset.h"
#include "icr/print/ICRPrint.h"
#include "print/formmarks.h"
#include "print/printprimitives.h"
#include "print/vbround.h"

namespace {

constexpr int kErrInvalidArgument = 5;

// A column of choices of the description block: its lines are 4 units apart from the first at b,
// each crossed at x. Codes 1 to `printed` cross their line (0: any code does); a filled Other text
// crosses the line of code `other` and prints at (textX, textY).
struct ChoiceColumn {
    const char* column;
    float x, b;
    int printed;
    const char* otherColumn;
    int other;
    float textX, textY;
};

constexpr ChoiceColumn kBeforeMarksText[] = {
    {"Hair", 15, 14, 12, "HairOther", 13, 20, 67.5f},
    {"HairStyle", 42, 14, 15, "HairStyleOther", 16, 49, 79.5f},
    {"FacialHair", 76, 14, 9, "FacialHairOther", 10, 82, 55.5f},
    {"Build", 76, 70, 5, nullptr, 0, 0, 0},
    {"Complexion", 112, 14, 10, "ComplexionOther", 11, 118, 59.5f},
    {"Appearance", 142, 14, 13, "AppearanceOther", 14, 148, 71.5f},
    {"Marks", 174, 14, 4, nullptr, 0, 0, 0},
};

constexpr ChoiceColumn kAfterMarksText[] = {
    {"Location", 174, 35, 0, "LocationOther", 16, 191, 95.5f},  {"Dress", 218, 28, 16, "DressOther", 17, 235, 92.5f},
    {"Speech", 260, 28, 9, "SpeechOther", 10, 276, 64.5f},      {"Hands", 260, 84, 4, nullptr, 0, 0, 0},
    {"Demeanor", 299, 28, 13, "DemeanorOther", 14, 305, 85.5f},
};

void CrossLine(const ChoiceColumn& c, int code, float top) {
    PrintCross(c.x, top + c.b + 4 * code - 3, 3, 2, Qt::black, 7, false);
}

void PrintColumn(Recordset& rs, const ChoiceColumn& c, float top) {
    QString codes = NullToEmpty(rs.field(c.column));
    while (!codes.isEmpty()) {
        // The codes are stored two digits each; a text cut short is an error of the row.
        if (codes.size() < 2)
            throw AppError(kErrInvalidArgument, "Invalid procedure call or argument");
        bool ok = false;
        const double number = codes.left(2).trimmed().toDouble(&ok);
        const int code = ok ? VbRound(number) : 0;
        codes.remove(0, 2);
        if (c.printed == 0 || (code >= 1 && code <= c.printed))
            CrossLine(c, code, top);
    }
    if (!c.otherColumn)
        return;
    const QString other = NullToEmpty(rs.field(c.otherColumn));
    if (other.isEmpty())
        return;
    CrossLine(c, c.other, top);
    PrintString(other, c.textX, top + c.textY, 88, false);
}

} // namespace

void ICRPrint::PrintDescription(Recordset& rs, float height1) {
    Guarded("ICR - PrintDescription", [&] {
        const float Y = nFrameTop + height1;
        for (const ChoiceColumn& c : kBeforeMarksText)
            PrintColumn(rs, c, Y);
        SetFont("Courier New", 8, false);
        PrintString(NullToEmpty(rs.field("MarksDescription")), 215, Y + 7, 88, false);
        for (const ChoiceColumn& c : kAfterMarksText)
            PrintColumn(rs, c, Y);
    });
}
