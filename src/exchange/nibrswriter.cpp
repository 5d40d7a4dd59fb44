/*
 * Turns stored rows of text into the fixed-width lines of a report's segments. Seven layout
 * functions list each segment's fields in order with width, filling, source name and an optional
 * map function, and NibrsSegmentLayout builds them once. The ExportSegment methods first shape the
 * rows (numbering victims, grouping property, pairing offenders) under the names that the layouts
 * read. Then append has BuildNibrsLine take each field's value from its map, or from the row and
 * then the report, and fill it to its width. An exception while a segment is written ends that
 * segment and reaches the error callback through guarded.
 */
#include "exchange/nibrswriter.h"
#include "core/data/dbdates.h"
#include "core/data/dberror.h"
#include "core/data/money.h"

#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <cmath>

namespace {

// Only an empty text and exactly "0" mean no; any other stored text, such as "1" or "-1", means
// yes.
bool IsYes(const QString& stored) {
    return !stored.isEmpty() && stored != "0";
}

// Accepts only the ASCII digits, and an empty text is not a number. It sets no limit on the
// length, so a caller that converts to int must still deal with a text too long for one.
bool IsDigits(const QString& text) {
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= '0' && c <= '9'; });
}

bool AnyOf(const QStringList& codes, const QSet<QString>& set) {
    return std::any_of(codes.begin(), codes.end(), [&](const QString& code) { return set.contains(code); });
}

// The number that the leading digits of a text form (blanks before it skipped); 0 without any.
double LeadingNumber(const QString& text) {
    if (text.isEmpty())
        return 0.0;
    // Plain short numbers skip the regular expression. Nine digits are at most 999999999, which
    // fits an int, so toInt cannot overflow here.
    if (text.size() <= 9 && IsDigits(text))
        return text.toInt();
    // Takes as much of the front as reads as a number and ignores what follows: " 3.5x" gives 3.5
    // and "x3" gives 0. The match includes the leading blanks, hence the trimming before the
    // conversion.
    static const QRegularExpression number(R"(^\s*[+-]?(\d+\.?\d*|\.\d+))");
    const QRegularExpressionMatch match = number.match(text);
    return match.hasMatch() ? match.captured(0).trimmed().toDouble() : 0.0;
}

// "1" to "10", the texts of the numbers that segments and slots go by.
const QStringList& Numbers() {
    // The number n sits at index n - 1. Lookups with indexOf compare text, so "01" or an empty
    // text is not found and counts as no number.
    static const QStringList numbers = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    return numbers;
}

// This function and those after it with the same two parameters are field maps: BuildNibrsLine
// calls them with the line and the field's source name. Those that don't use the source leave it
// unnamed; for their fields the name serves only as a label, for instance in the error about a
// value that doesn't fit.
QString SegmentLength(const NibrsLine& line, const QString&) {
    return line.segment.lengthText;
}
QString SegmentLevel(const NibrsLine& line, const QString&) {
    return Numbers().at(line.segment.level - 1);
}
QString IncidentReport(const NibrsLine&, const QString&) {
    return "I";
}
QString ArrestReport(const NibrsLine&, const QString&) {
    return "A";
}
QString Month(const NibrsLine& line, const QString&) {
    return line.month;
}
QString Year(const NibrsLine& line, const QString&) {
    return line.year;
}
// Gives an empty value, which the filling turns into blanks over the whole width. Without this map
// the field's name would be looked up as a column of the row and the report.
QString Blank(const NibrsLine&, const QString&) {
    return {};
}
QString Upper(const NibrsLine& line, const QString& source) {
    return line.value(source).toUpper();
}
QString Date(const NibrsLine& line, const QString& source) {
    return NibrsDate(line.value(source));
}
QString Hour(const NibrsLine& line, const QString& source) {
    return NibrsHour(line.value(source));
}

// The start date counts only when NibrsDate can read it; otherwise the received date takes its
// place. ReportDateIndicator tests the same condition, so both must change together, or an "R"
// would stand beside a start date.
QString IncidentDate(const NibrsLine& line, const QString&) {
    const QString start = NibrsDate(line.value(QStringLiteral("StartDate")));
    return start.isEmpty() ? NibrsDate(line.value(QStringLiteral("ReceivedDate"))) : start;
}
QString ReportDateIndicator(const NibrsLine& line, const QString&) {
    return NibrsDate(line.value(QStringLiteral("StartDate"))).isEmpty() ? "R" : "";
}
QString ClearedExceptionally(const NibrsLine& line, const QString& source) {
    return NibrsClearance(line.value(source));
}
// The date of an exceptional clearance; none for an incident not cleared exceptionally.
QString ClearanceDate(const NibrsLine& line, const QString& source) {
    // Asks NibrsClearance and not the raw column, so that an empty "Cleared" and a "6", which both
    // become "N", leave the date blank alike.
    return NibrsClearance(line.value(QStringLiteral("Cleared"))) == "N" ? QString() : NibrsDate(line.value(source));
}
QString IncidentNumber(const NibrsLine& line, const QString& source) {
    return line.value(source).toUpper();
}

