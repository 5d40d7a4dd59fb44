/*
 * Fills in the suspect/arrestee section for one person record: type and sequence number,
 * involvement, personal data, related offenses and description. PrintSuspect stores the person's
 * key in mPersonID first, because the queries for offenses and description are bound to it. Each
 * part is placed from height1, the section's offset below the frame's top.
 */
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/data/recordset.h"
#include "icr/print/ICRPrint.h"
#include "icr/print/offensenumbers.h"
#include "print/formmarks.h"
#include "print/printprimitives.h"

namespace {

void SmallCross(float x, float y) {
    PrintCross(x, y, 4, 4, Qt::black, 10, false);
}

} // namespace

void ICRPrint::PrintSuspect(Recordset& rsdata, float height1) {
    Guarded("ICR - PrintSuspect", [&] {
        const float Y = nFrameTop + height1;
        SetFont("Courier New", 10, false);
        mPersonID = rsdata.field("PersonID").toLongLong();
        const QString type = NullToEmpty(rsdata.field("TYPE"));
        const QString number = NullToEmpty(rsdata.field("SequenceNo"));
        // An arrestee is marked as a suspect too: "A" crosses both boxes and prints the number
        // twice, while "O" fills only the first pair.
        if (type == "O" || type == "A") {
            SmallCross(16, Y + 15);
            PrintString(number, 46, Y + 14, 17, true);
        }
        if (type == "A") {
            SmallCross(69, Y + 15);
            PrintString(number, 102, Y + 14, 17, true);
        }
        // A value other than these four leaves the involvement boxes empty.
        const QString involvement = NullToEmpty(rsdata.field("OtherType"));
        if (involvement == "P")
            SmallCross(259, Y + 10);
        else if (involvement == "C")
            SmallCross(259, Y + 16);
        else if (involvement == "A")
            SmallCross(296, Y + 10);
        else if (involvement == "S")
            SmallCross(296, Y + 16);
        PrintPeople(rsdata, height1 + 21.2f);
        PrintPeople2(rsdata, height1 + 81);
        PrintSex1(rsdata, 105, height1 + 103);
        {
            // The block ends this recordset's life before the description is queried.
            Recordset offenses("SELECT * FROM tblPeopleOffense WHERE PersonID = ?", {mPersonID});
            const QHash<QString, int> numbers = OffenseNumbers(nPrintIncidID);
            if (!offenses.IsEOF() && !numbers.isEmpty()) {
                for (int slot = 1; slot <= 10; ++slot) {
                    const QString code = NullToEmpty(offenses.field(QString("Offense%1").arg(slot, 2, 10, QChar('0'))));
                    // An empty or unnumbered code gives 0 and fills no circle. A code numbered 3
                    // fills the one at x 151.
                    const int n = code.isEmpty() ? 0 : numbers.value(code, 0);
                    if (n >= 1)
                        PrintCircleSolid(124 + 9 * n, Y + 17, 1, Qt::black, 1);
                }
            }
        }
        Recordset description("SELECT * FROM tblPeopleDescription WHERE PersonID = ?", {mPersonID});
        if (!description.IsEOF())
            PrintDescription(description, height1 + 135.5f);
    });
}
