/*
 * Prints page 1 of the incident report: administration, complainant, the first three offenses,
 * dates and place, weather and lighting. PrintFramePage1 draws the empty form and PrintRecord1
 * fills it from the incident's record and from queries for the complainant, the offenses and the
 * places. Neither hands positions to the other; both work them out from the same row tops, cell
 * edges and label lists, so a change to one of those constants moves form and data together.
 */
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/data/icrlookups.h"
#include "core/data/recordset.h"
#include "core/data/storedcodes.h"
#include "icr/print/ICRPrint.h"
#include "icr/print/icrfields.h"
#include "icr/print/icrform.h"
#include "icr/print/icroffenseblocks.h"
#include "icr/print/icrpersonrow.h"
#include "print/printprimitives.h"

namespace {

// Page 1 holds the offenses numbered 1 to 3.
constexpr int kPage1FirstOffense = 1;

// Tops of the page's rows below the frame top.
constexpr float kAdministration = 63, kReceived = 77, kComplainant = 98, kOffenseTable = 166, kLocations = 266.75f,
                kDates = 329.75f, kWeather = 343.75f, kLighting = 357.75f, kBlank = 371.75f;
// Added to a row's top in BoxRow, so it shifts the drawn boxes and their crosses alike.
constexpr float kBoxLine = 5.5f; // the boxes of a row below its top

// A list of edges, one longer than its captions: caption i lies between edges i and i + 1.
// PrintRecord1 passes its values in the same order.
const QList<float> kAdministrationCells = {11, 81, 126, 186, 236, 329};
const QStringList kAdministrationCaptions = {"ORI NUMBER", "STATUS CODE", "DATE RECEIVED", "TIME RECEIVED (hhmm)",
                                             "DATE SUBMITTED"};
const QList<float> kDateCells = {11, 71, 131, 166, 201, 329};
const QStringList kDateCaptions = {"DATE FROM", "DATE TO", "TIME FROM", "TIME TO", "GENERAL INCIDENT LOCATION"};

// The order is the stored code, counted from 1: code 6 crosses the sixth box, OTHER:. Moving a
// label would make existing records cross the wrong box. The weather and lighting lists work the
// same way.
const QStringList kReceivedBoxes = {"IN PERSON", "BY ALARM", "BY TELEPHONE", "BY CRIME STOP CALL/911",
                                    "BY RADIO",  "OTHER:"};
const QStringList kWeatherLabels = {"CLEAR", "CLOUDY", "RAIN", "FOGGY", "ICE", "SNOW", "UNKNOWN", "OTHER:"};
const QStringList kLightingBoxes = {"DAYLIGHT", "UNKNOWN", "DUSK", "DAWN", "DARK (LIGHTED)", "DARK (NOT LIGHTED)"};
// Must stay the place of OTHER: in kReceivedBoxes, since PrintRecord1 writes the free text beside
// the last box when the code equals this.
constexpr int kReceivedOther = 6;
constexpr int kWeatherOther = 8;

// A row of boxes after its caption: the caption in Arial 7 at (13, top + 2) and the boxes on one
// line after it, leaving room for an Other text of `reserve` units.
QList<BoxSpot> BoxRow(float top, const QString& caption, const QStringList& labels, float reserve) {
    // The font is set before measuring, because the caption's width depends on it and decides
    // where the boxes begin. A caption 60 units wide puts the start at 11 + 2 + 60 + 4 = 77.
    SetFont("Arial", 7, false);
    const float x = kFrameLeft + 2 + PrinterTextWidth(caption) + 4;
    return FlowBoxes(labels, x, top + kBoxLine, kFrameRight, 0, reserve);
}

// Boxes are drawn where BoxRow puts them, and PrintRecord1 calls BoxRow again with the same
// caption, labels and reserve to find them. If one of these arguments differs between the two, the
// crosses miss their boxes.
void DrawBoxRow(float top, float bottom, const QString& caption, const QStringList& labels, float reserve) {
    Rule(kFrameLeft, bottom, kFrameRight, bottom);
    SetFont("Arial", 7, false);
    PrintString(caption, kFrameLeft + 2, top + 2, 88, false);
    DrawBoxes(labels, BoxRow(top, caption, labels, reserve));
}

// Room for the Other texts: 12 and 10 characters of Courier New 8.
constexpr float kReceivedReserve = 36, kWeatherReserve = 30;

} // namespace

