/*
 * Draws page 4 of the incident report in two passes over one layout. PrintFramePage4 lays down the
 * form: bars, captions, cell rules and empty boxes. PrintRecord4 writes one report's values and
 * crosses into it. Both take their positions from the constants below, added to nFrameTop, and
 * both ask the same functions for the box positions, so a change there moves a box and its cross
 * together. The report's own columns come from the recordset passed in, while the suspect,
 * officers, enclosures and counts are looked up by nPrintIncidID.
 */
#include "core/data/database.h"
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/data/icrlookups.h"
#include "core/data/recordset.h"
#include "core/data/storedcodes.h"
#include "icr/print/ICRPrint.h"
#include "icr/print/icrfields.h"
#include "icr/print/icrform.h"
#include "icr/print/icrpersonrow.h"
#include "print/printprimitives.h"

#include <QSqlQuery>

namespace {

// Tops of the page's rows below the frame top.
constexpr float kArrest = 8, kOfficers = 51, kOfficerRows = 67, kNarrative = 105, kEnclosures = 267,
                kEnclosureRows = 275, kOfficials = 317, kOfficialRows = 325, kDisposition = 349, kStatus = 357,
                kNotification = 378, kDistribution = 397;
// The row heights fill the space between the section tops: two officer rows end at 67 + 2 * 19 =
// 105, where the narrative bar begins, three enclosures at 275 + 3 * 14 = 317 and two officials at
// 325 + 2 * 12 = 349. A taller row or a further one needs the tops after it moved as well.
constexpr float kOfficerRow = 19, kEnclosureRow = 14, kOfficialRow = 12;
// GetRestData leaves out the first two officers and the first three enclosures because they are
// printed here, and adds the rest to the narrative. These counts and the ones it tests must change
// together, or rows would be printed twice or dropped.
constexpr int kOfficersOnPage = 2, kEnclosuresOnPage = 3;

// Eight edges bound seven columns: column c runs from edge c to edge c + 1. The captions and the
// database columns below follow the same order.
const QList<float> kOfficerCells = {11, 31, 101, 161, 191, 231, 291, 329};
const QStringList kOfficerCaptions = {"#",      "LAST NAME", "FIRST NAME", "MI", "GRADE/RANK", "DUTY STATION/EMPLOYER",
                                      "BADGE #"};
const char* const kOfficerColumns[] = {"SequenceNo", "LastName",    "FirstName", "MiddleName",
                                       "Grade",      "DutyStation", "BadgeNo"};

// An enclosure's number and the lines of its description.
constexpr float kEnclNoRight = 41;
// Three lines at a pitch of 4.5, begun 1 below the row's top, start at 1, 5.5 and 10 and so stay
// within the row height of 14.
constexpr int kDescriptionChars = 116;
constexpr int kDescriptionLines = 3;
constexpr float kDescriptionPitch = 4.5f;

const QList<float> kOfficialCells = {11, 259, 329};
const QStringList kOfficialCaptions[] = {{"Reporting Official (Name, rank, title)", "DATE"},
                                         {"Approving Official (Name, rank, title)", "DATE"}};

constexpr float kClearedLeft = 145, kDateClearedLeft = 279, kReferredLeft = 101;
// The order of the labels carries meaning: a box is crossed by its number counted from 1, which is
// the code stored with the report. Reordering a list would put the crosses of existing reports in
// the wrong boxes.
const QStringList kStatusLabels = {"UNDER INVESTIGATION", "UNFOUNDED", "CLEARED BY APPREHENSION",
                                   "CLEARED EXCEPTIONALLY"};
const QStringList kClearedLabels = {"DEATH OF OFFENDER",    "PROSECUTION DECLINED", "EXTRADITION DECLINED",
                                    "REFUSED TO COOPERATE", "JUVENILE NO CUSTODY",  "NOT APPLICABLE"};
const QStringList kReferredLabels = {"NCIS", "INVESTIGATIONS", "LOCAL POLICE", "OTHER:"};
// The number of "OTHER:" in kReferredLabels, counted from 1. It must follow that label if the list
// grows.
constexpr int kReferredOther = 4;
const QStringList kDistributionLabels = {
    "COMMANDING OFFICER",    "LEGAL OFFICER/SJA",     "FAMILY ADVOCACY", "EQUAL OPPORTUNITY",
    "MEDICAL/MENTAL HEALTH", "DRUG & ALCOHOL (DAPA)", "OTHER:"};
// Column i belongs to box i + 1, so this order must match kDistributionLabels.
const char* const kDistributionColumns[] = {"DisCO", "DisLegal", "DisFamily", "DisEO", "DisMH", "DisDAPA", "DisOther"};
constexpr float kBoxPitch = 4.6f;

// Used by the frame to draw the boxes and by the record to cross them, as are the three functions
// that follow.
QList<BoxSpot> Page4StatusBoxes(float top) {
    return ColumnBoxes(kStatusLabels, kFrameLeft + 2, top + 7, 2, kBoxPitch);
}
QList<BoxSpot> ClearedBoxes(float top) {
    return ColumnBoxes(kClearedLabels, kClearedLeft + 2, top + 7, 3, kBoxPitch);
}
QList<BoxSpot> ReferredBoxes(float top) {
    // Room after "OTHER:" for the 20 characters of its text in Courier New 8.
    return FlowBoxes(kReferredLabels, kReferredLeft + 2, top + 7.5f, kFrameRight, kBoxPitch, 58);
}
// The boxes start after the printed word "DISTRIBUTION:", whose width is measured in the Arial 7
// in which the frame prints it. The font stays changed on return, so a caller has to set its own
// before printing more text.
QList<BoxSpot> DistributionBoxes(float top) {
    SetFont("Arial", 7, false);
    const float x = kFrameLeft + 2 + PrinterTextWidth("DISTRIBUTION:") + 4;
    // Room after "OTHER:" for the 12 characters of its text in Courier New 8.
    return FlowBoxes(kDistributionLabels, x, top + 6, kFrameRight, 6.5f, 36);
}

// The notification counts: a label and the count after it.
struct Count {
    const char* label;
    float labelX, valueX;
};
constexpr Count kCounts[] = {{"VICTIMS:", 15, 37}, {"WITNESSES:", 55, 81}};
constexpr float kCaseLine = 13.5f;

} // namespace

