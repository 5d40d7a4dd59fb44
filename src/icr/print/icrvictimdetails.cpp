/*
 * Draws and fills the block for victim type, assault circumstances, injury and relationship to the
 * suspect. PrintFramePV_Section3 draws outlines and labels from column tables, while PrintVictim1
 * turns stored codes into crosses through separate code tables. The two sets of tables repeat the
 * same coordinates, so a box moved in one must be moved in the other. The frame measures from the
 * top of the block, but PrintVictim1 measures from the first box row, 11.5 lower.
 */
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/data/recordset.h"
#include "icr/print/ICRPrint.h"
#include "icr/print/icrform.h"
#include "print/formmarks.h"
#include "print/printprimitives.h"

namespace {

// Where the box rows of the block begin below its top, and how far the relationship rows lie
// below the first row of the upper boxes.
constexpr float kVictimDetailsFirstRow = 11.5f;
// Serves two measurements. Added to the first row it gives 11.5 + 46.5 = 58, where the
// relationship boxes start; taken from the block top it is the rule under the upper boxes, since
// five rows of 7 below 11.5 also end at 46.5. A change here moves both.
constexpr float kRelationshipRows = 46.5f;
constexpr float kVictimDetailsRowPitch = 7;

struct VictimDetailsBox {
    float x, dy; // left edge, and top below the first row
};

// A code and the box it marks.
struct CodeBox {
    const char* code;
    VictimDetailsBox box;
};

// Codes are upper case because PrintVictim1 converts the stored value before the lookup. The
// second coordinate is the row times 7, so "G" at 21 is the fourth row, labelled Government.
constexpr CodeBox kVictimTypes[] = {
    {"I", {11, 0}}, {"B", {11, 7}}, {"F", {11, 14}}, {"G", {11, 21}}, {"L", {11, 28}},
    {"R", {71, 0}}, {"S", {71, 7}}, {"O", {71, 14}}, {"U", {71, 21}},
};

struct NumberBox {
    int number;
    VictimDetailsBox box;
};

// Several numbers share the box at {173, 14}, labelled Other Circumstances, so the table maps many
// codes to one box and cannot be indexed by number.
constexpr NumberBox kCircumstances[] = {
    {1, {121, 0}},   {2, {173, 0}},   {3, {121, 7}},   {4, {121, 14}},  {5, {121, 21}},  {6, {121, 28}},
    {8, {173, 7}},   {9, {173, 14}},  {7, {173, 14}},  {20, {173, 14}}, {21, {173, 14}}, {30, {173, 14}},
    {31, {173, 14}}, {32, {173, 14}}, {33, {173, 14}}, {34, {173, 14}}, {10, {173, 21}},
};

// Kept apart from the numbered injuries because an empty injury text selects it, not a code.
constexpr VictimDetailsBox kNoInjury{231, 0};
constexpr NumberBox kInjuries[] = {
    {1, {231, 7}}, {2, {231, 14}}, {3, {231, 21}}, {4, {278, 0}}, {5, {278, 7}}, {6, {278, 14}}, {7, {278, 21}},
};

// These equal the widths of the outlined boxes: 20 - 11 = 9, 129 - 121 = 8 and 238 - 231 = 7.
constexpr float kTypeWidth = 9, kCircumstanceWidth = 8, kInjuryWidth = 7;

const VictimDetailsBox* VictimTypeBox(const QString& code) {
    for (const CodeBox& c : kVictimTypes) {
        if (code == c.code)
            return &c.box;
    }
    return nullptr;
}

// The array size is deduced, so both number tables can use this search. No entry has number 0,
// which lets CodeNumber's result for text without digits end in nullptr and no cross.
template <size_t N> const VictimDetailsBox* NumberedBox(const NumberBox (&table)[N], int number) {
    for (const NumberBox& n : table) {
        if (n.number == number)
            return &n.box;
    }
    return nullptr;
}

// A stored code as a whole number: its leading digits, 0 when it has none.
int CodeNumber(const QString& text) {
    const QString t = text.trimmed();
    qsizetype end = 0;
    while (end < t.size() && t[end].isDigit())
        ++end;
    // "07" gives 7 and "4B" gives 4. Text that starts with a letter leaves nothing to convert,
    // which toInt reports as 0.
    return t.left(end).toInt();
}

void CrossBox(const VictimDetailsBox& box, float top, float width) {
    PrintCross(box.x, top + box.dy, width, 7, Qt::black, 10, true);
}

// The box outlines of a column: `count` rows from `top`, from x1 to x2.
struct VictimDetailsBoxColumn {
    float x1, x2, top;
    int count;
};

constexpr VictimDetailsBoxColumn kVictimDetailsBoxColumns[] = {
    {11, 20, kVictimDetailsFirstRow, 5},   {71, 80, kVictimDetailsFirstRow, 4},   {121, 129, kVictimDetailsFirstRow, 5}, {173, 181, kVictimDetailsFirstRow, 4},
    {231, 238, kVictimDetailsFirstRow, 4}, {278, 285, kVictimDetailsFirstRow, 4}, {11, 20, 58, 5},          {71, 80, 58, 5},
    {127, 136, 58, 5},        {178, 187, 58, 5},        {259, 268, 58, 5},
};

struct LabelColumn {
    float x, top;
    // Columns with four labels leave the last pointer null, and the drawing loop stops there.
    const char* labels[5];
};

constexpr LabelColumn kLabelColumns[] = {
    {22, kVictimDetailsFirstRow, {"Individual", "Business", "Financial Institution", "Government", "Law Enforcement"}},
    {82, kVictimDetailsFirstRow, {"Religious Org'n", "Society/Public", "Other", "Unknown"}},
    {131, kVictimDetailsFirstRow, {"Argument", "Drug Dealing", "Gangland", "Juvenile Gang", "Lovers' Quarrel/Domestic"}},
    {183, kVictimDetailsFirstRow, {"Assault on LE Officer", "Other Felony Involved", "Other Circumstances", "Unknown"}},
    {240, kVictimDetailsFirstRow, {"None", "Broken Bones", "Poss. Int. Injuries", "Severe Laceration"}},
    {287, kVictimDetailsFirstRow, {"Minor Injury", "Major Injury", "Loss of Teeth", "Unconsciousness"}},
    {22, 58, {"Spouse", "Com-Law Spouse", "Parent", "Sibling", "Child"}},
    {82, 58, {"Grandparent", "Grandchild", "In-Law", "Stepparent", "Stepchild"}},
    {138, 58, {"Stepsibling", "Other Family", "Acquaintance", "Friend", "Neighbor"}},
    {189,
     58,
     {"Babysittee (Baby)", "Boy/Girl Friend (B/G Friend)", "Child of B/G Friend", "Homosexual Relationship",
      "Ex-Spouse"}},
    {270, 58, {"Employee", "Employer", "Otherwise Known", "Relationship Unknown", "Stranger"}},
};

} // namespace