void ICRPrint::PrintFramePage1(int) {
    Guarded("ICR - PrintFramePage1", [&] {
        const float T = nFrameTop;
        PrintFrame_Title(0, 0, "INCIDENT REPORT", QString(), false);
        HeadingBar(T + 55, "SECTION I.  ADMINISTRATIVE", lHeadColor);
        CaptionRow(T + kAdministration, T + kReceived, kAdministrationCells, kAdministrationCaptions);
        DrawBoxRow(T + kReceived, T + 90, "INCIDENT RECEIVED:", kReceivedBoxes, kReceivedReserve);
        HeadingBar(T + 90, "SECTION II.  COMPLAINANT (if not Victim/Witness)", lHeadColor);
        PeopleFrame(0, kComplainant);
        HeadingBar(T + 158, "SECTION III.  OFFENSE", lHeadColor);
        // Three rows make the table 53.625 + 39 + 8.125 = 100.75 high, so from 166 it ends at
        // 266.75, which is kLocations. Raising kOffensesOnPage1 would need the rows below moved
        // down.
        OffenseTableFrame(kFrameLeft, T + kOffenseTable, kPage1FirstOffense, kOffensesOnPage1, lHeadColor);
        // Takes the offset without T, since the section adds nFrameTop itself.
        PrintFramePo_Section3(0, kLocations);
        CaptionRow(T + kDates, T + kWeather, kDateCells, kDateCaptions);
        DrawBoxRow(T + kWeather, T + kLighting, "WEATHER (Max 3):", kWeatherLabels, kWeatherReserve);
        DrawBoxRow(T + kLighting, T + kBlank, "LIGHTING:", kLightingBoxes, 0);
        PrintBottom("1", sPageKind);
        SheetFrame(kFrameLeft, T, kFrameRight, T + kFrameHeight);
    });
}

void ICRPrint::PrintRecord1(Recordset& rs) {
    Guarded("ICR - PrintRecord1", [&] {
        const float T = nFrameTop;
        printIncident(rs);
        const auto text = [&rs](const char* column) { return NullToEmpty(rs.field(column)); };
        RowValues(T + kAdministration, kAdministrationCells,
                  {text("ORI"), text("ICRstatus"), DateText(rs.field("ReceivedDate")),
                   TimeText(rs.field("ReceivedTime")), DateText(rs.field("SubmittedDate"))});

        const int received = CodeValue(rs.field("ReceivedHow"));
        // Found again with the arguments the frame used, not remembered from it.
        const QList<BoxSpot> receivedBoxes =
            BoxRow(T + kReceived, "INCIDENT RECEIVED:", kReceivedBoxes, kReceivedReserve);
        CrossBox(receivedBoxes, received);
        // The text is printed only with the OTHER: code, so one left in the record beside another
        // code stays off the form.
        if (received == kReceivedOther)
            OtherText(text("ReceivedOther"), kReceivedBoxes.last(), receivedBoxes.last());

        const std::unique_ptr<Recordset> complainant = RankedPerson(nPrintIncidID, "C", 1);
        // Without a complainant the section keeps its empty frame and the rest of the page still
        // prints.
        if (!complainant->IsEOF())
            PrintPeople(*complainant, kComplainant);

        const QList<OffenseLine> offenses = OffensesNumbered(nPrintIncidID, kPage1FirstOffense, kOffensesOnPage1);
        PrintOffenseStatus(offenses, kFrameLeft, T + kOffenseTable, kPage1FirstOffense);
        // The 53.625 is the height of the status block and table head above the first row, kept as
        // kFirstRow where the table frame is drawn.
        PrintOffenseRows(offenses, kFrameLeft, T + kOffenseTable + 53.625f, kPage1FirstOffense);
        PrintOffenseLocations(offenses, kFrameLeft, T + kLocations);

        // Read for PlaceOf, which turns the stored location code into the text of the last cell.
        Recordset locations("SELECT CODE, PLACE FROM LOCATION ORDER BY CODE");
        RowValues(T + kDates, kDateCells,
                  {DateText(rs.field("StartDate")), DateText(rs.field("EndDate")), TimeText(rs.field("StartTime")),
                   TimeText(rs.field("EndTime")), PlaceOf(locations, text("ICRlocation"))});

        const QList<BoxSpot> weatherBoxes = BoxRow(T + kWeather, "WEATHER (Max 3):", kWeatherLabels, kWeatherReserve);
        // A stored text of one, two or three codes; any other length ticks no box, as in the editor.
        const QString weatherText = text("Weather").trimmed();
        // An odd length gives an empty list, so the loop crosses nothing and the Other text is
        // skipped as well. "0308" passes this test and goes on to be decoded, while "308" does
        // not.
        const QList<int> weather = weatherText.size() % 2 == 0 ? DecodeMultiChoice(weatherText) : QList<int>();
        for (int box : weather)
            CrossBox(weatherBoxes, box);
        // Looks for the code among the decoded ones, as OTHER: may be one of several.
        if (weather.contains(kWeatherOther))
            OtherText(text("WeatherOther"), kWeatherLabels.last(), weatherBoxes.last());

        CrossBox(BoxRow(T + kLighting, "LIGHTING:", kLightingBoxes, 0), CodeValue(rs.field("Lighting")));
    });
}