// Alcohol, computer equipment and drugs, the codes of those used left-justified; "N" for none.
QString SuspectedOfUsing(const NibrsLine& line, const QString&) {
    QString codes;
    // The order of this list is the order of the letters, and three letters just fill the field's
    // width of 3. With computers and drugs set but not alcohol the value is "CD", filled to "CD ".
    for (const auto& [column, code] : {std::pair{"Alcohol", 'A'}, {"Computers", 'C'}, {"Drugs", 'D'}})
        if (IsYes(line.value(QLatin1String(column))))
            codes += QLatin1Char(code);
    return codes.isEmpty() ? "N" : codes;
}
bool IsBurglary(const NibrsLine& line) {
    return line.value(QStringLiteral("OffenseCode")) == "220";
}
// A burglary's premises entered, at a hotel or a rental storage facility only, as 01 to 99; blank
// for any other stored text.
QString PremisesEntered(const NibrsLine& line, const QString&) {
    return NibrsPremisesAsked(line.row, line.lookups) ? NibrsPremises(line.row) : QString();
}
QString MethodOfEntry(const NibrsLine& line, const QString& source) {
    // The field is blank for every offense but a burglary. For a burglary an empty "Force" gives
    // "N", not a blank.
    if (!IsBurglary(line))
        return {};
    return IsYes(line.value(source)) ? "F" : "N";
}
QString LocationType(const NibrsLine& line, const QString&) {
    return NibrsLocationType(line.row, line.lookups);
}
QString CriminalActivity(const NibrsLine& line, const QString& source) {
    return line.lookups.activityCodes.value(line.value(source)).toUpper();
}
// The weapon's two-character code and the automatic indicator, taken apart from the stored text.
QString Weapon(const NibrsLine& line, const QString& source) {
    const QString weapon = line.value(source).toUpper();
    if (weapon.isEmpty())
        return {};
    // The result has three characters, the width of the field: "13A" stays "13A", while "13"
    // becomes "13" and a blank. A one-character code is padded first so that the indicator keeps
    // its place in the third column.
    return weapon.left(2).leftJustified(2, ' ') + (weapon.endsWith('A') ? "A" : " ");
}
QString BiasMotivation(const NibrsLine& line, const QString& source) {
    const QString bias = line.value(source);
    // An empty or "0" bias becomes "88". Other codes pass as stored, and the field's zero filling
    // turns a single digit such as "5" into "05".
    return bias.isEmpty() || bias == "0" ? "88" : bias;
}

// A person's number: "0" in front up to the field's width; a longer number is left for the
// width check.
QString VictimNumber(const NibrsLine& line, const QString& source) {
    // Padding here differs from the zero filling of a field, which leaves an empty value blank: an
    // empty number would become "000". "7" becomes "007", and "1234" stays as it is, so that
    // BuildNibrsLine rejects it.
    return line.value(source).rightJustified(3, '0');
}
QString PersonNumber(const NibrsLine& line, const QString& source) {
    return line.value(source).rightJustified(2, '0');
}
// Sex, race, ethnicity and residency: the stored letter upper-cased, "U" for unknown.
QString Letter(const NibrsLine& line, const QString& source) {
    const QString letter = line.value(source).toUpper();
    return letter.isEmpty() ? "U" : letter;
}
// The unknown offender, who is no person of the report, has neither age, sex nor race.
bool IsPerson(const NibrsLine& line) {
    // Looks for the key in the row itself, whatever its value. The row that ExportSegment5 makes
    // for the unknown offender holds only "SequenceNo" and so fails this test.
    return line.row.contains(QStringLiteral("PersonID"));
}
QString OffenderLetter(const NibrsLine& line, const QString& source) {
    return IsPerson(line) ? Letter(line, source) : QString();
}
// A suspect's or arrestee's unknown age is "00".
QString PersonAge(const NibrsLine& line, const QString& source) {
    const QString age = line.value(source);
    // Only the first half gets "00". An empty "Age2" stays empty, because the second half is the
    // upper end of an age range and a single age has none.
    return age.isEmpty() && source == "Age1" && IsPerson(line) ? "00" : age;
}
// The disposition applies to a juvenile only: an adult's stored one is left out.
QString Disposition(const NibrsLine& line, const QString& source) {
    // An unknown age does not count as adult, so the stored disposition is kept for it.
    return NibrsIsAdult(line.row) ? QString() : line.value(source).toUpper();
}

// Age, sex, race, ethnicity, residency and injuries are a person's: only an individual or a law
// enforcement officer has them, and the other victims leave them blank.
bool IsPersonVictim(const NibrsLine& line) {
    const QString type = line.value(QStringLiteral("OtherType")).toUpper();
    return type == "I" || type == "L";
}
// A person's unknown age is "00".
QString VictimAge(const NibrsLine& line, const QString& source) {
    if (!IsPersonVictim(line))
        return {};
    const QString age = line.value(source);
    return age.isEmpty() && source == "Age1" ? "00" : age;
}
QString VictimLetter(const NibrsLine& line, const QString& source) {
    return IsPersonVictim(line) ? Letter(line, source) : QString();
}

// The injuries as the injuries dialog stores them, two-digit box numbers with the highest first:
// one letter per known box, in stored order; "N" alone for none. Only a victim of an offense that
// can injure has them.
QString InjuryTypes(const NibrsLine& line, const QString& source) {
    static const QSet<QString> injuring = {"100", "11A", "11B", "11C", "11D", "120", "13A", "13B", "210", "64A", "64B"};
    // Blank and "N" differ: blank means the field does not apply to this victim or these offenses,
    // "N" that it applies and no known injury is stored.
    if (!IsPersonVictim(line) || !AnyOf(NibrsVictimOffenses(line.row), injuring))
        return {};
    const QString stored = line.value(source).toUpper();
    static const QHash<QString, QString> letters = {{"01", "B"}, {"02", "I"}, {"03", "L"}, {"04", "M"},
                                                    {"05", "O"}, {"06", "T"}, {"07", "U"}};
    QString types;
    // Reads two characters at a time: "0602" gives "T" and then "I", so "TI". A pair that is not
    // in the table, or a single character left at the end, adds nothing. More than five known
    // boxes make a text wider than the field, which BuildNibrsLine rejects.
    for (qsizetype i = 0; i < stored.size(); i += 2)
        types += letters.value(stored.mid(i, 2));
    return types.isEmpty() ? "N" : types;
}

// A victim's stored number when it is one from 1 to 999; 0 otherwise.
int VictimSequence(const NibrsRow& victim) {
    const QString stored = victim.value(QStringLiteral("SequenceNo"));
    // Everything unusable ends as 0: an empty text, letters, "000", and digits too many for an
    // int, for which toInt returns 0. ExportSegment4 takes 0 as the sign to assign a number.
    const int number = IsDigits(stored) ? stored.toInt() : 0;
    return number <= 999 ? number : 0;
}

