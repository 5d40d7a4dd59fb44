/*
 * Builds the four printed register cards as data: the ruled lines, the captions at fixed places,
 * and the values, each with a reader that takes its text from the recordset's current row. The
 * owner's boxes 1 to 6 are shared by all four cards, and boxes 7 to 10 by the vehicle and weapon
 * cards; each card appends its own boxes to these lists. A card is built on the first call of its
 * function and kept for the life of the program, while its readers run against whatever recordset
 * they are later given. The constants here must be initialised before that first call, so no
 * static initialiser elsewhere may ask for a card.
 */
#include "core/data/codemappers.h"
#include "core/data/recordset.h"
#include "print/codecaptions.h"
#include "roster/cardreaders.h"
#include "roster/registercard.h"

using namespace cardread;

namespace {

// The break characters handed to CardSplit, one set for each kind of text. Names and addresses use
// this set.
const QString kNameBreaks = QStringLiteral(". ,");
// Includes the slash that Description puts between its parts, so a break can fall between two of
// them.
const QString kDescriptionBreaks = QStringLiteral(". /'");
const QString kTextBreaks = QStringLiteral(". /-:,");

// Joins the six parts in the order that caption 6 names them. The slashes are written even when a
// part is empty, so a row with height 70, weight 180 and no hair or eye colour ends in "70/180//"
// and each part keeps its place. The signature matches CardReader, which lets the value list name
// this function directly.
QString Description(const Recordset& rs) {
    return GetSex(CardText(rs, "sex")) + "/" + GetRace(CardText(rs, "race")) + "/" + CardText(rs, "height") + "/" +
           CardText(rs, "weight") + "/" + CardText(rs, "hair") + "/" + CardText(rs, "eye");
}

// Boxes 1 to 6, the owner's personal data, alike on every card.
const QList<CardCaption> kOwnerCaptions = {{"1. NAME", 31.5f, 43},
                                           {"2. SSN", 80.5f, 43},
                                           {"3. HOME TELEPHONE", 106.5f, 43},
                                           {"4. DATE & PLACE OF BIRTH", 134.5f, 43},
                                           {"5. HOME ADDRESS", 31.5f, 53},
                                           {"6. SEX/RACE/HEIGHT/WEIGHT/HAIR/EYES", 106.5f, 53}};

// The quoted numbers are column names, not text to print: the recordset must offer columns 1, 2,
// 3, 4, 4a and 5 besides those that Description reads. Values stand 3 below their caption (43 and
// 46), except in box 4, where date and place take two lines at 45 and 48. The two heights in each
// CardSplit lie on either side of the single-line height, as 55 and 58 do around 56. Its first
// number follows the width of the cell: 23 for the name cell from 30 to 79, and 34 for the wider
// address cell from 30 to 105.
QList<CardValue> OwnerValues() {
    return {{Text("1"), 31.5f, 46, 0, 0, CardSplit{23, kNameBreaks, 45, 48}},
            {Text("2"), 80.5f, 46},
            {Text("3"), 106.5f, 46},
            {Date("4"), 134.5f, 45},
            {Text("4a"), 134.5f, 48},
            {Text("5"), 31.5f, 56, 0, 0, CardSplit{34, kNameBreaks, 55, 58}},
            {Description, 106.5f, 56, 0, 0, CardSplit{34, kDescriptionBreaks, 55, 58}}};
}

// Boxes 7 to 10 of the vehicle and weapon cards: service, badge, licence and duty station.
const QList<CardCaption> kServiceCaptions = {{"7. BRANCH OF SERVICE", 31.5f, 63},
                                             {"STATUS", 60, 63, 20},
                                             {"8. BADGE #", 81.5f, 63},
                                             {"EXPIRATION", 108, 63, 25},
                                             {"9. DRIVER'S LICENSE #", 134.5f, 63},
                                             {"STATE", 168, 63, 12},
                                             {"10. DUTY STATION/EMPLOYER", 31.5f, 72},
                                             {"WORK PHONE", 164.5f, 72}};

QList<CardValue> ServiceValues() {
    return {{Code("7", GetBranch, 6, "BranchOther"), 31.5f, 66},
            {Code("7a", getStatus), 60, 66, 20},
            {Text("8"), 81.5f, 66},
            {Date("8a"), 108, 66, 25},
            {Text("9"), 134.5f, 66},
            {Text("9a"), 168, 66, 12},
            {Text("10"), 31.5f, 75, 0, 0, CardSplit{55, kTextBreaks, 75, 79}},
            {Text("10a"), 0, 75, 0, 178.5f}};
}

} // namespace