void ICRPrint::PrintFramePV_Section3(float x0, float y0) {
    Guarded("ICR - PrintFramePV_Section3", [&] {
        const float X = x0, Y = nFrameTop + y0;
        // The last two rules enclose the relationship part: its boxes start at 58 and five rows of
        // 7 end at 93.
        for (float y : {kVictimDetailsFirstRow, kRelationshipRows, 58.f, 93.f})
            Rule(X + 11, Y + y, X + 329, Y + y);
        // Carries the left edge of the injury boxes, which end after four rows at 39.5, down to
        // the rule at 46.5.
        Rule(X + 231, Y + 39.5f, X + 231, Y + kRelationshipRows);
        for (float x : {121.f, 231.f})
            Rule(X + x, Y, X + x, Y + kVictimDetailsFirstRow);
        for (const VictimDetailsBoxColumn& c : kVictimDetailsBoxColumns) {
            // The bottom of one row is the top of the next, so the boxes of a column touch.
            for (int r = 0; r < c.count; ++r)
                OutlinedBox(X + c.x1, Y + c.top + kVictimDetailsRowPitch * r, X + c.x2, Y + c.top + kVictimDetailsRowPitch * (r + 1));
        }
        SetFont("Arial", 7, true);
        PrintString("TYPE OF VICTIM", X + 11, Y + 3, 110, true);
        PrintString("AGGRAVATED ASSAULT CIRCUMSTANCES", X + 130, Y + 3, 0, false);
        PrintString("INJURY TYPE", X + 260, Y + 3, 0, false);
        PrintString("RELATIONSHIP OF VICTIM TO SUSPECT", X + 48, Y + 49.5f, 0, false);
        SetItalic(true);
        SetFont("Arial", 7, false);
        PrintString("(Max 2)", X + 216, Y + 3, 0, false);
        PrintString("(Max 5)", X + 288, Y + 3, 0, false);
        PrintString("(For multiple suspect's relationships, enter suspect's number in block)", X + 131, Y + 49.5f, 0,
                    false);
        // Italic is meant for the hints in brackets and is switched off before the box labels are
        // printed.
        SetItalic(false);
        SetFont("Arial", 8, false);
        for (const LabelColumn& c : kLabelColumns) {
            for (int r = 0; r < 5 && c.labels[r]; ++r)
                PrintString(c.labels[r], X + c.x, Y + c.top + 1.5f + kVictimDetailsRowPitch * r, 0, false);
        }
    });
}