// A decimal amount in whole dollars, half a dollar rounding up; "" for no amount and for a
// negative one, which is no value of property.
QString WholeDollars(const QString& amount) {
    // Whole digits are returned unchanged, without passing through Money.
    if (IsDigits(amount))
        return amount;
    const std::optional<Money> money = Money::Parse(amount);
    if (!money || money->Stored() < 0)
        return {};
    // Adding half a dollar before the truncating division rounds to the nearest dollar: 12.49
    // gives 12 and 12.50 gives 13. This holds only for amounts from zero up, which the check above
    // ensures; a negative amount would be cut toward zero.
    return QString::number((money->Stored() + Money::kPerDollar / 2) / Money::kPerDollar);
}

// A person's age in years from its first half, when that is a number; -1 otherwise.
int AgeInYears(const NibrsRow& person) {
    const QString age = person.value(QStringLiteral("Age1"));
    // The -1 keeps an unknown age apart from a stored "00", which gives 0. Neither counts as adult
    // or as juvenile.
    return IsDigits(age) ? age.toInt() : -1;
}

using F = NibrsFill;

QString Slot(const char* column, int k) {
    // Pads the number to two digits, so that Slot("Offense", 3) is "Offense03" and slot 10 is
    // "Offense10".
    return QString("%1%2").arg(column).arg(k, 2, 10, QChar('0'));
}

// The common head; the Group B arrest segment has its own action type and the arrest number in
// place of the incident number.
QList<NibrsField> Head(NibrsField::Map action = IncidentReport, const QString& number = "IncidNo",
                       NibrsField::Map numberMap = IncidentNumber) {
    // These fields fill positions 1 to 37, so the own fields of each layout begin at 38. The
    // defaults suit levels 1 to 6. "ORI" has no map and is read under that name from the row or
    // else the report.
    return {{1, 4, F::Zeros, "Segment Length", SegmentLength},
            {5, 1, F::Blanks, "Segment Level", SegmentLevel},
            {6, 1, F::Blanks, "Segment Action Type", action},
            {7, 2, F::Blanks, "Month of Submission", Month},
            {9, 4, F::Blanks, "Year of Submission", Year},
            {13, 4, F::Blanks, "City Indicator", Blank},
            {17, 9, F::Blanks, "ORI"},
            {26, 12, F::Blanks, number, numberMap}};
}

// The age halves from `at` on (the zero filling gives "5" as "05" and an empty half as blanks),
// then the one-letter descriptions.
QList<NibrsField> AgeAndLetters(int at, const QStringList& letters, NibrsField::Map age = nullptr,
                                NibrsField::Map letter = Letter) {
    QList<NibrsField> fields{{at, 2, F::Zeros, "Age1", age}, {at + 2, 2, F::Zeros, "Age2", age}};
    // The two age halves are already in the list, so the first letter lands at at + 4 and each
    // later one a position further. For a victim, at is 72: the ages take 72 to 75 and the four
    // letters 76 to 79.
    for (const QString& name : letters)
        fields.append({at + 2 + int(fields.size()), 1, F::Blanks, name, letter});
    return fields;
}

NibrsSegment Administrative() {
    NibrsSegment segment{1, 87, Head()};
    segment.fields += QList<NibrsField>{{38, 8, F::Blanks, "Incident Date", IncidentDate},
                                        {46, 1, F::Blanks, "Report Date Indicator", ReportDateIndicator},
                                        {47, 2, F::Blanks, "StartTime", Hour},
                                        {49, 1, F::Blanks, "Cleared", ClearedExceptionally},
                                        {50, 8, F::Blanks, "ClearedDate", ClearanceDate}};
    // The codes start at 58, 61 and so on to 85, and the last one ends at 87, the length of the
    // segment. ExportSegment1 puts the values into its row under these same names.
    for (int n = 1; n <= 10; ++n)
        segment.fields.append({55 + 3 * n, 3, F::Blanks, QString("OffenseCode %1").arg(n), Upper});
    return segment;
}

// The fields follow each other without a gap from 38 to 63. BuildNibrsLine never reads the start
// positions but strings the fields together, so a changed width or order shifts everything behind
// it, and the positions and the length must be changed to match.
NibrsSegment Offense() {
    NibrsSegment segment{2, 63, Head()};
    segment.fields += QList<NibrsField>{{38, 3, F::Blanks, "OffenseCode", Upper},
                                        {41, 1, F::Blanks, "AC", Upper},
                                        {42, 3, F::Blanks, "Offender Suspected of Using", SuspectedOfUsing},
                                        {45, 2, F::Blanks, "Location", LocationType},
                                        {47, 2, F::Blanks, "Entered", PremisesEntered},
                                        {49, 1, F::Blanks, "Force", MethodOfEntry},
                                        {50, 1, F::Blanks, "Activity1", CriminalActivity},
                                        {51, 1, F::Blanks, "Activity2", CriminalActivity},
                                        {52, 1, F::Blanks, "Activity3", CriminalActivity},
                                        {53, 3, F::Blanks, "Weapon1", Weapon},
                                        {56, 3, F::Blanks, "Weapon2", Weapon},
                                        {59, 3, F::Blanks, "Weapon3", Weapon},
                                        {62, 2, F::Zeros, "Bias", BiasMotivation}};
    return segment;
}

// The property segment's row holds its values under the names of its fields: "LossType", then
// per entry k "PropertyCode k", "Value k" and "Recovered k", the two vehicle counts and per drug
// entry j "Drug j", "DrugQty j" and "DrugUnits j".
NibrsSegment Property() {
    NibrsSegment segment{3, 307, Head()};
    segment.fields.append({38, 1, F::Blanks, "LossType"});
    for (int k = 1; k <= 10; ++k) {
        // Each entry takes 2 + 9 + 8 = 19 positions: the first starts at 39, the tenth at 210 and
        // ends at 228, just before the vehicle counts at 229.
        const int at = 39 + 19 * (k - 1);
        segment.fields += QList<NibrsField>{{at, 2, F::Blanks, QString("PropertyCode %1").arg(k)},
                                            {at + 2, 9, F::Zeros, QString("Value %1").arg(k)},
                                            {at + 11, 8, F::Blanks, QString("Recovered %1").arg(k)}};
    }
    segment.fields +=
        QList<NibrsField>{{229, 2, F::Zeros, "Stolen Motor Vehicles"}, {231, 2, F::Zeros, "Recovered Motor Vehicles"}};
    for (int j = 1; j <= 3; ++j) {
        // Each drug entry takes 1 + 12 + 2 = 15 positions. The third starts at 263 and ends at
        // 277, and the 30 reserved blanks bring the line to 307.
        const int at = 233 + 15 * (j - 1);
        segment.fields += QList<NibrsField>{{at, 1, F::Blanks, QString("Drug %1").arg(j)},
                                            {at + 1, 12, F::Zeros, QString("DrugQty %1").arg(j)},
                                            {at + 13, 2, F::Blanks, QString("DrugUnits %1").arg(j)}};
    }
    segment.fields.append({278, 30, F::Blanks, "Reserved", Blank});
    return segment;
}

