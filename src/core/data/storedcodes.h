#pragma once
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// The coded values that several parts of the program store in the database and read back: each is
// fixed here once, with the routines that encode and decode it.

// PersonTypeCode: what part a person plays in a report (tblPeople.Type).
namespace PersonType {
inline const QString Complainant = QStringLiteral("C");
inline const QString Victim = QStringLiteral("V");
inline const QString Witness = QStringLiteral("W");
inline const QString Sponsor = QStringLiteral("S");
inline const QString Offender = QStringLiteral("O");
inline const QString Arrestee = QStringLiteral("A");
inline const QString PoliceOfficer = QStringLiteral("P");
} // namespace PersonType
// The victim type that a new victim row carries (tblPeople.OtherType), tblTypeVictim's "Individual".
inline const QString kIndividualVictim = QStringLiteral("I");

// The captions of the check-box groups stored as the position of the one checked box, from 1.
// BranchCode: tblPeople.Branch, tblPERSONNEL.BRANCH; 6 is Other with the text in BranchOther.
inline const QStringList kBranchCaptions = {"Army", "Navy", "Air Force", "Marine Corps", "C.G.", "Other"};
inline constexpr int kBranchOther = 6;
// PersonStatusCode: tblPeople.Status, tblPERSONNEL.Status.
inline const QStringList kStatusCaptions = {
    "Reg (active)", "Reserve", "Retired", "Nat'l Guard", "Family memb.", "Civilian Emp.", "Civilian (no gov.aff)"};
// VehicleStyleCode: tblICR.VehStyle, tblVEHICLE.VehStyle; 9 is Other with the text in VehStyleOther.
inline const QStringList kVehicleStyleCaptions = {
    "Sedan (2dr)", "Sedan (4dr)", "Pickup", "Motorcycle", "RV / Camper", "Tractor Trailer", "Van", "Boat", "Other"};
inline constexpr int kVehicleStyleOther = 9;
// The value of such a group: the position of the checked box, or 0 (nullWhenNone False) or Null
// (nullWhenNone True) when no box is checked.
QVariant CheckedBoxValue(const QList<bool>& boxes, bool nullWhenNone);
// The branch as the ICR log writes it: "USA", "USN", "USAF", "USMC", "USCG" for 1 to 5, else "".
QString BranchAbbreviation(int branch);

// Codes of the lookup tables that the FBI's current NIBRS lists no longer hold: the tables keep
// their rows, so that stored values still read with their descriptions, but the look-ups do not
// offer them. tblTypeRelationship, tblTypeProperty:
inline const QStringList kRetiredRelationships = {QStringLiteral("HR")};
inline const QStringList kRetiredPropertyCodes = {QStringLiteral("99")};

// ReportTypeCode: tblICR.ReportType.
enum ReportType { kInitialReport = 1, kSupplementalReport = 2 };

// IncidentNumber: tblICR.IncidNo, JOURNAL.SQN. The year's last two digits, the site's UIC padded
// with "0" to five characters, and a five-digit serial.
inline constexpr int kIncidentNumberLength = 12;
// The first seven characters of the site's numbers in the year of that date.
QString IncidentNumberPrefix(const QDate& date, const QString& uic);
// The number after the highest stored number of the site and year (highestIncidNo "" when there
// is none yet): its serial is the number that the digits at the start of its last five characters
// make, plus one. "" when the serials of the prefix are used up.
QString NextIncidentNumber(const QString& prefix, const QString& highestIncidNo);

// MultiChoiceCode: the checked boxes of a group, each its number as two digits, highest first;
// Null when no box is checked.
QVariant EncodeMultiChoice(QList<int> checkedBoxes);
// The box numbers of a stored text, in the order they stand in it.
QList<int> DecodeMultiChoice(const QString& text);
struct MultiChoiceGroup {
    QString table;
    QString column;
    int atMost;
};
// The groups with the number of boxes that may be checked at once.
const QList<MultiChoiceGroup>& MultiChoiceGroups();
// The weather group of tblICR.Weather, boxes 1 to 8; box 8 is Other with the text in WeatherOther.
inline const QStringList kWeatherBoxes = {"Clear", "Cloudy", "Rain", "Foggy", "Ice", "Snow", "Unknown", "Other"};

