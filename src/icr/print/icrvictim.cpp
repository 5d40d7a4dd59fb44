/*
 * Fills the block that ties a victim to offenses and offenders, by marking numbered circles. One
 * routine serves two forms: the height passed in selects a table of coordinates, and the victim's
 * row in tblPeopleOffense supplies ten offense codes and ten offender keys. Codes become circle
 * numbers through OffenseNumbers, and keys through the SequenceNo of the person they point to.
 */
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/data/recordset.h"
#include "icr/print/ICRPrint.h"
#include "icr/print/offensenumbers.h"
#include "print/formmarks.h"
#include "print/printprimitives.h"
#include "print/vbround.h"

namespace {

// The victim number block on page 2 and on the victim sheet.
struct VictimLayout {
    float numberX;
    int numberWidth;
    float numberY;
    float yesX, noX;
    float firstBubbleX, bubblePitch;
    float offenseY, offenderY;
};

constexpr VictimLayout kPageLayout{177.5f, 21, 17, 198.5f, 215.75f, 235.25f, 9, 9, 21};
constexpr VictimLayout kSheetLayout{11, 52, 15.5f, 65, 86, 110.75f, 10.5f, 8.75f, 21.5f};

// Builds a numbered column name padded to two digits: slot 1 of "Offense" is "Offense01", slot 10
// is "Offense10".
QString Slot(const char* name, int slot) {
    return QString("%1%2").arg(name).arg(slot, 2, 10, QChar('0'));
}

// The leading number of a text, rounded; 0 when there is none.
int LeadingNumber(const QString& text) {
    const QString t = text.trimmed();
    qsizetype end = 0;
    while (end < t.size() && (t[end].isDigit() || t[end] == '.'))
        ++end;
    bool ok = false;
    const double n = t.left(end).toDouble(&ok);
    return ok ? VbRound(n) : 0;
}

} // namespace

void ICRPrint::PrintVitim(Recordset& rs, float height1) {
    Guarded("ICR - PrintVitim", [&] {
        // The height also selects the horizontal positions, so moving a block across 100 changes
        // its whole layout. The victim sheet passes 66.5.
        const VictimLayout& l = height1 > 100 ? kPageLayout : kSheetLayout;
        const float Y = nFrameTop + height1;
        SetFont("Courier New", 10, false);
        PrintString(NullToEmpty(rs.field("SequenceNo")), l.numberX, Y + l.numberY, l.numberWidth, true);
        PrintCross(rs.field("DD2701").toBool() ? l.yesX : l.noX, Y + 16.8f, 6.75f, 9, Qt::black, 10, true);
        mPersonID = rs.field("PersonID").toLongLong();
        // Circle 3 on the sheet lies at 110.75 + 10.5 * 2 = 131.75, the spot where
        // PrintFramePV_Section1 draws it.
        const auto bubble = [&](int n, float y) {
            PrintCircleSolid(l.firstBubbleX + l.bubblePitch * (n - 1), Y + y, 1, Qt::black, 1);
        };
        Recordset victimRow("SELECT * FROM tblPeopleOffense WHERE PersonID = ?", {mPersonID});
        if (victimRow.IsEOF())
            return;
        const QHash<QString, int> numbers = OffenseNumbers(nPrintIncidID);
        for (int k = 1; k <= 10 && !numbers.isEmpty(); ++k) {
            const QString code = NullToEmpty(victimRow.field(Slot("Offense", k)));
            const int n = code.isEmpty() ? 0 : numbers.value(code, 0);
            if (n >= 1)
                bubble(n, l.offenseY);
        }
        // Each offender by its key, not by a search through every person on file.
        for (int k = 1; k <= 10; ++k) {
            const QVariant offender = victimRow.field(Slot("Offender", k));
            if (NullToEmpty(offender).isEmpty())
                continue;
            Recordset person("SELECT SequenceNo FROM tblPeople WHERE PersonID = ?", {offender.toLongLong()});
            if (person.IsEOF())
                continue;
            const int n = LeadingNumber(NullToEmpty(person.field("SequenceNo")));
            // Numbers outside the ten circles are dropped; 12 on the sheet would land at 226.25,
            // past the tenth circle at 205.25.
            if (n >= 1 && n <= 10)
                bubble(n, l.offenderY);
        }
    });
}