NibrsSegment Victim() {
    NibrsSegment segment{4, 129, Head()};
    segment.fields.append({38, 3, F::Blanks, "SequenceNo", VictimNumber});
    // The ten offense codes run from 41 to 70. They read the victim's stored columns "Offense01"
    // to "Offense10" directly.
    for (int k = 1; k <= 10; ++k)
        segment.fields.append({38 + 3 * k, 3, F::Blanks, Slot("Offense", k), Upper});
    segment.fields.append({71, 1, F::Blanks, "OtherType", Upper});
    segment.fields += AgeAndLetters(72, {"Sex", "Race", "Ethnicity", "Residency"}, VictimAge, VictimLetter);
    segment.fields += QList<NibrsField>{{80, 2, F::Blanks, "Circumstance1", Upper},
                                        {82, 2, F::Blanks, "Circumstance2", Upper},
                                        {84, 1, F::Blanks, "AddlCircumstances", Upper},
                                        {85, 5, F::Blanks, "Injury", InjuryTypes}};
    for (int k = 1; k <= 10; ++k) {
        // Ten pairs of four characters run from 90 to 129, the end of the segment. Their names are
        // not stored columns: ExportSegment4 inserts the values, and a pair that it does not
        // insert comes out blank.
        const int at = 90 + 4 * (k - 1);
        segment.fields += QList<NibrsField>{{at, 2, F::Blanks, QString("Offender Number %1").arg(k)},
                                            {at + 2, 2, F::Blanks, QString("Relationship %1").arg(k), Upper}};
    }
    return segment;
}

NibrsSegment Offender() {
    NibrsSegment segment{5, 45, Head()};
    segment.fields.append({38, 2, F::Blanks, "SequenceNo", PersonNumber});
    // The age and letter maps leave positions 40 to 45 blank for the unknown offender, where the
    // maps used for arrestees would put "00" and "U".
    segment.fields += AgeAndLetters(40, {"Sex", "Race"}, PersonAge, OffenderLetter);
    return segment;
}

NibrsSegment Arrestee() {
    NibrsSegment segment{6, 110, Head()};
    segment.fields +=
        QList<NibrsField>{{38, 2, F::Blanks, "SequenceNo", PersonNumber}, {40, 12, F::Blanks, "ArrestNo", Upper},
                          {52, 8, F::Blanks, "ArrestDate", Date},         {60, 1, F::Blanks, "ArrestType", Upper},
                          {61, 1, F::Blanks, "Multiple", Upper},          {62, 3, F::Blanks, "OffenseCode", Upper},
                          {65, 3, F::Blanks, "ArmedWith1", Weapon},       {68, 3, F::Blanks, "ArmedWith2", Weapon}};
    segment.fields += AgeAndLetters(71, {"Sex", "Race", "Ethnicity", "Residency"}, PersonAge);
    segment.fields +=
        QList<NibrsField>{{79, 1, F::Blanks, "Dispostion", Disposition}, {80, 31, F::Blanks, "Reserved", Blank}};
    return segment;
}

NibrsSegment GroupBArrest() {
    // The arrest number takes the twelve positions of the head where other levels have the
    // incident number, so this layout has no arrest number field of its own as the arrestee's has.
    NibrsSegment segment{7, 66, Head(ArrestReport, "ArrestNo", Upper)};
    segment.fields +=
        QList<NibrsField>{{38, 2, F::Blanks, "SequenceNo", PersonNumber}, {40, 8, F::Blanks, "ArrestDate", Date},
                          {48, 1, F::Blanks, "ArrestType", Upper},        {49, 3, F::Blanks, "OffenseCode", Upper},
                          {52, 3, F::Blanks, "ArmedWith1", Weapon},       {55, 3, F::Blanks, "ArmedWith2", Weapon}};
    segment.fields += AgeAndLetters(58, {"Sex", "Race", "Ethnicity", "Residency"}, PersonAge);
    segment.fields.append({66, 1, F::Blanks, "Dispostion", Disposition});
    return segment;
}

// Appends the value filled out to its field's width.
void AppendFilled(QString& text, const QString& value, const NibrsField& field) {
    // The value must not be wider than the field, which BuildNibrsLine checks first. With a
    // negative padding, resize would cut off the end of the text built so far.
    const qsizetype padding = field.width - value.size();
    if (field.fill == NibrsFill::Blanks) {
        text += value;
        text.resize(text.size() + padding, ' ');
    } else if (value.isEmpty()) {
        // An empty value stays blank even in a zero-filled field, so that "no value" differs from
        // zero: in a width of 9, "" gives nine blanks and "0" gives nine zeros.
        text.resize(text.size() + field.width, ' ');
    } else {
        text.resize(text.size() + padding, '0');
        text += value;
    }
}

// The names of a property segment's values in its row, per entry k (from 0) and per drug entry j,
// and the stored columns of drug entry j.
struct PropertyNames {
    QString code[10], value[10], recovered[10];
    QString drug[3], quantity[3], units[3];
    QString drugColumn[3], quantityColumn[3], unitsColumn[3];