void ICRPrint::PrintVictim1(Recordset& rs, float height1) {
    Guarded("ICR - PrintVictim1", [&] {
        const float top = nFrameTop + height1;
        SetFont("Courier New", 8, false);
        if (!rs.IsEOF()) {
            // The injury query further down uses this key, so it has to be set first.
            mPersonID = rs.field("PersonID").toLongLong();
            if (const VictimDetailsBox* box = VictimTypeBox(NullToEmpty(rs.field("OtherType")).toUpper()))
                CrossBox(*box, top, kTypeWidth);
        }

        // The incident's circumstances, two crosses at most, whichever offense holds them.
        {
            Recordset offenses(
                "SELECT Circumstance1, Circumstance2 FROM tblOffense WHERE IncidID = ? ORDER BY OffenseNo",
                {nPrintIncidID});
            int crosses = 0;
            // The count is tested here as well because the inner break leaves just the column
            // loop. With 3 alone in the first offense and 5 and 8 in the second, boxes 3 and 5 are
            // crossed and 8 is left out. A code without a box does not use up a cross.
            for (; !offenses.IsEOF() && crosses < 2; offenses.MoveNext()) {
                for (const char* column : {"Circumstance1", "Circumstance2"}) {
                    const VictimDetailsBox* box = NumberedBox(kCircumstances, CodeNumber(NullToEmpty(offenses.field(column))));
                    if (!box)
                        continue;
                    CrossBox(*box, top, kCircumstanceWidth);
                    if (++crosses == 2)
                        break;
                }
            }
        }

        PrintRelationshipBoxes(height1 + kRelationshipRows);

        Recordset victimRow("SELECT Injury FROM tblPeopleOffense WHERE PersonID = ?", {mPersonID});
        // A victim without this row gets no injury mark, not even None; that box needs a row whose
        // injury text is empty.
        if (victimRow.IsEOF())
            return;
        const QString injury = NullToEmpty(victimRow.field("Injury"));
        if (injury.isEmpty())
            CrossBox(kNoInjury, top, kInjuryWidth);
        // Injury codes are packed two characters apiece: "0104" is read as 1 and 4 and marks
        // Broken Bones and Minor Injury. An odd last character is read by itself.
        for (qsizetype i = 0; i < injury.size(); i += 2) {
            if (const VictimDetailsBox* box = NumberedBox(kInjuries, CodeNumber(injury.mid(i, 2))))
                CrossBox(*box, top, kInjuryWidth);
        }
    });
}
