/*
 * Holds the geometry and column names of the personnel data sheet as constant tables, built on
 * first request and handed out by reference; nothing is drawn here. The person block is put
 * together from three helpers for its lines, captions and values in absolute millimetres, while a
 * register row is one literal measured from its own top edge. A cell exists only through matching
 * numbers in the three lists, so moving a line means moving the caption and value beside it too.
 */
#include "core/data/codemappers.h"
#include "print/codecaptions.h"
#include "roster/cardreaders.h"
#include "roster/datasheetlayout.h"

using namespace cardread;

namespace {

// Break characters for the two-line splits of AutoInsurance and OTHERINFO; the set for car makes
// adds the slash and the hyphen.
const QString kDataSheetTextBreaks = QStringLiteral(",. :");
const QString kMakeBreaks = QStringLiteral(". /-:,");

CardRule Across(float y, float x1, float x2) {
    return {x1, y, x2, y, false};
}

CardRule Down(float x, float y1, float y2) {
    return {x, y1, x, y2, false};
}

// A label of the lower part of the person block, ending at x.
CardCaption Label(const QString& text, float x, float y) {
    // Fixing the end lets labels of different lengths line up before their values: Address: and
    // Ethnicity: both stop at 35, and their values start at 36.5.
    return {text, x, y, 0, true};
}

QList<CardRule> PersonRules() {
    // The line at 99 runs on to 44 because it divides two strips, Middle above and Status below.
    QList<CardRule> rules{Down(59.5f, 26, 35), Down(99, 26, 44)};
    for (float x : {131.5f, 157.5f, 166.5f})
        rules << Down(x, 26, 35);
    for (float x : {124.5f, 137.5f, 158.5f})
        rules << Down(x, 44, 53);
    rules << Down(121, 53, 71) << Down(176, 53, 65) << Down(112, 71, 103) << Down(147, 65, 87.5f);
    // The second line stops at 176 so that the dependents' cell, 176 to 187, stays undivided from
    // 53 to 65 for its two-part label and the count.
    rules << Across(44, 24, 187) << Across(59, 24, 176);
    // The lines are 5.5 mm apart, but the last strip, 93 to 103, is left 10 mm high for values
    // split over two lines. Keep the f suffix on every entry: a braced list mixing int and float
    // does not compile here.
    for (float y : {71.f, 76.5f, 82.f, 87.5f, 93.f})
        rules << Across(y, 24, 187);
    // These two boxes supply the horizontals at 26, 35, 53 and 65, which is why no Across lists
    // them.
    rules << CardRule{24, 26, 187, 35} << CardRule{24, 53, 187, 65};
    return rules;
}

QList<CardCaption> PersonCaptions() {
    return {{"Last name", 25.5f, 27},
            {"First", 61, 27},
            {"Middle", 100.5f, 27},
            {"SSN/Alien reg#", 133, 27},
            {"Grade", 159, 27},
            {"Rate", 168, 27},
            {"Branch of service", 25.5f, 36},
            {"Status", 100.5f, 36},
            {"Duty station/Employer (Department, Command, Division, Unit)", 25.5f, 45},
            {"UIC/RUC", 126, 45},
            {"Badge #", 139, 45},
            {"Work telephone", 160, 45},
            Label("Address:", 35, 55),
            Label("Home phone:", 138, 55),
            Label("# of", 183, 55),
            Label("dep.", 183, 57),
            Label("City:", 35, 61),
            Label("State:", 86, 61),
            Label("Zip:", 102, 61),
            Label("Resident status:", 138, 61),
            Label("DOB:", 35, 67),
            Label("Alias (AKA):", 81, 67),
            Label("Hair:", 126, 67),
            Label("Expiration:", 162, 67),
            Label("POB:", 35, 72.5f),
            Label("Sex:", 93, 72.5f),
            Label("Eyes:", 126, 72.5f),
            Label("Arrival:", 162, 72.5f),
            Label("Race:", 35, 78),
            Label("Height:", 126, 78),
            Label("Departure:", 162, 78),
            Label("Ethnicity:", 35, 83.5f),
            Label("Weight:", 126, 83.5f),
            Label("Anniversary:", 162, 83.5f),
            Label("License #:", 35, 89),
            Label("State issued:", 81, 89),
            Label("Marks/tatoos:", 126, 89),
            Label("Auto Ins:", 35, 94.5f),
            Label("Other info:", 126, 94.5f)};
}

QList<CardValue> PersonValues() {
    // The strings are column names of the person's recordset and must follow it when a column is
    // renamed. A third number is a width: NO_DEP starts at 174, and its 13 mm reach the block's
    // right edge at 187.
    return {{Text("LastName"), 25.5f, 30},
            {Text("FirstName"), 61, 30},
            {Text("MiddleName"), 100, 30},
            {Text("SSN"), 133, 30},
            {Text("Grade"), 159, 30},
            {Text("Rate"), 168, 30},
            {Code("BRANCH", GetBranch, 6, "BranchOther"), 25.5f, 39},
            {Code("Status", getStatus), 101.5f, 39},
            {Text("DutyStation"), 25.5f, 48},
            {Text("UIC"), 126, 48},
            {Text("BadgeNo"), 139, 48},
            {Text("WorkPhone"), 160, 48},
            {Text("Address"), 36.5f, 54},
            {Text("HomePhone"), 139.5f, 54},
            {Text("City"), 36.5f, 60},
            {Text("State"), 86.5f, 60},
            {Text("Zip"), 103.5f, 60},
            {TextCode("Residency", GetResidency), 139.5f, 60},
            {Text("NO_DEP"), 174, 60, 13},
            {Date("DOB"), 36.5f, 66},
            {Text("Alias"), 82.5f, 66},
            {Text("HAIR"), 127.5f, 66},
            {Date("Exp_Date"), 163.5f, 66},
            {Text("POB"), 36.5f, 71.5f},
            {TextCode("SEX", GetSex), 94.5f, 71.5f},
            {Text("EYE"), 127.5f, 71.5f},
            {Date("ARR_DATE"), 163.5f, 71.5f},
            {TextCode("RACE", GetRace), 36.5f, 77},
            {Text("HEIGHT"), 127.5f, 77},
            {Date("DEP_DATE"), 163.5f, 77},
            {TextCode("Ethnicity", GetEthnicity), 36.5f, 82.5f},
            {Text("WEIGHT"), 127.5f, 82.5f},
            {Date("ANN_DATE"), 163.5f, 82.5f},
            {Text("DLICENSE"), 36.5f, 88},
            {Text("DLICENSEST"), 82.5f, 88},
            {Text("MARKS"), 127.5f, 88},
            {Text("AutoInsurance"), 36.5f, 93.5f, 0, 0, CardSplit{40, kDataSheetTextBreaks, 93.5f, 98.5f, true}},
            {Text("OTHERINFO"), 127.5f, 93.5f, 0, 0, CardSplit{29, kDataSheetTextBreaks, 93.5f, 98.5f, true}}};
}

} // namespace