    static const PropertyNames& Get() {
        // Built on the first call and shared after that, so that the loops over property rows do
        // not put the names together again for each row.
        static const PropertyNames names = [] {
            PropertyNames n;
            for (int k = 0; k < 10; ++k) {
                const QString number = QString::number(k + 1);
                n.code[k] = "PropertyCode " + number;
                n.value[k] = "Value " + number;
                n.recovered[k] = "Recovered " + number;
            }
            for (int j = 0; j < 3; ++j) {
                const QString number = QString::number(j + 1);
                n.drug[j] = "Drug " + number;
                n.quantity[j] = "DrugQty " + number;
                n.units[j] = "DrugUnits " + number;
                // The stored column "Drug1" and the segment's "Drug 1" differ only in the blank.
                // ExportSegment3 reads under the first and inserts under the second, and the
                // segment's names must match those in Property() exactly, or the field comes out
                // blank.
                n.drugColumn[j] = "Drug" + number;
                n.quantityColumn[j] = "DrugQty" + number;
                n.unitsColumn[j] = "DrugUnits" + number;
            }
            return n;
        }();
        return names;
    }
};

bool IsMotorVehicle(const QString& propertyCode) {
    static const QStringList vehicles = {"03", "05", "24", "28", "37"};
    return vehicles.contains(propertyCode);
}

// A vehicle count on two characters: "99" for any sum of three or more digits.
QString VehicleCount(bool seen, int sum) {
    // No vehicle seen leaves the field blank, while vehicles whose quantities add up to 0 give
    // "0", which is filled to "00".
    if (!seen)
        return {};
    return sum > 99 ? "99" : QString::number(sum);
}

// The names of a victim row's columns per slot k (from 0) and of the values of its pair k.
struct VictimNames {
    QString offense[10], offenderSequenceNo[10], relationship[10];
    QString pairNumber[10], pairRelationship[10];

    static const VictimNames& Get() {
        static const VictimNames names = [] {
            VictimNames n;
            for (int k = 0; k < 10; ++k) {
                n.offense[k] = Slot("Offense", k + 1);
                // For k = 2 this is "Offender03SequenceNo". The names here and in the next line
                // are stored slots, which may have gaps; the pair names after them are the ones
                // that the victim layout reads, filled without gaps.
                n.offenderSequenceNo[k] = Slot("Offender", k + 1) + "SequenceNo";
                n.relationship[k] = Slot("Relationship", k + 1);
                n.pairNumber[k] = QString("Offender Number %1").arg(k + 1);
                n.pairRelationship[k] = QString("Relationship %1").arg(k + 1);
            }
            return n;
        }();
        return names;
    }
};

QString NoArrestText(const NibrsRow& report, const NibrsRow& arrestee) {
    return QString("The arrestee %1 of ICR %2 (incident number %3) has no arrest record and is left out of the "
                   "NIBRS file.")
        .arg(NibrsPersonName(arrestee), report.value("IncidID"), report.value("IncidNo"));
}

} // namespace

const NibrsSegment& NibrsSegmentLayout(int level) {
    // The order of the list is the order of the levels, since level n is read at index n - 1. The
    // list is built once and lives on, so callers may keep the reference.
    static const QList<NibrsSegment> segments = {Administrative(), Offense(),  Property(),    Victim(),
                                                 Offender(),       Arrestee(), GroupBArrest()};
    return segments.at(level - 1);
}

QString NibrsPersonName(const NibrsRow& person) {
    // simplified() removes the blank that is left over when one of the two names is empty, and the
    // text is empty when both are.
    const QString name = (person.value("FirstName") + ' ' + person.value("LastName")).simplified();
    return name.isEmpty() ? "person " + person.value("PersonID") : name;
}

// Returns the codes in slot order without the empty slots. They are upper-cased because the
// callers look them up in sets of upper-case codes.
QStringList NibrsVictimOffenses(const NibrsRow& victim) {
    QStringList codes;
    for (const QString& slot : VictimNames::Get().offense)
        if (const QString code = victim.value(slot).toUpper(); !code.isEmpty())
            codes << code;
    return codes;
}

// Needs both a victim of type "I" or "L" and at least one listed offense among the victim's slots.
// Otherwise ExportSegment4 writes no offender pairs, whatever is stored.
bool NibrsRelatesOffenders(const NibrsRow& victim) {
    static const QSet<QString> againstPersons = {"09A", "09B", "09C", "100", "11A", "11B", "11C", "11D",
                                                 "120", "13A", "13B", "13C", "36A", "36B", "64A", "64B"};
    const QString type = victim.value(QStringLiteral("OtherType")).toUpper();
    return (type == "I" || type == "L") && AnyOf(NibrsVictimOffenses(victim), againstPersons);
}

QString NibrsOffenderNumber(const QString& sequenceNo) {
    const double number = std::nearbyint(LeadingNumber(sequenceNo));
    // Gives "02" for "2" or "2.0" and an empty text for "", "0" and "100". The range is checked on
    // the double, before the cast to int, which would be undefined for a number too large.
    return number >= 1 && number <= 99 ? QString::number(int(number)).rightJustified(2, '0') : QString();
}

bool NibrsIsAdult(const NibrsRow& person) {
    // An age range counts by its lower half, so 16 to 20 is not adult. An unknown age is not adult
    // either, so "not adult" does not mean juvenile.
    return AgeInYears(person) >= 18;
}

bool NibrsIsJuvenile(const NibrsRow& person) {
    const int age = AgeInYears(person);
    const QString upper = person.value(QStringLiteral("Age2"));
    // The whole range must lie below 18: 15 to 17 is juvenile, while 16 to 20 is neither juvenile
    // nor adult. An age of 0 or unknown is not juvenile either.
    return age >= 1 && age < 18 && (upper.isEmpty() || (IsDigits(upper) && upper.toInt() < 18));
}

QString NibrsClearance(const QString& cleared) {
    if (cleared.isEmpty() || cleared == "6")
        return "N";
    static const QHash<QString, QString> codes = {{"1", "A"}, {"2", "B"}, {"3", "C"}, {"4", "D"}, {"5", "E"}};
    // A value outside the table passes through as stored, so a letter that is already a code stays
    // the same, and a text longer than the field is caught by the width check.
    return codes.value(cleared, cleared);
}

