/*
 * Prints the addendum page for one further suspect in two passes: PrintFramePageS draws the empty
 * form and PrintRecordS fills it from the database. The passes agree through vertical offsets from
 * the frame top, such as 291 for the arrest block, so a section moved in one has to move in the
 * other. A plan entry names its person by type and ordinal, and the first person in it is the one
 * printed.
 */
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/data/recordset.h"
#include "icr/print/ICRPrint.h"
#include "icr/print/icrform.h"
#include "icr/print/icrpersonrow.h"
#include "icr/print/icrsheetremarks.h"
#include "print/printprimitives.h"

namespace {

// Six lines from y 358.
constexpr int kRemarksLines = 5;
constexpr float kRemarksTop = 350;

} // namespace

void ICRPrint::PrintFramePageS(int) {
    Guarded("ICR - PrintFramePageS", [&] {
        PrintFrame_Title(0, 0, "INCIDENT REPORT ADDENDUM -", "SUSPECT/ARRESTEE", true);
        PrintFrameP3_Section3(true, 0, 55,
                              "This form is used with OPNAV 5580/1, \"Incident Report\" to record information on "
                              "additional Suspect or Apprehendees.",
                              QString());
        PrintFrameP3_Section3Desc(0, 178);
        PrintFramePs_Section3(0, 291);
        PrintFramePs_Section4(0, 334);
        SheetFrame(kFrameLeft, nFrameTop, kFrameRight, nFrameTop + kFrameHeight);
    });
}

void ICRPrint::PrintFramePs_Section4(float x0, float y0) {
    Guarded("ICR - PrintFramePs_Section4", [&] {
        SetFont("Arial", 9, false);
        PrintString("ADDITIONAL REMARKS:", x0 + 13, nFrameTop + y0 + 4, 88, false);
        PrintBottom(QString::number(nCurPage), sPageKind);
    });
}

void ICRPrint::PrintRecordS(Recordset& rs, const PlanEntry& entry) {
    Guarded("ICR - PrintRecordS", [&] {
        printIncident(rs);
        // printIncident has already run here, so an entry without persons still gets that part.
        if (entry.persons.isEmpty())
            return;
        const PlanPerson& named = entry.persons.front();
        const std::unique_ptr<Recordset> person = RankedPerson(nPrintIncidID, QString(named.type), named.ordinal);
        if (person->IsEOF())
            return;
        SetFont("Courier New", 10, false);
        float y = nFrameTop + kRemarksTop;
        PrintRemarks(NullToEmpty(person->field("Remarks")), kRemarksX, y, kRemarksChars, kRemarksLines);
        PrintSuspect(*person, 54.5f);
        // The key is the member mPersonID, not a value read in this function, so the query has to
        // stay behind the calls for this person. Without an arrest row the block stays blank.
        Recordset arrest("SELECT * FROM tblPeopleArrest WHERE PersonID = ?", {mPersonID});
        if (!arrest.IsEOF())
            PrintArrest(arrest, 291);
    });
}