const PersonBlockLayout& PersonBlock() {
    // The outline ends at 24 + 163 = 187 and 14 + 89 = 103, the limits that PersonRules repeats as
    // plain numbers, so changing the origin or size here does not move the lines inside.
    static const PersonBlockLayout block{24, 14, 163, 89, PersonRules(), PersonCaptions(), PersonValues()};
    return block;
}

const SheetRowLayout& VehicleRow() {
    // Each box gives two verticals at once, such as 62 and 85 around the make; its top falls on
    // the row's outline and its bottom on the line at 9. Plate and state share the cell before it,
    // the state's 10 mm from 52 ending at 62. EXPIRE is read as text, not as a date.
    static const SheetRowLayout row{
        "V",
        "VEHICLE REGISTRATIONS",
        4,
        18,
        {Across(9, 30, 180), {62, 0, 85, 9}, {105, 0, 120, 9}, {132, 0, 146, 9}, Down(132, 9, 18)},
        {{"VEH LICENSE #", 31.5f, 1},
         {"STATE", 52, 1, 10},
         {"MAKE OF CAR", 63.5f, 1},
         {"MODEL", 86.5f, 1},
         {"STYLE", 106.5f, 1},
         {"YEAR", 121.5f, 1},
         {"COLOR", 133.5f, 1},
         {"VIN", 147.5f, 1},
         {"DECAL", 133.5f, 10},
         {"EXPIRATION", 162, 10, 18}},
        {{Text("VehPlate"), 31.5f, 4},
         {Text("VehState"), 52, 4, 10},
         {Text("VehMake"), 63.5f, 4, 0, 0, CardSplit{10, kMakeBreaks, 3, 5.5f, true}},
         {Text("VehModel"), 86.5f, 4},
         {Code("VehStyle", GetStyle, 9, "VehStyleOther"), 106.5f, 4},
         {Text("VehYear"), 121.5f, 4},
         {Text("VehColor"), 133.5f, 4},
         {Text("VehVIN"), 147.5f, 4},
         {Text("DECAL"), 133.5f, 13},
         {Text("EXPIRE"), 162, 13, 18}}};
    return row;
}