QString NibrsLocationType(const NibrsRow& offense, const NibrsLookups& lookups) {
    return lookups.locationCodes.value(offense.value(QStringLiteral("Location"))).toUpper();
}

bool NibrsPremisesAsked(const NibrsRow& offense, const NibrsLookups& lookups) {
    const QString location = NibrsLocationType(offense, lookups);
    // The location is compared after the lookup, so "14" and "19" are the codes written to the
    // file and not the stored keys.
    return offense.value(QStringLiteral("OffenseCode")) == "220" && (location == "14" || location == "19");
}

QString NibrsPremises(const NibrsRow& offense) {
    const QString entered = offense.value(QStringLiteral("Entered")).trimmed();
    // " 7 " gives "07". "0", "100" and "3a" all end as 0 and so as an empty text. The limit to two
    // characters also keeps toInt within range.
    const int number = IsDigits(entered) && entered.size() <= 2 ? entered.toInt() : 0;
    return number >= 1 ? QString("%1").arg(number, 2, 10, QChar('0')) : QString();
}

bool NibrsValueNeeded(const QString& lossType, const QString& propertyCode) {
    static const QStringList losses = {"2", "3", "4", "5", "6", "7"};
    // Loss types 1 and 8 need no value, and neither does property "10" under loss type 6, the case
    // for which ExportSegment3 writes the drug entries instead.
    return losses.contains(lossType) && !(lossType == "6" && propertyCode == "10");
}

QString NibrsPropertyValue(const QString& propertyCode, const QString& amount) {
    static const QSet<QString> valuedAtNothing = {"09", "22", "48", "65", "66"};
    // The codes with a fixed value come first, so the stored amount doesn't matter for them, not
    // even when it is missing.
    if (valuedAtNothing.contains(propertyCode))
        return "0";
    if (propertyCode == "88")
        return "1";
    const QString dollars = WholeDollars(amount);
    // An amount that rounds to zero, such as 0.30, is written as "1", except for code "77", which
    // keeps its zero. A missing or unreadable amount stays empty and so leaves the field blank.
    return !dollars.isEmpty() && dollars.toLongLong() == 0 && propertyCode != "77" ? "1" : dollars;
}

QString NibrsLine::value(const QString& column) const {
    // The row wins as soon as it has the column, even with an empty value; only a column it lacks
    // is taken from the report. A writer that wants a field blank can therefore insert an empty
    // text.
    const auto it = row.constFind(column);
    return it != row.constEnd() ? *it : report.value(column);
}

QString BuildNibrsLine(const NibrsLine& line) {
    QString text;
    text.reserve(line.segment.length);
    for (const NibrsField& field : line.segment.fields) {
        // A field with a map gets whatever the map returns; one without gets the value stored
        // under its source name, unchanged.
        const QString value = field.map ? field.map(line, field.source) : line.value(field.source);
        // Checked before anything is appended, since one value too wide would shift every field
        // after it. Throwing gives up the whole line and does not cut the value short.
        if (value.size() > field.width) {
            const QString person = line.row.value("PersonID");
            throw AppError(
                kErrTextTooLong,
                QString("The value \"%1\" of %2 does not fit its %3 (ICR %4, incident number %5%6).")
                    .arg(value, field.source,
                         field.width == 1 ? QString("1 character") : QString("%1 characters").arg(field.width))
                    .arg(line.report.value("IncidID"), line.report.value("IncidNo"),
                         person.isEmpty() ? QString() : ", person " + person));
        }
        AppendFilled(text, value, field);
    }
    return text;
}

QString CurrencyDigits(const QVariant& stored) {
    const std::optional<Money> amount = Money::FromStored(stored);
    return amount ? amount->DecimalText() : QString();
}

QString NibrsDate(const QString& stored) {
    // Text in the form "2024-03-15", with or without a time behind it, is taken apart by position
    // to "20240315", without the slower conversion. Only the length and the two dashes decide
    // this; other forms go through StoredToDate, and what that can't read gives an empty text.
    if (stored.size() >= 10 && stored[4] == '-' && stored[7] == '-')
        return stored.left(4) + stored.mid(5, 2) + stored.mid(8, 2);
    const QDate date = StoredToDate(stored.isEmpty() ? QVariant() : QVariant(stored));
    return date.isValid() ? date.toString("yyyyMMdd") : QString();
}

QString NibrsHour(const QString& stored) {
    // In "2024-03-15 14:30:00", which has 19 characters, the hour stands at positions 11 and 12,
    // just before the colon at 13, and gives "14".
    if (stored.size() == 19 && stored[13] == ':')
        return stored.mid(11, 2);
    const QDateTime moment = StoredToDateTime(stored.isEmpty() ? QVariant() : QVariant(stored));
    return moment.isValid() ? moment.time().toString("HH") : QString();
}

QString NibrsDrugQuantity(const QString& stored) {
    if (stored.isEmpty())
        return {};
    // The quantity is written in thousandths without a decimal point, the last three digits being
    // the decimals: "2.5" gives 2500 thousandths, so "2" and "500", and "0.05" gives "0050".
    // Rounding first keeps an inexact double from losing a thousandth. The field's filling adds
    // the zeros in front.
    const double thousandths = std::nearbyint(stored.toDouble() * 1000.0);
    const qint64 whole = qint64(thousandths / 1000.0);
    const qint64 rest = qint64(thousandths) - whole * 1000;
    return QString::number(whole) + QString("%1").arg(rest, 3, 10, QChar('0'));
}

NibrsGroup ClassifyReport(const QList<NibrsRow>& offenses, const std::function<QStringList()>& arrestees,
                          const NibrsLookups& lookups) {
    bool groupB = false;
    for (const NibrsRow& offense : offenses) {
        const QString group =
            lookups.crimeGroups.value(offense.value(QStringLiteral("OffenseCode")).toUpper()).toUpper();
        // One Group A offense settles the report at once, whatever the other offenses are. A code
        // that the table does not know counts for neither group.
        if (group == "A")
            return NibrsGroup::A;
        groupB = groupB || group == "B";
    }
    if (!groupB)
        return NibrsGroup::None;
    // The arrestees are asked for only here, when there are Group B offenses and none of Group A,
    // so that other reports do not pay for the call. One arrestee with an arrest date is enough.
    for (const QString& person : arrestees())
        if (!lookups.arrestDates.value(person).isEmpty())
            return NibrsGroup::B;
    return NibrsGroup::None;
}