// The form is the same for every report; what it prints does not depend on the record. The unnamed
// argument is not used.
void ICRPrint::PrintFramePage4(int) {
    Guarded("ICR - PrintFramePage4", [&] {
        const float T = nFrameTop;
        HeadingBar(T, "SECTION VII.  SUSPECT/ARRESTEE (Cont.)", lHeadColor);
        // PrintRecord4 passes the same offset to PrintArrest, which fills this block.
        PrintFramePs_Section3(0, kArrest);

        HeadingBar(T + kOfficers, "SECTION VIII.  ADDITIONAL POLICE OFFICERS", lHeadColor);
        CaptionRow(T + kOfficers + 8, T + kOfficerRows, kOfficerCells, kOfficerCaptions);
        // The cells are drawn without captions, and both rows appear even when the report has
        // fewer officers.
        for (int r = 0; r < kOfficersOnPage; ++r) {
            const float top = T + kOfficerRows + kOfficerRow * float(r);
            CaptionRow(top, top + kOfficerRow, kOfficerCells, {});
        }

        HeadingBar(T + kNarrative, "SECTION IX.  NARRATIVE", lHeadColor);
        HeadingBar(T + kEnclosures, "ENCLOSURES", lHeadColor);
        for (int r = 0; r < kEnclosuresOnPage; ++r) {
            const float top = T + kEnclosureRows + kEnclosureRow * float(r);
            CaptionRow(top, top + kEnclosureRow, {kFrameLeft, kEnclNoRight, kFrameRight}, {"ENCL #"});
        }

        HeadingBar(T + kOfficials, "SECTION X.  REPORTING/APPROVING OFFICIALS", lHeadColor);
        for (int r = 0; r < 2; ++r) {
            const float top = T + kOfficialRows + kOfficialRow * float(r);
            CaptionRow(top, top + kOfficialRow, kOfficialCells, kOfficialCaptions[r]);
        }

        HeadingBar(T + kDisposition, "SECTION XI.  ADMINISTRATIVE DISPOSITION (Admin use only)", lHeadColor);
        CaptionRow(T + kStatus, T + kNotification, {kFrameLeft, kClearedLeft, kDateClearedLeft, kFrameRight},
                   {"INCIDENT STATUS:", "CLEARED EXCEPTIONALLY:", "DATE CLEARED"});
        DrawBoxes(kStatusLabels, Page4StatusBoxes(T + kStatus));
        DrawBoxes(kClearedLabels, ClearedBoxes(T + kStatus));
        CaptionRow(T + kNotification, T + kDistribution, {kFrameLeft, kReferredLeft, kFrameRight},
                   {"NOTIFICATION:", "REFERRED TO/ASSUMED BY:"});
        SetFont("Arial", 6, false);
        for (const Count& c : kCounts)
            PrintString(c.label, c.labelX, T + kNotification + 9, 88, false);
        DrawBoxes(kReferredLabels, ReferredBoxes(T + kNotification));
        SetFont("Arial", 7, false);
        PrintString("CASE #:", kReferredLeft + 2, T + kNotification + kCaseLine, 88, false);
        SetFont("Arial", 7, false);
        PrintString("DISTRIBUTION:", kFrameLeft + 2, T + kDistribution + 2, 88, false);
        DrawBoxes(kDistributionLabels, DistributionBoxes(T + kDistribution));

        PrintBottom("4", sPageKind);
        SheetFrame(kFrameLeft, T, kFrameRight, T + kFrameHeight);
    });
}