// The vehicle card. Style code 9 prints VehStyleOther in place of a caption from GetStyle. The
// caller gets a reference to the one shared card, so nothing may depend on having a copy of its
// own.
const RegisterCard& VehicleCard() {
    // Boxes overlap to form the cells. In the row from 83 to 92, the three small boxes put
    // vertical edges at 62, 85, 105, 120, 133 and 147, which gives seven cells; the captions start
    // 1.5 to the right of these edges, as at 63.5 and 86.5. The row from 52 to 62 has no box of
    // its own: it is closed by the boxes above and below it. The entries marked false have equal x
    // values and are single vertical strokes. Moving an edge means moving the captions and values
    // beside it too.
    static const RegisterCard card{
        "Vehicle",
        26,
        72,
        "VEHICLE REGISTRATION",
        {{30, 42, 180, 52},
         {30, 62, 180, 71},
         {30, 83, 180, 92},
         {79, 42, 133, 52},
         {80, 62, 133, 71},
         {62, 83, 85, 92},
         {105, 83, 120, 92},
         {133, 83, 147, 92},
         {105, 42, 105, 62, false},
         {133, 92, 133, 102, false}},
        kOwnerCaptions + kServiceCaptions +
            QList<CardCaption>{{"11. VEH LICENSE #", 31.5f, 84},
                               {"STATE", 52, 84, 10},
                               {"12. MAKE OF CAR", 63.5f, 84},
                               {"13. MODEL", 86.5f, 84},
                               {"14. STYLE", 106.5f, 84},
                               {"15. YEAR", 121.5f, 84},
                               {"16. COLOR", 134.5f, 84},
                               {"17. VIN", 148.5f, 84},
                               {"18. AUTO INSURANCE", 31.5f, 93},
                               {"19. DECAL", 134.5f, 93},
                               {"EXPIRATION", 163, 93, 18}},
        OwnerValues() + ServiceValues() +
            QList<CardValue>{{Text("VehPlate"), 31.5f, 87},
                             {Text("VehState"), 52, 87, 10},
                             {Text("VehMake"), 63.5f, 87, 0, 0, CardSplit{10, kTextBreaks, 86, 88.5f, true}},
                             {Text("VehModel"), 86.5f, 87},
                             {Code("VehStyle", GetStyle, 9, "VehStyleOther"), 106.5f, 87},
                             {Text("VehYear"), 121.5f, 87},
                             {Text("VehColor"), 134.5f, 87},
                             {Text("VehVIN"), 148.5f, 87},
                             {Text("18"), 31.5f, 96, 0, 0, CardSplit{46, kTextBreaks, 95, 98}},
                             {Text("DECAL"), 134.5f, 96},
                             {Text("EXPIRE"), 163, 96, 18}}};
    return card;
}

// The traffic card. It takes the owner's boxes but not the service boxes: its driver's licence
// comes from DLicense and DLicenseSt, not from columns 9 and 9a, so its recordset needs a
// different set of columns from the vehicle card's.
const RegisterCard& TrafficCard() {
    // The remarks box is 20 high, from 80 to 100, where the other rows are 9 or 10, and its value
    // is the only one here with a CardRunOn; the empty braces before it fill the place of the
    // split. Date and time share the cell from 80 to 130 as two columns of 25 that meet at 105.
    // Box 14 has a caption and no value, so it stays blank for the signature.
    static const RegisterCard card{"Traffic",
                                   27,
                                   79,
                                   "TRAFFIC CITATION",
                                   {{30, 42, 180, 52},
                                    {30, 62, 180, 71},
                                    {30, 80, 180, 100},
                                    {79, 42, 133, 52},
                                    {80, 62, 130, 71},
                                    {105, 42, 105, 62, false},
                                    {105, 71, 105, 80, false},
                                    {105, 100, 105, 109, false}},
                                   kOwnerCaptions + QList<CardCaption>{{"7. CITATION/TICKET #", 31.5f, 63},
                                                                       {"8. DATE & TIME OF CITATION", 81.5f, 63},
                                                                       {"9. DRIVER'S LICENSE #", 131.5f, 63},
                                                                       {"STATE", 168, 63, 12},
                                                                       {"10. OFFENSE", 31.5f, 72},
                                                                       {"POINTS", 92, 72, 13},
                                                                       {"11. LOCATION", 106.5f, 72},
                                                                       {"12. REMARKS", 31.5f, 81},
                                                                       {"13. OFFICER", 31.5f, 101},
                                                                       {"14. SIGNATURE OF OFFICER", 106.5f, 101}},
                                   OwnerValues() +
                                       QList<CardValue>{{Text("CIT_NO"), 31.5f, 66},
                                                        {Date("DATE"), 80, 66, 25},
                                                        {Time("TIME"), 105, 66, 25},
                                                        {Text("DLicense"), 131.5f, 66},
                                                        {Text("DLicenseSt"), 168, 66, 12},
                                                        {Text("OFFENSE"), 31.5f, 75},
                                                        {Text("POINTS"), 92, 75, 13},
                                                        {Text("LOCATION"), 106.5f, 75},
                                                        {Text("REMARKS"), 31.5f, 83, 0, 0, {}, CardRunOn{68, 258, 3}},
                                                        {Text("OFFICER"), 31.5f, 104}}};
    return card;
}