NibrsWriter::NibrsWriter(QString month, QString year, const NibrsLookups& lookups, ErrorCallback onError,
                         NoteCallback onNote)
    : m_month(std::move(month)), m_year(std::move(year)), m_lookups(lookups), m_onError(std::move(onError)),
      m_onNote(std::move(onNote)) {}

void NibrsWriter::append(QByteArray& out, int level, const NibrsRow& report, const NibrsRow& row) const {
    // Latin-1 gives one byte per character, so the widths counted in characters are also the
    // widths in bytes; UTF-8 would shift the fields after an accented letter. The line is built
    // before anything is added, so one that fails leaves no part of itself in the output.
    out += BuildNibrsLine({NibrsSegmentLayout(level), m_month, m_year, report, row, m_lookups}).toLatin1();
    out += "\r\n";
}

void NibrsWriter::appendEach(QByteArray& out, int level, const NibrsRow& report, const QList<NibrsRow>& rows) const {
    for (const NibrsRow& row : rows)
        append(out, level, report, row);
}

void NibrsWriter::guarded(int segment, const std::function<void()>& write) const {
    try {
        write();
    } catch (...) {
        // The callback runs while the exception is still being handled, so it can rethrow it to
        // learn the cause. Lines that the segment had appended before the failure stay in the
        // output.
        m_onError(QString("UtExR4 - ExportSegment%1").arg(segment));
    }
}

void NibrsWriter::ExportSegment1(QByteArray& out, const NibrsRow& report, const QList<NibrsRow>& offenses) const {
    guarded(1, [&] {
        static const QStringList fields = [] {
            QStringList names;
            for (int n = 1; n <= 10; ++n)
                names << QString("OffenseCode %1").arg(n);
            return names;
        }();
        // Slot n holds the first offense numbered n; a slot without one reads as empty.
        NibrsRow codes;
        for (const NibrsRow& offense : offenses) {
            // Only the texts "1" to "10" name a slot; offenses with any other number do not appear
            // in this segment. If two offenses share a number, the first keeps the slot.
            const qsizetype n = Numbers().indexOf(offense.value(QStringLiteral("OffenseNo")));
            if (n >= 0 && !codes.contains(fields[n]))
                codes.insert(fields[n], offense.value(QStringLiteral("OffenseCode")));
        }
        // The row holds nothing but the codes, so the dates, the clearance and the head's fields
        // are all taken from the report.
        append(out, 1, report, codes);
    });
}

void NibrsWriter::ExportSegment2(QByteArray& out, const NibrsRow& report, const QList<NibrsRow>& offenses) const {
    guarded(2, [&] {
        for (const NibrsRow& offense : offenses)
            append(out, 2, report, offense);
    });
}

// Writes at most one segment per loss type, in the order 1 to 8. All property rows of a type are
// gathered into one row under the names of the layout, whose values are already worked out, so
// most of its fields need no map.
void NibrsWriter::ExportSegment3(QByteArray& out, const NibrsRow& report, const QList<NibrsRow>& offenses,
                                 const QList<NibrsRow>& property) const {
    guarded(3, [&] {
        const PropertyNames& names = PropertyNames::Get();
        QHash<QString, QString> offenseCodes;
        for (const NibrsRow& offense : offenses)
            offenseCodes.insert(offense.value(QStringLiteral("OffenseID")),
                                offense.value(QStringLiteral("OffenseCode")).toUpper());
        // Searches the values of the hash, which are the offense codes, and not its keys, the
        // offense IDs.
        const bool vehicleTheft = std::find(offenseCodes.cbegin(), offenseCodes.cend(), "240") != offenseCodes.cend();
        // The rows of each loss type 1 to 8, in their order.
        QList<const NibrsRow*> rowsOfLoss[8];
        for (const NibrsRow& row : property)
            if (const qsizetype n = Numbers().indexOf(row.value(QStringLiteral("LossType"))); n >= 0 && n < 8)
                rowsOfLoss[n] << &row;
        for (int n = 1; n <= 8; ++n) {
            const QString& loss = Numbers().at(n - 1);
            NibrsRow segment;
            int entries = 0, stolen = 0, recovered = 0;
            bool sawStolen = false, sawRecovered = false, drugsSettled = false;
            for (const NibrsRow* item : std::as_const(rowsOfLoss[n - 1])) {
                const NibrsRow& row = *item;
                // The layout has room for ten entries. The loop stops before the eleventh row is
                // read, so that row adds to neither the vehicle counts nor the drugs, and k stays
                // within the arrays of names.
                if (++entries > 10)
                    break;
                const QString code = row.value(QStringLiteral("PropertyCode"));
                const int k = entries - 1;
                // Loss types 1 (none) and 8 (unknown) describe no property: at most drug types.
                if (n != 1 && n != 8) {
                    segment.insert(names.code[k], code);
                    segment.insert(names.value[k], NibrsValueNeeded(loss, code)
                                                       ? NibrsPropertyValue(code, row.value(QStringLiteral("Value")))
                                                       : QString());
                }
                if (n == 5)
                    segment.insert(names.recovered[k], NibrsDate(row.value(QStringLiteral("Recovered"))));
                // Vehicles are counted for a motor vehicle theft only.
                if (IsMotorVehicle(code) && n == 7 && vehicleTheft) {
                    // A quantity that is not a number adds 0. The flag still records that a
                    // vehicle was seen, so the field reads "00" and not blank.
                    stolen += row.value(QStringLiteral("Qty")).toInt();
                    sawStolen = true;
                }
                if (IsMotorVehicle(code) && n == 5 && vehicleTheft) {
                    recovered += row.value(QStringLiteral("QtyRecovered")).toInt();
                    sawRecovered = true;
                }
                const bool seized = n == 6 && code == "10";
                // Drugs are described in two cases: property "10" of loss type 6, with quantities
                // and units, and loss type 1 on an offense with code "35A", with the drug types
                // only.
                const bool possession = n == 1 && offenseCodes.value(row.value(QStringLiteral("OffenseID"))) == "35A";
                if (drugsSettled || !(seized || possession))
                    continue;
                // The three drug entries come from one row, so the loop does not stop when it
                // finds something. A row whose drug columns are all empty settles nothing, and the
                // next matching row overwrites its blanks; once a row has settled them, later rows
                // are skipped.
                for (int j = 0; j < 3; ++j) {
                    const QString drug = row.value(names.drugColumn[j]);
                    const QString quantity = seized ? NibrsDrugQuantity(row.value(names.quantityColumn[j])) : "";
                    const QString units = seized ? row.value(names.unitsColumn[j]) : "";
                    segment.insert(names.drug[j], drug);
                    segment.insert(names.quantity[j], quantity);
                    segment.insert(names.units[j], units);
                    drugsSettled =
                        drugsSettled || !drug.trimmed().isEmpty() || !quantity.isEmpty() || !units.trimmed().isEmpty();
                }
            }
            // A loss type without rows gets no segment. Rows of types 1 and 8 are counted although
            // they insert no property entry, so their segment is still written.
            if (entries == 0)
                continue;
            segment.insert(QStringLiteral("LossType"), loss);
            segment.insert("Stolen Motor Vehicles", VehicleCount(sawStolen, stolen));
            segment.insert("Recovered Motor Vehicles", VehicleCount(sawRecovered, recovered));
            append(out, 3, report, segment);
        }
    });
}