// Fills the form from the report on which rs stands. Values missing from the related tables leave
// their cells blank.
void ICRPrint::PrintRecord4(Recordset& rs) {
    Guarded("ICR - PrintRecord4", [&] {
        const float T = nFrameTop;
        PrintHead(rs);
        const auto text = [&rs](const char* column) { return NullToEmpty(rs.field(column)); };

        // Arrestees rank before suspects, so the first person is an arrestee whenever the report
        // has one. If the type found is not "A", there is no arrestee and the arrest block stays
        // empty.
        const std::unique_ptr<Recordset> suspect = RankedPerson(nPrintIncidID, "AO", 1);
        if (!suspect->IsEOF() && NullToEmpty(suspect->field("Type")).toUpper() == "A") {
            Recordset arrest("SELECT * FROM tblPeopleArrest WHERE PersonID = ?", {suspect->field("PersonID")});
            if (!arrest.IsEOF())
                PrintArrest(arrest, kArrest);
        }

        // The sort order has to equal the one in GetRestData, as the two queries split one list:
        // the first two officers here, the others in the narrative.
        QSqlQuery officers = Query("SELECT SequenceNo, LastName, FirstName, MiddleName, Grade, DutyStation, BadgeNo "
                                   "FROM tblPeople WHERE IncidID = ? AND Type = 'P' "
                                   "ORDER BY SequenceNo, PersonID LIMIT ?",
                                   {nPrintIncidID, kOfficersOnPage});
        for (int r = 0; officers.next(); ++r) {
            const float top = T + kOfficerRows + kOfficerRow * float(r);
            // The last edge only closes the seventh cell, so c runs from 0 to 6, one step for each
            // entry of kOfficerColumns.
            for (qsizetype c = 0; c + 1 < kOfficerCells.size(); ++c)
                PrintInCell(NullToEmpty(officers.value(kOfficerColumns[c])), kOfficerCells[c], kOfficerCells[c + 1],
                            top, top + kOfficerRow, 10);
        }

        // Enclosures with equal numbers are told apart by vorna_rowid, as in GetRestData, so that
        // both agree on which three come first.
        QSqlQuery enclosures = Query("SELECT EnclNo, Description FROM tblEnclosure WHERE IncidID = ? "
                                     "ORDER BY EnclNo, vorna_rowid LIMIT ?",
                                     {nPrintIncidID, kEnclosuresOnPage});
        for (int r = 0; enclosures.next(); ++r) {
            const float top = T + kEnclosureRows + kEnclosureRow * float(r);
            // The number and the description take different sizes, so the font is set anew in each
            // row.
            SetFont("Courier New", 10, false);
            PrintString(NullToEmpty(enclosures.value(0)), kFrameLeft, top + 7, int(kEnclNoRight - kFrameLeft), true);
            SetFont("Courier New", 7, false);
            const QStringList lines = CutLines(NullToEmpty(enclosures.value(1)), kDescriptionChars, kDescriptionLines);
            // For the second enclosure the row's top is T + 275 + 14 = T + 289, and its lines are
            // printed at T + 290, T + 294.5 and T + 299.
            for (qsizetype i = 0; i < lines.size() && i < kDescriptionLines; ++i)
                PrintString(lines[i], kEnclNoRight + 1, top + 1 + kDescriptionPitch * float(i), 88, false);
        }

        RowValues(T + kOfficialRows, kOfficialCells,
                  {text("OfficialReporting"), DateText(rs.field("OfficialReportingDate"))});
        RowValues(T + kOfficialRows + kOfficialRow, kOfficialCells,
                  {text("OfficialApproving"), DateText(rs.field("OfficialApprovingDate"))});

        CrossBox(Page4StatusBoxes(T + kStatus), CodeValue(rs.field("IncidentStatus")));
        CrossBox(ClearedBoxes(T + kStatus), CodeValue(rs.field("Cleared")));
        RowValues(T + kStatus + 2, {kDateClearedLeft, kFrameRight}, {DateText(rs.field("ClearedDate"))});

        SetFont("Courier New", 10, false);
        // Kept in the order of kCounts, since the loop pairs label and value by index.
        const QString counts[] = {GetNumber(PersonType::Victim, nPrintIncidID),
                                  GetNumber(PersonType::Witness, nPrintIncidID)};
        for (size_t i = 0; i < std::size(kCounts); ++i)
            PrintString(counts[i], kCounts[i].valueX, T + kNotification + 7.5f, 88, false);
        const QList<BoxSpot> referred = ReferredBoxes(T + kNotification);
        const int referredTo = CodeValue(rs.field("ReferredTo"));
        CrossBox(referred, referredTo);
        // The text after "OTHER:" and the case number exclude each other: code 4 prints
        // RefSpecify, while any other code, or none, prints Case after "CASE #:".
        if (referredTo == kReferredOther) {
            OtherText(text("RefSpecify"), kReferredLabels.last(), referred.last());
        } else {
            // The label's width has to be measured in the font it was printed in, before the
            // switch to Courier New; otherwise the number would start at the wrong place.
            SetFont("Arial", 7, false);
            const float x = kReferredLeft + 2 + PrinterTextWidth("CASE #:") + 2;
            SetFont("Courier New", 8, false);
            PrintString(text("Case"), x, T + kNotification + kCaseLine - 0.5f, 88, false);
        }

        const QList<BoxSpot> distribution = DistributionBoxes(T + kDistribution);
        // These are separate flags and not one code, so several boxes can be crossed. DisFamily,
        // at index 2, crosses box 3.
        for (size_t i = 0; i < std::size(kDistributionColumns); ++i) {
            if (rs.field(kDistributionColumns[i]).toBool())
                CrossBox(distribution, int(i) + 1);
        }
        if (rs.field("DisOther").toBool())
            OtherText(text("DisSpecify"), kDistributionLabels.last(), distribution.last());
    });
}