// The interview card. Column 7 holds the text on scars, marks and tattoos here, whereas on the
// vehicle and weapon cards a column of that name holds the branch code. A recordset made for one
// of those cards therefore cannot feed this one.
const RegisterCard& InterviewCard() {
    // Box 8 runs from 71 to 83 and carries two lines: date and time at 75, the circumstances at
    // 79. The form number at 120 is a caption just below the last vertical stroke, which ends at
    // 119. Box 12 has no value and stays blank for the signature.
    static const RegisterCard card{
        "Interview",
        28,
        89,
        "FIELD INTERVIEW CARD",
        {{30, 42, 180, 52},
         {30, 62, 180, 71},
         {30, 83, 180, 92},
         {30, 101, 180, 110},
         {79, 42, 133, 52},
         {105, 42, 105, 62, false},
         {105, 110, 105, 119, false}},
        kOwnerCaptions +
            QList<CardCaption>{{"7. SCARS, MARKS, TATTOOS", 31.5f, 63},
                               {"8. DATE, TIME, LOCATION AND CIRCUMSTANCES SURROUNDING INTERVIEW", 31.5f, 72},
                               {"9. STATED REASON FOR BEING IN AREA", 31.5f, 84},
                               {"10. INTERVIEWER(S)", 31.5f, 93},
                               {"11. REMARKS", 31.5f, 102},
                               {"12. SIGNATURE OF INTERVIEWING OFFICIAL(S)", 31.5f, 111},
                               {"13. LOCATION OF INTERVIEW", 106.5f, 111},
                               {"OPNAV 5527/21", 31.5f, 120}},
        OwnerValues() + QList<CardValue>{{Text("7"), 31.5f, 66},
                                         {Date("DATE"), 31.5f, 75},
                                         {Time("TIME"), 55, 75},
                                         {Text("SITUATION"), 31.5f, 79},
                                         {Text("REASON"), 31.5f, 87},
                                         {Text("OFFICER"), 31.5f, 96},
                                         {Text("REMARKS"), 31.5f, 105},
                                         {Text("INTERVWAT"), 106.5f, 114}}};
    return card;
}

// The weapon card, with the same owner and service boxes as the vehicle card and therefore the
// same columns for them.
const RegisterCard& WeaponCard() {
    // The box from 80 to 146 splits the row at 83 into three cells. The first holds both the
    // registration number and its date, with no rule between them; the date's column ends at the
    // cell's edge, 56 + 24 = 80. The date uses ShortDate, so an entry that is not a date is still
    // printed as typed.
    static const RegisterCard card{"Weapon",
                                   29,
                                   71,
                                   "WEAPON REGISTRATION",
                                   {{30, 42, 180, 52},
                                    {30, 62, 180, 71},
                                    {30, 83, 180, 92},
                                    {80, 62, 133, 71},
                                    {79, 42, 133, 52},
                                    {80, 83, 146, 92},
                                    {105, 42, 105, 62, false}},
                                   kOwnerCaptions + kServiceCaptions +
                                       QList<CardCaption>{{"11. REGISTRATION #", 31.5f, 84},
                                                          {"DATE", 56, 84, 24},
                                                          {"12. DESCRIPTION", 81.5f, 84},
                                                          {"13. SERIAL #", 147.5f, 84},
                                                          {"14. REMARKS", 31.5f, 93}},
                                   OwnerValues() + ServiceValues() +
                                       QList<CardValue>{{Text("REG_NO"), 31.5f, 87},
                                                        {ShortDate("DATE"), 56, 87, 24},
                                                        {Text("DESCRIP"), 81.5f, 87},
                                                        {Text("SERIAL_NO"), 147.5f, 87},
                                                        {Text("REMARKS"), 31.5f, 96}}};
    return card;
}