// AgeCode: tblPeople.Age1 and Age2.
// Age1 from a date of birth: whole years (days / 365.25, the fraction dropped), "99" above 99.
QString AgeFromBirthDate(const QDate& birth, const QDate& today);
// An age in years 1 to 98, one of "00", "99", "NN", "NB", "BB", or empty (blanks).
bool IsValidAge1(const QString& text);
// Empty (blanks) or the upper end of a range, 2 to 99.
bool IsValidAge2(const QString& text);
// An age part as the NIBRS export writes it: two blanks when empty, a leading "0" before one digit.
QString ExportAge(const QString& text);

// PersonCodeLetter: one-letter attribute codes; "U" is stored when the box is left empty.
struct CodeLetter {
    QString letter;
    QString text;
};
inline const QString kUnknownLetter = QStringLiteral("U");
inline const QList<CodeLetter> kSexLetters = {{"M", "Male"}, {"F", "Female"}, {"U", "Unknown"}};
inline const QList<CodeLetter> kRaceLetters = {{"W", "White"},
                                               {"B", "Black"},
                                               {"I", "American Indian/Alaskan Native"},
                                               {"A", "Asian/Pacific Islander"},
                                               {"U", "Unknown"}};
inline const QList<CodeLetter> kEthnicityLetters = {{"H", "Hispanic"}, {"N", "Non-Hispanic"}, {"U", "Unknown"}};
inline const QList<CodeLetter> kResidencyLetters = {{"R", "Resident"}, {"N", "Nonresident"}, {"U", "Unknown"}};
// tblPeople.OtherType of a suspect or arrestee.
inline const QList<CodeLetter> kInvolvementLetters = {
    {"P", "Principal"}, {"C", "Conspirator"}, {"A", "Accessory"}, {"S", "Solicitor"}};
// tblPeopleArrest of an arrestee, as the arrest dialog offers them and the NIBRS export writes them:
// Type (ArrestTypeCode), Multiple (MultipleClearanceCode) and Dispostion (JuvenileDispositionCode).
inline const QList<CodeLetter> kArrestTypeLetters = {
    {"O", "On-View Arrest"}, {"S", "Summoned/Cited"}, {"T", "Taken Into Custody"}};
inline const QList<CodeLetter> kMultipleClearanceLetters = {
    {"C", "Count Arrestee"}, {"M", "Multiple"}, {"N", "Not Applicable"}};
inline const QList<CodeLetter> kJuvenileDispositionLetters = {{"H", "Handled Within Department"},
                                                              {"R", "Referred to Other Authorities"}};

// YesNoFlag of a content column (StatementYes, WaiverYes): True when the text is not empty. The
// text itself is stored only then; an empty text is stored as Null.
bool HasContent(const QString& text);
QVariant ContentValue(const QString& text);

// QuickTextType: QUICKTXT.TYPE.
enum QuickTextType { kQuickTextDeskJournal = 1, kQuickTextNarrative = 2, kQuickTextStatements = 3 };

// OffenseGroup: tblTypeCrime.Group ("A", "B" or "C"), as the crime-code dialog and the ICR query
// offer it.
inline const QStringList kOffenseGroupDialogItems = {"A;NIBRS reportable offense", "B;Report arrests only",
                                                     "C;Not reported to NIBRS"};
inline const QStringList kOffenseGroupQueryItems = {
    "A: Report all NIBRS offenses;A", "B: Report to NIBRS arrests only;B", "C: DoD incidents and activities;C"};

// DrugPropertyCode: the tblProperty row of an offense that holds its drugs.
inline const QString kDrugPropertyCode = QStringLiteral("10");