const SheetRowLayout& WeaponRow() {
    // The gap of 8 leaves 4 mm free above the title, which stands 4 mm over the row: after a row
    // ending at 125, the title comes at 129 and this row at 133. The vehicles' gap of 4 has room
    // for the title alone.
    static const SheetRowLayout row{"W",
                                    "WEAPON REGISTRATIONS",
                                    8,
                                    18,
                                    {Across(9, 30, 180), {80, 0, 146, 9}},
                                    {{"REGISTRATION #", 31.5f, 1},
                                     {"DATE", 56, 1, 24},
                                     {"DESCRIPTION", 81.5f, 1},
                                     {"SERIAL #", 147.5f, 1},
                                     {"REMARKS", 31.5f, 10}},
                                    {{Text("REG_NO"), 31.5f, 4},
                                     {Date("DATE"), 56, 4, 24},
                                     {Text("DESCRIP"), 81.5f, 4},
                                     {Text("SERIAL_NO"), 147.5f, 4},
                                     {Text("REMARKS"), 31.5f, 13}}};
    return row;
}

const SheetRowLayout& TrafficRow() {
    // The last 20 mm of the row are for remarks, starting at 22. The 258 and 3 of the run-on are
    // the frame height and line height that stay in force after the row is printed.
    static const SheetRowLayout row{"T",
                                    "TRAFFIC CITATIONS",
                                    8,
                                    38,
                                    {{30, 9, 180, 18}, Down(105, 0, 18), Down(155, 0, 9)},
                                    {{"CITATION/TICKET #:", 31.5f, 1},
                                     {"DATE & TIME OF CITATION", 106.5f, 1},
                                     {"OFFENSE", 31.5f, 10},
                                     {"POINTS", 92, 10, 13},
                                     {"LOCATION", 106.5f, 10},
                                     {"REMARKS", 31.5f, 19}},
                                    {{Text("CIT_NO"), 31.5f, 4},
                                     {Date("DATE"), 106.5f, 4},
                                     {Time("TIME"), 131.5f, 4, 25},
                                     {Text("OFFENSE"), 31.5f, 13},
                                     {Text("POINTS"), 92, 13, 13},
                                     {Text("LOCATION"), 106.5f, 13},
                                     {Text("REMARKS"), 31.5f, 22, 0, 0, {}, CardRunOn{68, 258, 3}}}};
    return row;
}

const SheetRowLayout& InterviewRow() {
    // Two boxes make four strips, because the space from 21 to 30 is closed by the box above and
    // the box below, and the second box ends on the outline at 39. The first strip is 12 mm high
    // to take two lines of values, with SITUATION at 8 under the date.
    static const SheetRowLayout row{"I",
                                    "FIELD INTERVIEWS",
                                    8,
                                    39,
                                    {{30, 12, 180, 21}, {30, 30, 180, 39}},
                                    {{"DATE, TIME, LOCATION, CIRCUMSTANCES SURROUNDING INTERVIEW", 31.5f, 1},
                                     {"LOCATION OF INTERVIEW", 106.5f, 1},
                                     {"STATED REASON FOR BEING IN AREA", 31.5f, 13},
                                     {"INTERVIEWER(S)", 31.5f, 22},
                                     {"REMARKS", 31.5f, 31}},
                                    {{Date("DATE"), 31.5f, 4},
                                     {Time("TIME"), 55, 4},
                                     {Text("INTERVWAT"), 106.5f, 4},
                                     {Text("SITUATION"), 31.5f, 8},
                                     {Text("REASON"), 31.5f, 16},
                                     {Text("OFFICER"), 31.5f, 25},
                                     {Text("REMARKS"), 31.5f, 34}}};
    return row;
}