void NibrsWriter::ExportSegment4(QByteArray& out, const NibrsRow& report, const QList<NibrsRow>& offenses,
                                 const QList<NibrsRow>& victims) const {
    guarded(4, [&] {
        const VictimNames& names = VictimNames::Get();
        // A victim without a number from 1 to 999 takes the lowest that no other victim has.
        QSet<int> taken;
        // Victims without a usable number add 0 to the set, which does no harm because the search
        // starts at 1. All stored numbers must be collected before the first one is assigned, or a
        // victim further down could already have the new number.
        for (const NibrsRow& victim : victims)
            taken.insert(VictimSequence(victim));
        int next = 1;
        // Each victim is copied because values are inserted into its row below, while the caller's
        // list must stay unchanged.
        for (NibrsRow victim : victims) {
            if (VictimSequence(victim) == 0) {
                // next is not reset between victims, so the search goes on from where it stopped.
                // With the stored numbers "2", none and none, the last two victims get 1 and 3.
                while (taken.contains(next))
                    ++next;
                taken.insert(next);
                victim.insert(QStringLiteral("SequenceNo"), QString::number(next));
            }
            // The circumstances come from the first homicide or aggravated assault connected to the
            // victim that has any.
            static const QSet<QString> circumstanced = {"09A", "09B", "09C", "13A"};
            const QStringList connected = NibrsVictimOffenses(victim);
            const NibrsRow* source = nullptr;
            for (const NibrsRow& offense : offenses)
                if (const QString code = offense.value(QStringLiteral("OffenseCode")).toUpper();
                    offense.value(QStringLiteral("HasCircumstances")) == "1" && circumstanced.contains(code) &&
                    connected.contains(code)) {
                    source = &offense;
                    break;
                }
            // The three values are inserted even when they are empty. Without that,
            // NibrsLine::value would pick up a column of the same name from the victim's row or
            // the report.
            for (const char* column : {"Circumstance1", "Circumstance2", "AddlCircumstances"})
                victim.insert(column, source ? source->value(column) : QString());
            // The related offenders that have a number, pair after pair, of a person victim of a
            // crime against persons or a robbery; a relationship to no numbered offender is left out.
            int pairs = 0;
            const bool related = NibrsRelatesOffenders(victim);
            for (int k = 0; related && k < 10; ++k) {
                const QString number = NibrsOffenderNumber(victim.value(names.offenderSequenceNo[k]));
                if (number.isEmpty())
                    continue;
                // Closes the gaps between the slots: with numbers in slots 1 and 3 only, slot 3
                // becomes pair 2. pairs never exceeds k, so it stays within the ten names.
                victim.insert(names.pairNumber[pairs], number);
                victim.insert(names.pairRelationship[pairs], victim.value(names.relationship[k]));
                ++pairs;
            }
            append(out, 4, report, victim);
        }
    });
}

void NibrsWriter::ExportSegment5(QByteArray& out, const NibrsRow& report, const QList<NibrsRow>& persons) const {
    // Without any suspect or arrestee, one segment numbered "00" stands for the unknown offender.
    static const QList<NibrsRow> unknown = {{{QStringLiteral("SequenceNo"), QStringLiteral("00")}}};
    guarded(5, [&] { appendEach(out, 5, report, persons.isEmpty() ? unknown : persons); });
}

void NibrsWriter::ExportSegment6(QByteArray& out, const NibrsRow& report, const QList<NibrsRow>& arrestees) const {
    appendArrestees(out, 6, report, arrestees);
}

void NibrsWriter::ExportSegment7(QByteArray& out, const NibrsRow& report, const QList<NibrsRow>& arrestees) const {
    appendArrestees(out, 7, report, arrestees);
}

// Serves levels 6 and 7, which differ only in the layout that append picks by the level. The key
// "ArrestRow" in the row, whatever its value, marks an arrestee with an arrest record. One without
// it is reported as a note, not an error, and the loop goes on with the next.
void NibrsWriter::appendArrestees(QByteArray& out, int level, const NibrsRow& report,
                                  const QList<NibrsRow>& arrestees) const {
    guarded(level, [&] {
        for (const NibrsRow& arrestee : arrestees) {
            if (arrestee.contains(QStringLiteral("ArrestRow")))
                append(out, level, report, arrestee);
            else
                m_onNote(NoArrestText(report, arrestee));
        }
    });
}
