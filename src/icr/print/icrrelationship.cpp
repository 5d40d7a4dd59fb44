/*
 * Marks a person's relationship boxes from the ten relationship slots of the offense row found by
 * mPersonID. PrintRelationshipBoxes works in three passes: it prints the codes held by a single
 * slot, cuts each group of slots sharing a code down to its first slot, then prints each group's
 * offender numbers as one comma list. Relation_i picks the box, PrintNumber_RelationShip decides
 * between a number and a cross, and RelationShipMuilt finds the slots that share a code.
 */
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/data/recordset.h"
#include "icr/print/ICRPrint.h"
#include "print/formmarks.h"
#include "print/printprimitives.h"

#include <array>

namespace {

// The relationship codes by box index; VO (index 25) has no box.
const QStringList kRelationCodes = {"SE", "CS", "PA", "SB", "CH", "GP", "GC", "IL", "SP", "SC", "SS", "OF", "AQ",
                                    "FR", "NE", "BE", "BG", "CF", "HR", "XS", "EE", "ER", "OK", "RU", "ST", "VO"};
constexpr float kBoxColumns[] = {11, 71, 127, 178, 259};
constexpr int kRelationshipNoBox = 25;

// The slot is padded to two digits: slot 3 of "Relationship" gives "Relationship03", slot 10 gives
// "Relationship10".
QString SlotColumn(const char* name, int slot) {
    return QString("%1%2").arg(name).arg(slot, 2, 10, QChar('0'));
}

} // namespace

int ICRPrint::Relation_i(const QString& s) {
    const qsizetype i = kRelationCodes.indexOf(s);
    // A text that is no code marks no box.
    return i < 0 ? kRelationshipNoBox : int(i);
}

// True when a slot besides the first one holding s is filled, with the same code or another. A
// lone relationship thus gets a cross, while several get numbers that tell the offenders apart.
bool ICRPrint::PrintNumber_RelationShip(Recordset& rs, const QString& s) {
    bool result = false;
    Guarded("ICR - PrintNumber_RelationShip", [&] {
        int found = 0;
        for (int k = 1; k <= 10 && found == 0; ++k) {
            if (NullToEmpty(rs.field(SlotColumn("Relationship", k))) == s)
                found = k;
        }
        if (found == 0)
            return;
        for (int k = 1; k <= 10; ++k) {
            if (k != found && !NullToEmpty(rs.field(SlotColumn("Relationship", k))).isEmpty())
                result = true;
        }
    });
    return result;
}

// Gives one digit for each slot holding s, counted from 0 so that slot 10 still fits in one
// character. Slots 1 and 3 with the same code give "02".
QString ICRPrint::RelationShipMuilt(Recordset& rs, const QString& s) {
    QString digits;
    Guarded("ICR - RelationMulit", [&] {
        for (int k = 1; k <= 10; ++k) {
            if (NullToEmpty(rs.field(SlotColumn("Relationship", k))) == s)
                digits += QChar('0' + k - 1);
        }
    });
    return digits;
}

void ICRPrint::PrintRelationship(const QString& stmp, float height1, int i, bool flag) {
    Guarded("ICR - PrintRelationship", [&] {
        SetFont("Courier New", 8, false);
        if (i < 0 || i > 24)
            return;
        // Five boxes to a column, 7 units apart: index 7 (IL) falls in column 1 at x 71, two rows
        // or 14 units below the column's first box.
        const float x = kBoxColumns[i / 5], top = nFrameTop + height1 + 7 * (i % 5);
        if (flag)
            PrintString(stmp, x, top + 0.5f, 9, true);
        else
            PrintCross(x, top, 9, 7, Qt::black, 10, true);
    });
}

void ICRPrint::PrintRelationshipBoxes(float height1) {
    Recordset rs("SELECT * FROM tblPeopleOffense WHERE PersonID = ?", {mPersonID});
    if (rs.IsEOF())
        return;
    std::array<int, 10> box{};
    std::array<QString, 10> number, sharing;
    for (int k = 1; k <= 10; ++k) {
        const QString code = NullToEmpty(rs.field(SlotColumn("Relationship", k)));
        if (code.isEmpty())
            continue;
        box[k - 1] = Relation_i(code);
        if (box[k - 1] == kRelationshipNoBox)
            continue;
        const bool asNumber = PrintNumber_RelationShip(rs, code);
        number[k - 1] = NullToEmpty(rs.field(SlotColumn("Offender", k)));
        // Set before the number is checked, so a slot without a number still counts in its group.
        sharing[k - 1] = RelationShipMuilt(rs, code);
        if (number[k - 1].isEmpty())
            continue;
        // The offender by its key: its number as printed, or nothing when it is gone.
        Recordset offender("SELECT SequenceNo FROM tblPeople WHERE PersonID = ?",
                           {rs.field(SlotColumn("Offender", k)).toLongLong()});
        if (offender.IsEOF()) {
            number[k - 1].clear();
            continue;
        }
        number[k - 1] = NullToEmpty(offender.field("SequenceNo"));
        // Slot 2 alone with its code has "1" here and prints at once; a longer string waits for
        // the last pass.
        if (sharing[k - 1] == QString(QChar('0' + k - 1)))
            PrintRelationship(number[k - 1], height1, box[k - 1], asNumber);
    }
    // With "02" in slots 1 and 3, slot 3 is cleared, so the shared box is printed once.
    for (int i = 0; i < 10; ++i) {
        if (sharing[i].size() < 2)
            continue;
        for (int j = 0; j < 10; ++j) {
            if (j != i && sharing[j] == sharing[i])
                sharing[j].clear();
        }
    }
    for (int i = 0; i < 10; ++i) {
        if (sharing[i].size() < 2)
            continue;
        // An empty number vanishes while the list is still empty and leaves an empty item after.
        QString list;
        for (const QChar d : sharing[i]) {
            const QString& item = number[d.digitValue()];
            list = list.isEmpty() ? item : list + "," + item;
        }
        if (!list.isEmpty())
            PrintRelationship(list, height1, box[i], true);
    }
}
