/*
 * Holds the table of edits that a written NIBRS report must pass and finds the first one it
 * breaks. A segment's line is cut into trimmed fields by the layout of its level, the segments are
 * grouped by level into a report, and each rule's test then sees one field or the whole segment
 * together with the rest of the report. The search walks the segments in file order and the rules
 * in table order, and its result words the reason for the user. Code lists, field names and rules
 * are built once and only read afterwards, so batches on several threads can share them.
 */
#include "exchange/nibrsrules.h"

#include <QDate>
#include <QHash>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// A list of codes, looked up without copying the value.
class Codes {
public:
    // Left implicit so that the lists below can be written as plain strings of codes parted by
    // blanks.
    Codes(const char* spaced) {
        for (const QString& code : QString::fromLatin1(spaced).split(' ', Qt::SkipEmptyParts))
            m_codes << code;
        // The search in has() needs sorted codes, so the strings themselves may list them in any
        // order; kRaces, for one, has P after W. Both sides compare by UTF-16 unit, and a change
        // to one order must be made to the other.
        std::sort(m_codes.begin(), m_codes.end());
    }
    // Matches a whole code in its exact case. An empty value is on no list, because empty parts
    // are skipped above; a rule on an optional field therefore tests for empty before it asks
    // here.
    bool has(QStringView code) const {
        // The comparison takes both argument types because the search calls it with the stored
        // string on either side.
        return std::binary_search(m_codes.begin(), m_codes.end(), code, [](const auto& a, const auto& b) {
            const QStringView x(a), y(b);
            return std::lexicographical_compare(x.utf16(), x.utf16() + x.size(), y.utf16(), y.utf16() + y.size());
        });
    }
    // True when at least one of the given codes is on the list, and false when none are given.
    template <typename List> bool any(const List& codes) const {
        return std::any_of(codes.begin(), codes.end(), [&](const auto& code) { return has(code); });
    }

private:
    QStringList m_codes;
};

// The FBI's lists.
const Codes kGroupB = "90A 90B 90C 90D 90E 90F 90G 90H 90J 90Z";
// Group B codes are included because an arrest may be made for one. In an incident they are caught
// by rule 264, which stands before the check against this list.
const Codes kOffenses = "09A 09B 09C 100 11A 11B 11C 11D 120 13A 13B 13C 200 210 220 23A 23B 23C 23D 23E 23F 23G 23H "
                        "240 250 26A 26B 26C 26D 26E 26F 26G 270 280 290 35A 35B 36A 36B 370 39A 39B 39C 39D 40A "
                        "40B 40C 510 520 64A 64B 720 90A 90B 90C 90D 90E 90F 90G 90H 90J 90Z";
// This list and the next two part the Group A codes of kOffenses among them without overlap. Rules
// 464, 465 and 467 decide from them which types of victim an offense takes.
const Codes kAgainstPersons = "09A 09B 09C 100 11A 11B 11C 11D 13A 13B 13C 36A 36B 64A 64B";
const Codes kAgainstProperty =
    "120 200 210 220 23A 23B 23C 23D 23E 23F 23G 23H 240 250 26A 26B 26C 26D 26E 26F 26G 270 280 290 510";
const Codes kAgainstSociety = "35A 35B 370 39A 39B 39C 39D 40A 40B 40C 520 720";
// The offenses that take a property segment: kidnapping, property, drug and gambling offenses.
const Codes kWithProperty =
    "100 120 200 210 220 23A 23B 23C 23D 23E 23F 23G 23H 240 250 26A 26B 26C 26D 26E 26F 26G 270 280 290 510 "
    "35A 35B 39A 39B 39C 39D";
// Checked by rule 268, which refuses a motor vehicle as the property of an incident with one of
// these, unless the incident also has offense 240.
const Codes kLarcenies = "23A 23B 23C 23D 23E 23F 23G 23H";
const Codes kLocations = "01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 37 38 39 40 41 "
                         "42 44 45 46 47 48 49 50 51 52 53 54 55 56 57 58";
const Codes kActivities = "A B C D E F G I J N O P S T U";
// The codes of three characters are the automatic weapons. The rule looks up the first two
// characters, so 11A is checked as 11, and the rule on kFirearms judges the third.
const Codes kForces = "11 11A 12 12A 13 13A 14 14A 15 15A 20 30 35 40 50 60 65 70 85 90 95 99";
const Codes kBiases = "11 12 13 14 15 16 21 22 23 24 25 26 27 28 29 31 32 33 41 42 43 44 45 51 52 61 62 71 72 81 "
                      "82 83 84 85 88 99";
const Codes kPropertyCodes = "01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 "
                             "30 31 32 33 34 35 36 37 38 39 41 42 43 44 45 46 47 48 49 59 64 65 66 67 68 69 70 71 72 "
                             "73 74 75 76 77 78 79 80 88";
// Property descriptions that count as motor vehicles, both for the larceny rule and for matching
// the recovered description 38 to something stolen.
const Codes kVehicles = "03 05 24 28 37";
const Codes kDrugs = "A B C D E F G H I J K L M N O P U X";
const Codes kDrugUnits = "DU FO GL GM KG LB LT ML NP OZ XX";
const Codes kVictimTypes = "B F G I L O R S U";
const Codes kSexes = "F M U";
const Codes kRaces = "A B I U W P";
const Codes kEthnicities = "H N U";
const Codes kResidencies = "N R U";
const Codes kCircumstances = "01 02 03 04 05 06 07 08 09 10 20 21 30 31 32 33 34";
const Codes kJustifiable = "A B C D E F G";
const Codes kRelationships = "AQ BE BG CF CH CS EE ER FR GC GP IL NE OF OK PA RU SB SC SE SP SS ST VO XR XS";
// Differs from kForces: an arrestee may carry 01 (unarmed), 16 or 17, which are no weapon or force
// of an offense.
const Codes kArmedWith = "01 11 11A 12 12A 13 13A 14 14A 15 15A 16 17";
// The weapon codes that may have a third character for an automatic weapon.
const Codes kFirearms = "11 12 13 14 15";
const Codes kPlantDrugs = "E G K";
// The crimes against persons with robbery (120) added, though 120 itself is listed as a crime
// against property. Used by rule 85 on incidents of three or more suspects.
const Codes kPersonsOrRobbery = "09A 09B 09C 100 11A 11B 11C 11D 120 13A 13B 13C 36A 36B 64A 64B";
// The relationships of couples, of different sexes, and of a younger and an older victim.
const Codes kCouples = "BG CS SE XS";
// Read from the victim's side: with one of these the victim must be younger than the suspect, with
// one of kOlder older.
const Codes kYounger = "CH GC";
const Codes kOlder = "GP PA";
const Codes kClearances = "A B C D E N";
const Codes kArrestTypes = "O S T";
const Codes kMultipleArrestees = "C M N";
const Codes kAssaults = "09A 09B 09C 13A 13B 13C";
const Codes kHomicides = "09A 09B 09C";
const Codes kGangOffenses = "09A 09B 100 11A 11B 11C 11D 120 13A 13B 13C";
// The offenses that take the activities outside the gang and the animal cruelty letters. Offense
// 720 is missing here because rule 219 gives it letters of its own.
const Codes kActivityOffenses = "250 280 35A 35B 39C 370 520";
// The same offenses with 720 added, for rule 220, which asks whether there is an activity at all.
const Codes kActivityOffenses720 = "250 280 35A 35B 39C 370 520 720";
// Used in both directions: rule 222 drops a weapon from an offense not listed here, and rule 221
// refuses a listed offense without one.
const Codes kWeaponOffenses = "09A 09B 09C 100 11A 11B 11C 11D 120 13A 13B 210 520 64A 64B";
const Codes kSimpleAssaultWeapons = "40 90 95 99";
// With one of these in the incident, recovered property need not have been reported stolen in it.
const Codes kRecoveredUnstolen = "250 280";
// Loss types 1 (none) and 8 (unknown), whose property segment needs no property description.
const Codes kNoLoss = "1 8";
const Codes kOfficerOffenses = "09A 13A 13B 13C";
const Codes kRapes = "11A 36B";
const Codes kVictimAgeCodes = "BB NB NN";
// Offenses that one victim cannot suffer together: a homicide and an assault, and two degrees of
// either.
const Codes kAssaultsOnly = "13A 13B 13C", kAggravated = "13A", kLesser = "13B 13C", kSimple = "13B",
            kIntimidation = "13C", kMurder = "09A", kNegligent = "09B";

// Fills a name pattern with 1 to count, so slot k of a rule is number k + 1 of the name. With
// twoDigits the numbers are padded, as in Offense01 to Offense10; without it they read Activity1
// or Value 10. The results must match the names in the segment layout exactly, blank included.
QList<NibrsFieldName> Slots(const char* name, int count, bool twoDigits = false) {
    QList<NibrsFieldName> names;
    for (int k = 1; k <= count; ++k)
        names << QString::fromLatin1(name).arg(k, twoDigits ? 2 : 1, 10, QChar('0'));
    return names;
}
// These names and those of kWeaponFields are also the column names of an offense's row, by which a
// failing entry is removed from it. A rename here has to follow the column.
const QList<NibrsFieldName> kActivityFields = Slots("Activity%1", 3);
const QList<NibrsFieldName> kWeaponFields = Slots("Weapon%1", 3);
// This list, kValueFields and kRecoveredFields run in parallel: the same slot in each belongs to
// the same property. Beside() relies on that, and on the lists being of equal length.
const QList<NibrsFieldName> kPropertyFields = Slots("PropertyCode %1", 10);
const QList<NibrsFieldName> kValueFields = Slots("Value %1", 10);
const QList<NibrsFieldName> kRecoveredFields = Slots("Recovered %1", 10);
// Parallel with the two lists that follow: type, quantity and unit of one drug share a slot.
const QList<NibrsFieldName> kDrugFields = Slots("Drug %1", 3);
// The file holds a quantity in thousandths, which is why rule 384 compares with 1000 and tells the
// user of a quantity of 1.
const QList<NibrsFieldName> kQuantityFields = Slots("DrugQty %1", 3);
const QList<NibrsFieldName> kUnitFields = Slots("DrugUnits %1", 3);
const QList<NibrsFieldName> kVictimOffenses = Slots("Offense%1", 10, true);
// Parallel with kRelationshipFields: the relationship in a slot is the one to the suspect numbered
// in the same slot.
const QList<NibrsFieldName> kOffenderNumbers = Slots("Offender Number %1", 10);
const QList<NibrsFieldName> kRelationshipFields = Slots("Relationship %1", 10);
const QList<NibrsFieldName> kCircumstanceFields = {"Circumstance1", "Circumstance2"};
// Names used inside the tests are built once here, so that their place in each level's layout is
// not looked up again at every check.
const NibrsFieldName kOffenseCodeField = "OffenseCode";
const NibrsFieldName kAge1Field = "Age1";
const NibrsFieldName kLossTypeField = "LossType";
const NibrsFieldName kSexField = "Sex";
const NibrsFieldName kSequenceNoField = "SequenceNo";
const NibrsFieldName kRaceField = "Race";
const NibrsFieldName kACField = "AC";
const NibrsFieldName kAge2Field = "Age2";
const NibrsFieldName kStolenMotorVehiclesField = "Stolen Motor Vehicles";
const NibrsFieldName kLocationField = "Location";
const NibrsFieldName kIncidentDateField = "Incident Date";
const NibrsFieldName kDispostionField = "Dispostion";
const NibrsFieldName kClearedField = "Cleared";
const NibrsFieldName kCircumstance1Field = "Circumstance1";
const NibrsFieldName kArrestDateField = "ArrestDate";
const NibrsFieldName kArmedWith2Field = "ArmedWith2";
const QList<NibrsFieldName> kArmedFields = {"ArmedWith1", "ArmedWith2"};

// The value of the field of the same slot under another name.
QStringView Beside(const NibrsCheck& c, const QList<NibrsFieldName>& names) {
    // Uses the slot of the field being checked. It makes sense only in rules that list slotted
    // fields, since a rule on the whole segment runs with slot 0.
    return c.v(names.at(c.slot));
}

// The values are views of the segment's line.
using Views = QList<QStringView>;
// Empty fields are left out, so the size is the number of filled slots, and a value's place in the
// result no longer tells its slot. The views live as long as the segment.
Views Values(const NibrsSegmentText& segment, const QList<NibrsFieldName>& fields) {
    Views values;
    for (const NibrsFieldName& field : fields)
        if (const QStringView value = segment.value(field); !value.isEmpty())
            values << value;
    return values;
}
Views Values(const NibrsCheck& c, const QList<NibrsFieldName>& fields) {
    return Values(c.segment, fields);
}
// Whether the value stands in an earlier slot of those fields.
bool Repeated(const NibrsCheck& c, const QList<NibrsFieldName>& fields) {
    // Without this, two unused slots would count as the same value entered twice.
    if (c.value.isEmpty())
        return false;
    // Only earlier slots are compared, so the first of two equal values passes and the second
    // fails.
    for (int slot = 0; slot < c.slot; ++slot)
        if (c.v(fields[slot]) == c.value)
            return true;
    return false;
}
bool IsDigits(QStringView text, int count) {
    return text.size() == count && std::all_of(text.begin(), text.end(), [](QChar ch) { return ch.isDigit(); });
}
// Takes yyyyMMdd and checks that the day exists: 20240229 passes and 20230229 does not. In this
// form a plain text comparison of two dates gives their order in time, which the date rules use.
bool IsDate(QStringView text) {
    return IsDigits(text, 8) && QDate::isValid(text.left(4).toInt(), text.mid(4, 2).toInt(), text.mid(6, 2).toInt());
}
// Accepts capital letters, digits and hyphens, and refuses an empty value. The rules on a missing
// number stand before those that call this, so an empty one gets its own reason.
bool IsIdentifier(QStringView text) {
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar ch) {
        return (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '-';
    });
}
// Gives -1 for anything but two digits, such as an empty field or the codes NB and BB, and 0 for
// 00. Callers need the difference: 00 is a valid entry for an unknown age, while -1 is no age in
// years.
int Age(QStringView age) {
    return IsDigits(age, 2) ? age.toInt() : -1;
}

// Null when the report has no administrative segment, as with a Group B arrest, which is written
// from arrest segments alone.
const NibrsSegmentText* Administrative(const NibrsCheck& c) {
    const auto& admin = c.report.level(1);
    return admin.isEmpty() ? nullptr : admin.first();
}
// Empty without an administrative segment. Every date compares as not before an empty one, so the
// rules that ask for a date on or after the incident then hold.
QStringView IncidentDate(const NibrsCheck& c) {
    const NibrsSegmentText* admin = Administrative(c);
    return admin ? admin->value(kIncidentDateField) : QStringView();
}
// Any value but N counts, an empty or unlisted one too. Rule 104 refuses those before the rules
// that call this for the administrative segment are reached.
bool ClearedExceptionally(const NibrsCheck& c) {
    const NibrsSegmentText* admin = Administrative(c);
    return admin && admin->value(kClearedField) != u"N";
}
Views VictimOffenses(const NibrsSegmentText& victim) {
    return Values(victim, kVictimOffenses);
}
// True when at least one of the victim's offenses is on the list; the others may be of another
// kind.
bool Linked(const NibrsCheck& c, const Codes& codes) {
    return codes.any(VictimOffenses(c.segment));
}
bool LinkedTo(const NibrsCheck& c, QStringView code) {
    return VictimOffenses(c.segment).contains(code);
}
// Asks about the offense segments as written, so an offense taken out in an earlier round no
// longer counts.
bool AnyOffense(const NibrsCheck& c, const Codes& codes) {
    return codes.any(c.report.offenseCodes());
}
// Whether an offender segment's age, sex and race are all known.
bool Known(const NibrsSegmentText& offender) {
    // The age must be above 0, so both 00 and a value that is no number count as unknown.
    return Age(offender.value(kAge1Field)) > 0 && offender.value(kSexField) != u"U" &&
           offender.value(kRaceField) != u"U" && !offender.value(kSexField).isEmpty();
}
bool AnyOffenderKnown(const NibrsCheck& c) {
    const auto& offenders = c.report.level(5);
    return std::any_of(offenders.begin(), offenders.end(), [](const NibrsSegmentText* o) { return Known(*o); });
}
int CountOf(const Views& values, QStringView value) {
    return int(std::count(values.begin(), values.end(), value));
}
// Whether a victim before this one has that relationship to the suspect of the field's slot.
bool EarlierVictimRelated(const NibrsCheck& c, QStringView relationship) {
    // The suspect is found by number, not by slot: suspect 02 may stand in slot 1 of this victim
    // and in slot 2 of an earlier one.
    const QStringView number = Beside(c, kOffenderNumbers);
    for (const NibrsSegmentText* victim : c.report.level(4)) {
        // The segment being checked is itself one of the level's segments, so its address marks
        // where the earlier victims end. Of two conflicting victims the second one is the one
        // reported.
        if (victim == &c.segment)
            return false;
        for (int k = 0; k < 10; ++k)
            if (victim->value(kOffenderNumbers[k]) == number && victim->value(kRelationshipFields[k]) == relationship)
                return true;
    }
    return false;
}

// The types of loss that a property offense takes, by whether it was completed; any for the
// offenses that the FBI gives no list.
bool TakesLoss(QStringView offense, QStringView completed, QStringView loss) {
    // An offense not completed takes 1 (none) or 8 (unknown) whatever its code: 240 completed
    // takes 7, but 240 attempted does not.
    if (completed != u"C")
        return loss == u"1" || loss == u"8";
    // Each character of a value is one loss type: "57" stands for 5 or 7, and "1578" for any of
    // four.
    static const QHash<QString, QString> losses = {
        {"280", "15"}, {"100", "1578"}, {"220", "1578"}, {"510", "1578"}, {"35A", "16"}, {"35B", "16"},
        {"200", "2"},  {"250", "356"},  {"290", "4"},    {"120", "57"},   {"210", "57"}, {"23A", "57"},
        {"23B", "57"}, {"23C", "57"},   {"23D", "57"},   {"23E", "57"},   {"23F", "57"}, {"23G", "57"},
        {"23H", "57"}, {"240", "57"},   {"26A", "57"},   {"26B", "57"},   {"26C", "57"}, {"26D", "57"},
        {"26E", "57"}, {"270", "57"},   {"39A", "6"},    {"39B", "6"},    {"39C", "6"},  {"39D", "6"}};
    // An offense without an entry, such as 26F, takes any type of loss when completed. That goes
    // for offenses that take no property as well, so callers test kWithProperty first.
    const auto it = losses.constFind(offense.toString());
    return it == losses.constEnd() || it->contains(loss);
}
const NibrsSegmentText* PropertyOfLoss(const NibrsCheck& c, QStringView loss) {
    // Gives the first segment of that loss type, or null. Callers treat null either as nothing
    // stolen or as a missing segment.
    for (const NibrsSegmentText* segment : c.report.level(3))
        if (segment->value(kLossTypeField) == loss)
            return segment;
    return nullptr;
}
// The slot, from 0, of a property description in a property segment; -1 without it.
int SlotOfCode(const NibrsSegmentText& segment, QStringView code) {
    // The same description may stand in different slots of the recovered and the stolen property,
    // so its slot has to be searched for before the values are compared.
    for (int k = 0; k < 10; ++k)
        if (segment.value(kPropertyFields[k]) == code)
            return k;
    return -1;
}

// The arrest rules that the arrestee segments of an incident and the Group B arrest segments
// share, numbered from the level's hundred.
QList<NibrsRule> ArrestRules(int level) {
    using A = NibrsOnFailure;
    // Turns the shared endings into edit numbers: ending 17 becomes 617 for an arrestee segment
    // and 717 for a Group B arrest. The rule on the sex has no common ending and picks its number
    // by level.
    const int base = level * 100;
    const A out = A::LeaveOutReport;
    // Rules on one field run from missing to malformed to unlisted, because the first failure is
    // the one told to the user. An empty arrest date thus reads as missing and not as being no
    // date.
    QList<NibrsRule> rules = {
        {base + 1,
         level,
         out,
         {"ArrestNo"},
         [](const NibrsCheck& c) { return !c.value.isEmpty(); },
         "has no arrest number"},
        {base + 17,
         level,
         out,
         {"ArrestNo"},
         [](const NibrsCheck& c) { return IsIdentifier(c.value); },
         "has the arrest number %1, which holds other characters than letters, digits and hyphens"},
        {base + 1,
         level,
         out,
         {"ArrestDate"},
         [](const NibrsCheck& c) { return !c.value.isEmpty(); },
         "has no arrest date"},
        {base + 5,
         level,
         out,
         {"ArrestDate"},
         [](const NibrsCheck& c) { return IsDate(c.value) && c.value <= QStringView(c.lastDay); },
         "has the arrest date %1, which is no date or after the month of submission"},
        {base + 1,
         level,
         out,
         {"ArrestType"},
         [](const NibrsCheck& c) { return !c.value.isEmpty(); },
         "has no type of arrest"},
        {base + 4,
         level,
         out,
         {"ArrestType"},
         [](const NibrsCheck& c) { return kArrestTypes.has(c.value); },
         "has the type of arrest %1, which is not on the FBI's list"},
        {base + 1,
         level,
         out,
         {"OffenseCode"},
         [](const NibrsCheck& c) { return !c.value.isEmpty(); },
         "has no arrest offense"},
        {base + 4,
         level,
         out,
         {"OffenseCode"},
         [](const NibrsCheck& c) { return kOffenses.has(c.value); },
         "has the arrest offense %1, which is not on the FBI's list"},
        {base + 1,
         level,
         out,
         {"ArmedWith1"},
         [](const NibrsCheck& c) { return !c.value.isEmpty(); },
         "is recorded neither armed nor unarmed"},
        {base + 4, level, out, kArmedFields,
         [](const NibrsCheck& c) { return c.value.isEmpty() || kArmedWith.has(c.value.left(2)); },
         "is armed with %1, which is not on the FBI's list"},
        {base + 55, level, out, kArmedFields,
         [](const NibrsCheck& c) { return c.value.size() < 3 || kFirearms.has(c.value.left(2)); },
         "is armed with %1, an automatic weapon that is no firearm"},
        {base + 6, level, out, kArmedFields, [](const NibrsCheck& c) { return !Repeated(c, kArmedFields); },
         "is armed with %1 twice"},
        {base + 7,
         level,
         out,
         {},
         [](const NibrsCheck& c) {
             // The code 01 stands alone in the first slot or not at all. In the second slot it
             // fails too, because that slot is then filled.
             return !Values(c, kArmedFields).contains(u"01"_s) || c.v(kArmedWith2Field).isEmpty();
         },
         "is recorded unarmed (01) and armed at once"},
        {level == 6 ? 667 : 758,
         level,
         out,
         {"Sex"},
         [](const NibrsCheck& c) { return c.value == u"M" || c.value == u"F"; },
         "has no sex M or F"},
        {base + 4,
         level,
         out,
         {"Ethnicity"},
         [](const NibrsCheck& c) { return c.value.isEmpty() || kEthnicities.has(c.value); },
         "has the ethnicity %1, which is not on the FBI's list"},
        {base + 4,
         level,
         out,
         {"Residency"},
         [](const NibrsCheck& c) { return c.value.isEmpty() || kResidencies.has(c.value); },
         "has the residency %1, which is not on the FBI's list"},
        {base + 4,
         level,
         out,
         {"Dispostion"},
         [](const NibrsCheck& c) { return c.value.isEmpty() || c.value == u"H" || c.value == u"R"; },
         "has the disposition %1, which is not on the FBI's list"},
        {base + 52,
         level,
         out,
         {},
         [](const NibrsCheck& c) {
             // An age that is missing or no number becomes -1 and an unknown one 0. Neither makes
             // the arrestee a juvenile.
             const int age = Age(c.v(kAge1Field)), upper = Age(c.v(kAge2Field));
             // A range counts as juvenile only when both ends are under 18: 16 to 17 needs a
             // disposition, 16 to 19 does not.
             const bool juvenile = age >= 1 && age < 18 && (c.v(kAge2Field).isEmpty() || (upper >= 0 && upper < 18));
             return !juvenile || !c.v(kDispostionField).isEmpty();
         },
         "is under 18 and has no disposition"},
    };
    // An arrestee of an incident is checked against the incident's date, and a Group B arrest has
    // no such date. In turn the arrest checks age range, race and number itself, which an incident
    // checks on the offender segments.
    if (level == 6)
        rules += QList<NibrsRule>{
            {601,
             6,
             out,
             {"Multiple"},
             [](const NibrsCheck& c) { return !c.value.isEmpty(); },
             "has no multiple arrestee segments indicator"},
            {604,
             6,
             out,
             {"Multiple"},
             [](const NibrsCheck& c) { return kMultipleArrestees.has(c.value); },
             "has the multiple arrestee segments indicator %1, which is not on the FBI's list"},
            {665,
             6,
             out,
             {"ArrestDate"},
             [](const NibrsCheck& c) { return c.value >= IncidentDate(c); },
             "has the arrest date %1, before the incident"},
            {670,
             6,
             out,
             {"OffenseCode"},
             [](const NibrsCheck& c) { return c.value != u"09C"; },
             "is arrested for a justifiable homicide (09C), which is no arrest offense"},
        };
    else
        rules += QList<NibrsRule>{
            // An arrestee of an incident is numbered, aged and of a race as in its offender segment,
            // whose rules name it first.
            {709,
             7,
             out,
             {"Age1"},
             [](const NibrsCheck& c) { return Age(c.value) >= 0; },
             "has the age %1, which is no age in years"},
            {709,
             7,
             out,
             {"Age2"},
             [](const NibrsCheck& c) { return c.value.isEmpty() || Age(c.value) >= 0; },
             "has the age %1, which is no age in years"},
            {710,
             7,
             out,
             {"Age2"},
             [](const NibrsCheck& c) { return c.value.isEmpty() || c.v(kAge1Field) < c.value; },
             "has an age range whose first age is not below its second, %1"},
            {722,
             7,
             out,
             {"Age2"},
             [](const NibrsCheck& c) { return c.value.isEmpty() || c.v(kAge1Field) != u"00"; },
             "has an age range from 00 to %1"},
            {704,
             7,
             out,
             {"Race"},
             [](const NibrsCheck& c) { return kRaces.has(c.value); },
             "has the race %1, which is not on the FBI's list"},
            {701,
             7,
             out,
             {},
             [](const NibrsCheck& c) { return c.v(kSequenceNoField) != u"00"; },
             "has no number from 1 to 99"},
            {760,
             7,
             out,
             {"OffenseCode"},
             [](const NibrsCheck& c) { return kGroupB.has(c.value); },
             "is arrested for %1, which is no Group B offense"},
        };
    return rules;
}

// Lists the rules in the order they are tried on a segment of their level, and later tests lean on
// earlier ones, such as a comparison of dates on the check that the value is a date. A rule
// without fields is tested once for the segment; one with several is tested for each slot. In the
// texts %1 is the failing value and, in the entry text, %2 the segment's subject.
QList<NibrsRule> BuildRules() {
    using A = NibrsOnFailure;
    // The entry action is for offense segments only: NibrsIncidentLines takes the failing
    // segment's row as an index into the offenses. Its rules also carry the entry text that names
    // what was left out.
    const A out = A::LeaveOutReport, entry = A::LeaveOutEntry;
    QList<NibrsRule> rules = {
        // The administrative segment, and what its incident holds as a whole.
        {101, 1, out, {"IncidNo"}, [](const NibrsCheck& c) { return !c.value.isEmpty(); }, "has no incident number"},
        {117,
         1,
         out,
         {"IncidNo"},
         [](const NibrsCheck& c) { return IsIdentifier(c.value); },
         "has the incident number %1, which holds other characters than letters, digits and hyphens"},
        {101,
         1,
         out,
         {"Incident Date"},
         [](const NibrsCheck& c) { return !c.value.isEmpty(); },
         "has no incident date"},
        {105,
         1,
         out,
         {"Incident Date"},
         [](const NibrsCheck& c) { return IsDate(c.value); },
         "has the incident date %1, which is no date"},
        {170,
         1,
         out,
         {"Incident Date"},
         [](const NibrsCheck& c) { return c.value <= QStringView(c.lastDay); },
         "has the incident date %1, after the month of submission"},
        {172,
         1,
         out,
         {"Incident Date"},
         [](const NibrsCheck& c) { return c.value >= u"19910101"; },
         "has the incident date %1, before 01/01/1991, when the FBI began to take NIBRS data"},
        {104,
         1,
         out,
         {"Cleared"},
         [](const NibrsCheck& c) { return kClearances.has(c.value); },
         "is cleared exceptionally by the code %1, which is not on the FBI's list"},
        {156,
         1,
         out,
         {"ClearedDate"},
         [](const NibrsCheck& c) { return !ClearedExceptionally(c) || !c.value.isEmpty(); },
         "is cleared exceptionally without a date of the clearance"},
        {105,
         1,
         out,
         {"ClearedDate"},
         [](const NibrsCheck& c) {
             // An empty date passes, because rule 156 before it has already refused one that was
             // needed.
             return c.value.isEmpty() || (IsDate(c.value) && c.value <= QStringView(c.lastDay));
         },
         "has the clearance date %1, which is no date or after the month of submission"},
        {155,
         1,
         out,
         {"ClearedDate"},
         [](const NibrsCheck& c) { return c.value.isEmpty() || c.value >= IncidentDate(c); },
         "has the clearance date %1, before the incident date"},
        {71,
         1,
         out,
         {"ClearedDate"},
         [](const NibrsCheck& c) {
             // Reads the arrestee segments of the same report, and holds when there are none.
             const auto& arrestees = c.report.level(6);
             return !ClearedExceptionally(c) || std::all_of(arrestees.begin(), arrestees.end(), [&](const auto* a) {
                 // The arrest must be later than the clearance: a clearance on 20240510 with an
                 // arrest on 20240510 fails, with one on 20240511 it passes.
                 return a->value(kArrestDateField) > c.value;
             });
         },
         "is cleared exceptionally on %1, on or after an arrest of its arrestees"},
        {75, 1, out, {}, [](const NibrsCheck& c) { return !c.report.level(4).isEmpty(); }, "has no victim"},
        {263,
         1,
         out,
         {},
         [](const NibrsCheck& c) { return c.report.level(2).size() <= 10; },
         "has more than ten offenses"},
        {266,
         1,
         out,
         {},
         [](const NibrsCheck& c) { return !c.report.hasOffense(u"09C") || c.report.level(2).size() == 1; },
         "reports a justifiable homicide (offense 09C) with other offenses, which the FBI takes on an incident of "
         "their own only"},
        {669,
         1,
         out,
         {},
         [](const NibrsCheck& c) { return !c.report.hasOffense(u"09C") || c.report.level(6).isEmpty(); },
         "reports a justifiable homicide (offense 09C) with an arrest, which the FBI does not take"},
        {74,
         1,
         out,
         {},
         [](const NibrsCheck& c) { return !AnyOffense(c, kWithProperty) || !c.report.level(3).isEmpty(); },
         "has no property, which its offenses need"},
        {76,
         1,
         out,
         {},
         [](const NibrsCheck& c) { return AnyOffense(c, kWithProperty) || c.report.level(3).isEmpty(); },
         "has property, which none of its offenses takes"},
        {80,
         1,
         out,
         {},
         [](const NibrsCheck& c) {
             // One offense outside the list lifts the limit: 35A with 520 takes exactly one
             // victim, 35A with 240 may have more.
             const QStringList& codes = c.report.offenseCodes();
             const bool society =
                 std::all_of(codes.begin(), codes.end(), [](const QString& code) { return kAgainstSociety.has(code); });
             return !society || c.report.level(4).size() == 1;
         },
         "reports crimes against society only, which take one victim, society"},
        {557,
         1,
         out,
         {},
         [](const NibrsCheck& c) { return !ClearedExceptionally(c) || !c.report.offender(u"00"); },
         "is cleared exceptionally but names no suspect"},
        {558,
         1,
         out,
         {},
         [](const NibrsCheck& c) { return !ClearedExceptionally(c) || AnyOffenderKnown(c); },
         "is cleared exceptionally but none of its suspects has a known age, sex and race"},
        {559,
         1,
         out,
         {},
         [](const NibrsCheck& c) { return !c.report.hasOffense(u"09C") || AnyOffenderKnown(c); },
         "reports a justifiable homicide (offense 09C) but none of its suspects has a known age, sex and race"},

        // The offense segments.
        {264,
         2,
         entry,
         {},
         [](const NibrsCheck& c) { return !kGroupB.has(c.v(kOffenseCodeField)); },
         "is a Group B offense, which an incident does not report",
         "%2"},
        {204,
         2,
         entry,
         {},
         [](const NibrsCheck& c) {
             const QStringView code = c.v(kOffenseCodeField);
             // The offense must be on the list above and also be Group A in the program's own
             // crime table, whose codes are keyed in capitals. Either one missing drops the
             // offense from the incident. Group B codes do not get this far, as rule 264 names
             // them first.
             return kOffenses.has(code) && c.lookups.crimeGroups.value(code.toString()).toUpper() == u"A";
         },
         "is on no list of NIBRS offenses",
         "%2"},
        {262,
         2,
         out,
         {},
         [](const NibrsCheck& c) { return c.report.offenseCodes().count(c.v(kOffenseCodeField).toString()) == 1; },
         "is reported twice"},
        {201,
         2,
         out,
         {"AC"},
         [](const NibrsCheck& c) { return !c.value.isEmpty(); },
         "is marked neither attempted nor completed"},
        {204,
         2,
         out,
         {"AC"},
         [](const NibrsCheck& c) { return c.value == u"A" || c.value == u"C"; },
         "is marked attempted or completed by %1, which is not on the FBI's list"},
        {256,
         2,
         out,
         {"AC"},
         [](const NibrsCheck& c) { return !kAssaults.has(c.v(kOffenseCodeField)) || c.value == u"C"; },
         "is a homicide or assault marked attempted"},
        {201,
         2,
         out,
         {"Location"},
         [](const NibrsCheck& c) { return !c.value.isEmpty(); },
         "has no location of a NIBRS location type"},
        {204,
         2,
         out,
         {"Location"},
         [](const NibrsCheck& c) { return kLocations.has(c.value); },
         "has the location type %1, which is not on the FBI's list"},
        {257,
         2,
         out,
         {"Entered"},
         [](const NibrsCheck& c) {
             // The number of premises is asked for only when offense 220 meets location 14 or 19.
             // Any other pairing passes with the field empty.
             const QStringView location = c.v(kLocationField);
             return c.v(kOffenseCodeField) != u"220" || (location != u"14" && location != u"19") || !c.value.isEmpty();
         },
         "is a burglary at a hotel or rental storage facility with no number of premises entered"},
        {204,
         2,
         out,
         {"Bias"},
         [](const NibrsCheck& c) { return kBiases.has(c.value); },
         "has the bias motivation %1, which is not on the FBI's list"},
        {270,
         2,
         out,
         {"Bias"},
         [](const NibrsCheck& c) { return c.v(kOffenseCodeField) != u"09C" || c.value == u"88"; },
         "is a justifiable homicide with the bias motivation %1"},
        {204, 2, out, kActivityFields,
         [](const NibrsCheck& c) { return c.value.isEmpty() || kActivities.has(c.value); },
         "has the criminal activity %1, which is not on the FBI's list"},
        {219, 2, entry, kActivityFields,
         [](const NibrsCheck& c) {
             // An unlisted code is passed on to rule 204. This rule runs in the earlier pass over
             // the entry rules, so without the test it would drop a mistyped activity from the
             // offense where rule 204 leaves the report out.
             if (c.value.isEmpty() || !kActivities.has(c.value))
                 return true;
             const QStringView code = c.v(kOffenseCodeField);
             // The string serves as a set of one-letter codes, which works because the value is
             // known to be one listed letter by now. Activity J on offense 220 fails here, as 220
             // is not in kGangOffenses, and is left out.
             if (QStringView(u"JGN").contains(c.value))
                 return kGangOffenses.has(code);
             // These four letters belong to offense 720 alone.
             if (QStringView(u"AFIS").contains(c.value))
                 return code == u"720";
             // Reached by the remaining letters: B, C, D, E, O, P, T and U.
             return kActivityOffenses.has(code);
         },
         "takes no such activity", "the criminal activity %1 of %2"},
        {220,
         2,
         out,
         {},
         [](const NibrsCheck& c) {
             // Dropping an activity by rule 219 can lead here: 35A with G as its only activity
             // loses G in one round and, having none in the next, leaves the report out.
             return !kActivityOffenses720.has(c.v(kOffenseCodeField)) || !Values(c, kActivityFields).isEmpty();
         },
         "has no type of criminal activity"},
        {206, 2, out, kActivityFields, [](const NibrsCheck& c) { return !Repeated(c, kActivityFields); },
         "has the criminal activity %1 twice"},
        {207,
         2,
         out,
         {},
         [](const NibrsCheck& c) {
             const Views activities = Values(c, kActivityFields);
             // N has to be the only filled slot, wherever it stands.
             return !activities.contains(u"N"_s) || activities.size() == 1;
         },
         "has the gang information N (none) with other criminal activities"},
        {204, 2, out, kWeaponFields,
         [](const NibrsCheck& c) { return c.value.isEmpty() || kForces.has(c.value.left(2)); },
         "has the weapon or force %1, which is not on the FBI's list"},
        {222, 2, entry, kWeaponFields,
         [](const NibrsCheck& c) { return c.value.isEmpty() || kWeaponOffenses.has(c.v(kOffenseCodeField)); },
         "takes no weapon or force", "the weapon or force %1 of %2"},
        {221,
         2,
         out,
         {},
         [](const NibrsCheck& c) {
             // The counterpart of rule 222: the listed offenses must have a weapon or force, and
             // the others may not have one.
             return !kWeaponOffenses.has(c.v(kOffenseCodeField)) || !Values(c, kWeaponFields).isEmpty();
         },
         "has no type of weapon or force"},
        {258, 2, out, kWeaponFields,
         [](const NibrsCheck& c) { return c.value.size() < 3 || kFirearms.has(c.value.left(2)); },
         "has the weapon %1, an automatic weapon that is no firearm"},
        {206, 2, out, kWeaponFields, [](const NibrsCheck& c) { return !Repeated(c, kWeaponFields); },
         "has the weapon or force %1 twice"},
        {207,
         2,
         out,
         {},
         [](const NibrsCheck& c) {
             const Views weapons = Values(c, kWeaponFields);
             // As with N above, 99 passes only as the single filled slot.
             return !weapons.contains(u"99"_s) || weapons.size() == 1;
         },
         "has the weapon or force 99 (none) with other weapons"},
        {265, 2, out, kWeaponFields,
         [](const NibrsCheck& c) {
             // Compares the whole value, so a three-character weapon code is refused as well.
             return c.v(kOffenseCodeField) != u"13B" || c.value.isEmpty() || kSimpleAssaultWeapons.has(c.value);
         },
         "is a simple assault with the weapon %1, which makes it no simple assault"},
        {267, 2, out, kWeaponFields,
         [](const NibrsCheck& c) { return !kHomicides.has(c.v(kOffenseCodeField)) || c.value != u"99"; },
         "is a homicide with the weapon or force 99 (none)"},
        {65,
         2,
         out,
         {},
         [](const NibrsCheck& c) {
             const auto& victims = c.report.level(4);
             // One linked victim is enough. Rule 466 checks the other direction, that a victim's
             // offense exists in the report, and the two together tie offenses and victims both
             // ways.
             return std::any_of(victims.begin(), victims.end(), [&](const NibrsSegmentText* victim) {
                 return VictimOffenses(*victim).contains(c.v(kOffenseCodeField));
             });
         },
         "has no victim linked to it"},
        {77,
         2,
         out,
         {},
         [](const NibrsCheck& c) {
             // The segment may belong to any offense of the incident, as a property segment does
             // not say which offense it came from.
             return !kWithProperty.has(c.v(kOffenseCodeField)) || c.v(kACField) != u"A" || PropertyOfLoss(c, u"1") ||
                    PropertyOfLoss(c, u"8");
         },
         "is attempted, and its incident has no property of loss type 1 (none) or 8 (unknown)"},
        {78,
         2,
         out,
         {},
         [](const NibrsCheck& c) {
             // Attempted offenses are settled by rule 77, and offenses that take no property have
             // nothing to find.
             if (!kWithProperty.has(c.v(kOffenseCodeField)) || c.v(kACField) != u"C")
                 return true;
             const auto& property = c.report.level(3);
             // One fitting segment will do, and several offenses can share it. With completed 240
             // and 35A, loss type 7 answers for 240 and type 6 for 35A.
             return std::any_of(property.begin(), property.end(), [&](const NibrsSegmentText* segment) {
                 return TakesLoss(c.v(kOffenseCodeField), u"C", segment->value(kLossTypeField));
             });
         },
         "is completed, and its incident has no property of a type of loss that the offense takes"},

        // The property segments.
        {81,
         3,
         out,
         {"LossType"},
         [](const NibrsCheck& c) {
             // The reverse of rules 77 and 78: here every property segment has to find an offense
             // that takes it.
             const auto& offenses = c.report.level(2);
             return std::any_of(offenses.begin(), offenses.end(), [&](const NibrsSegmentText* offense) {
                 const QStringView code = offense->value(kOffenseCodeField);
                 // The test on kWithProperty is needed because TakesLoss accepts any loss type for
                 // a completed offense it has no entry for, such as 13A.
                 return kWithProperty.has(code) && TakesLoss(code, offense->value(kACField), c.value);
             });
         },
         "is of a type of loss that none of the incident's offenses takes"},
        {375,
         3,
         out,
         {},
         [](const NibrsCheck& c) { return kNoLoss.has(c.v(kLossTypeField)) || !Values(c, kPropertyFields).isEmpty(); },
         "has no property description"},
        {304, 3, out, kPropertyFields,
         [](const NibrsCheck& c) { return c.value.isEmpty() || kPropertyCodes.has(c.value); },
         "has the property description %1, which is not on the FBI's list"},
        {306, 3, out, kPropertyFields,
         [](const NibrsCheck& c) { return c.value.isEmpty() || !Repeated(c, kPropertyFields); },
         "has the property description %1 twice"},
        {354, 3, out, kValueFields,
         [](const NibrsCheck& c) { return c.value.isEmpty() || !Beside(c, kPropertyFields).isEmpty(); },
         "has the value %1 without a property description"},
        {356, 3, out, kValueFields,
         [](const NibrsCheck& c) {
             // An empty description slot needs no value. A filled one does, except description 10
             // when the loss type is 6.
             const QStringView code = Beside(c, kPropertyFields);
             return !c.value.isEmpty() || code.isEmpty() || (c.v(kLossTypeField) == u"6" && code == u"10");
         },
         "has a property description without a value (a negative amount is none)"},
        {304, 3, out, kRecoveredFields,
         [](const NibrsCheck& c) {
             // Only loss type 5 asks for a date, and only in the slots that hold a description.
             return c.v(kLossTypeField) != u"5" || Beside(c, kPropertyFields).isEmpty() || !c.value.isEmpty();
         },
         "has a property description without its date recovered"},
        {305, 3, out, kRecoveredFields,
         [](const NibrsCheck& c) {
             // An empty date passes here, since the rule before has asked for it where it is due.
             // A filled one must lie between the incident date and the last day of the month of
             // submission, both days included.
             return c.value.isEmpty() ||
                    (IsDate(c.value) && c.value <= QStringView(c.lastDay) && c.value >= IncidentDate(c));
         },
         "has the date recovered %1, which is no date, before the incident or after the month of submission"},
        {72, 3, out, kPropertyFields,
         [](const NibrsCheck& c) {
             // Applies to filled slots of loss type 5, unless an offense of kRecoveredUnstolen
             // explains property that was stolen elsewhere.
             if (c.v(kLossTypeField) != u"5" || c.value.isEmpty() || AnyOffense(c, kRecoveredUnstolen))
                 return true;
             const NibrsSegmentText* stolen = PropertyOfLoss(c, u"7");
             // The description must also stand in the segment of loss type 7, in any slot.
             // Description 38 passes as well when any motor vehicle was stolen, so 38 recovered
             // against 03 stolen holds.
             return stolen && (SlotOfCode(*stolen, c.value) >= 0 ||
                               (c.value == u"38" && kVehicles.any(Values(*stolen, kPropertyFields))));
         },
         "has the recovered property %1, which the incident does not report stolen"},
        {84, 3, out, kValueFields,
         [](const NibrsCheck& c) {
             // Passes without a stolen segment, because the missing theft is the business of rule
             // 72.
             const NibrsSegmentText* stolen = PropertyOfLoss(c, u"7");
             if (c.v(kLossTypeField) != u"5" || c.value.isEmpty() || !stolen)
                 return true;
             const int k = SlotOfCode(*stolen, Beside(c, kPropertyFields));
             // A description not found among the stolen ones has no value to compare with, as with
             // 38 for a vehicle. Otherwise 500 recovered against 400 stolen fails, and equal
             // values pass.
             return k < 0 || c.value.toLongLong() <= stolen->value(kValueFields[k]).toLongLong();
         },
         "has recovered property worth %1, more than it was worth stolen"},
        {73,
         3,
         out,
         {"Recovered Motor Vehicles"},
         [](const NibrsCheck& c) {
             const NibrsSegmentText* stolen = PropertyOfLoss(c, u"7");
             // A count of recovered vehicles without a segment of stolen property fails too,
             // whatever the count.
             return c.value.isEmpty() ||
                    (stolen && c.value.toInt() <= stolen->value(kStolenMotorVehiclesField).toInt());
         },
         "has %1 recovered motor vehicles, more than were stolen"},
        {268, 3, out, kPropertyFields,
         [](const NibrsCheck& c) {
             // With offense 240 in the same incident the vehicle can belong to that offense, so
             // the larceny does not bar it.
             return !kVehicles.has(c.value) || !AnyOffense(c, kLarcenies) || c.report.hasOffense(u"240");
         },
         "has the motor vehicle %1, which a larceny does not take"},
        {387, 3, out, kPropertyFields,
         [](const NibrsCheck& c) {
             const QStringList& codes = c.report.offenseCodes();
             // With a second offense the seized property could come from that one, so the rule
             // speaks only when the incident has exactly one offense.
             if (c.v(kLossTypeField) != u"6" || codes.size() != 1)
                 return true;
             // The two drug offenses refuse each other's property: 35A does not take description
             // 11, and 35B does not take 10.
             return !(codes.first() == u"35A" && c.value == u"11") && !(codes.first() == u"35B" && c.value == u"10");
         },
         "has the seized property %1, which the incident's only drug offense does not take"},
        {392,
         3,
         out,
         {},
         [](const NibrsCheck& c) {
             // With nothing seized, offense 35A must at least name a suspected drug type. Rule 364
             // therefore accepts a type without quantity or unit for loss type 1.
             return c.v(kLossTypeField) != u"1" || !c.report.hasOffense(u"35A") || !Values(c, kDrugFields).isEmpty();
         },
         "is of loss type 1 (none) for a drug offense without a suspected drug type"},
        {304, 3, out, kDrugFields, [](const NibrsCheck& c) { return c.value.isEmpty() || kDrugs.has(c.value); },
         "has the drug type %1, which is not on the FBI's list"},
        {304, 3, out, kUnitFields, [](const NibrsCheck& c) { return c.value.isEmpty() || kDrugUnits.has(c.value); },
         "has the drug unit %1, which is not on the FBI's list"},
        {363, 3, out, kDrugFields,
         [](const NibrsCheck& c) {
             // Type X stands for further drugs together, so its own slot must have neither
             // quantity nor unit.
             return c.value != u"X" || (Beside(c, kQuantityFields).isEmpty() && Beside(c, kUnitFields).isEmpty());
         },
         "has the drug type X (over three drug types) with a quantity or unit"},
        {364, 3, out, kDrugFields,
         [](const NibrsCheck& c) {
             // Two cases need no quantity or unit: type X, where rule 363 forbids them, and loss
             // type 1, where the drug is only suspected.
             return c.value.isEmpty() || c.value == u"X" || c.v(kLossTypeField) == u"1" ||
                    (!Beside(c, kQuantityFields).isEmpty() && !Beside(c, kUnitFields).isEmpty());
         },
         "has the drug type %1 without its quantity or unit"},
        {366, 3, out, kQuantityFields,
         [](const NibrsCheck& c) {
             // With rules 364 and 368 this makes type, quantity and unit of a slot come together.
             // Checking from all three sides lets the reason name the field that stands alone.
             return c.value.isEmpty() || (!Beside(c, kDrugFields).isEmpty() && !Beside(c, kUnitFields).isEmpty());
         },
         "has a drug quantity without its drug type or unit"},
        {368, 3, out, kUnitFields,
         [](const NibrsCheck& c) {
             // The same test from the unit's side; an empty unit passes, as its absence is noticed
             // through the other two fields.
             return c.value.isEmpty() || (!Beside(c, kDrugFields).isEmpty() && !Beside(c, kQuantityFields).isEmpty());
         },
         "has the drug unit %1 without its drug type or quantity"},
        {384, 3, out, kUnitFields,
         [](const NibrsCheck& c) { return c.value != u"XX" || Beside(c, kQuantityFields).toLongLong() == 1000; },
         "has the drug unit XX (not reported) with a quantity other than 1"},
        {362, 3, out, kDrugFields,
         [](const NibrsCheck& c) { return c.value != u"X" || Values(c, kDrugFields).size() == 3; },
         "has the drug type X (over three drug types) without two other drug types"},
        {367, 3, out, kUnitFields,
         [](const NibrsCheck& c) { return c.value != u"NP" || kPlantDrugs.has(Beside(c, kDrugFields)); },
         "counts the drug type %1 in plants (NP), which only marijuana, opium and other hallucinogens take"},

        // The victim segments.
        {401, 4, out, {"Offense01"}, [](const NibrsCheck& c) { return !c.value.isEmpty(); }, "is linked to no offense"},
        {466, 4, out, kVictimOffenses,
         [](const NibrsCheck& c) { return c.value.isEmpty() || c.report.hasOffense(c.value); },
         "is linked to offense %1, which the report does not have"},
        {406, 4, out, kVictimOffenses,
         [](const NibrsCheck& c) { return c.value.isEmpty() || !Repeated(c, kVictimOffenses); },
         "is linked twice to offense %1"},
        {451,
         4,
         out,
         {"SequenceNo"},
         [](const NibrsCheck& c) {
             // Compares only with victims before this one and stops at itself, so of two victims
             // with one number the second is named.
             for (const NibrsSegmentText* other : c.report.level(4)) {
                 if (other == &c.segment)
                     return true;
                 // The numbers are compared as the text in the file, so they must be written in
                 // the same width to be equal.
                 if (other->value(kSequenceNoField) == c.value)
                     return false;
             }
             return true;
         },
         "has the number %1 of another victim"},
        {401, 4, out, {"OtherType"}, [](const NibrsCheck& c) { return !c.value.isEmpty(); }, "has no type of victim"},
        {404,
         4,
         out,
         {"OtherType"},
         [](const NibrsCheck& c) { return kVictimTypes.has(c.value); },
         "has the type of victim %1, which is not on the FBI's list"},
        {409,
         4,
         out,
         {"Age1"},
         [](const NibrsCheck& c) { return c.value.isEmpty() || Age(c.value) >= 0 || kVictimAgeCodes.has(c.value); },
         "has the age %1, which is no age or age code"},
        {409,
         4,
         out,
         {"Age2"},
         [](const NibrsCheck& c) { return c.value.isEmpty() || Age(c.value) >= 0; },
         "has the age %1, which is no age in years"},
        {410,
         4,
         out,
         {"Age2"},
         [](const NibrsCheck& c) { return c.value.isEmpty() || c.v(kAge1Field) < c.value; },
         "has an age range whose first age is not below its second, %1"},
        {422,
         4,
         out,
         {"Age2"},
         [](const NibrsCheck& c) { return c.value.isEmpty() || c.v(kAge1Field) != u"00"; },
         "has an age range from 00 to %1"},
        {404,
         4,
         out,
         {"Sex"},
         [](const NibrsCheck& c) { return c.value.isEmpty() || kSexes.has(c.value); },
         "has the sex %1, which is not on the FBI's list"},
        {404,
         4,
         out,
         {"Race"},
         [](const NibrsCheck& c) { return c.value.isEmpty() || kRaces.has(c.value); },
         "has the race %1, which is not on the FBI's list"},
        {404,
         4,
         out,
         {"Ethnicity"},
         [](const NibrsCheck& c) { return c.value.isEmpty() || kEthnicities.has(c.value); },
         "has the ethnicity %1, which is not on the FBI's list"},
        {404,
         4,
         out,
         {"Residency"},
         [](const NibrsCheck& c) { return c.value.isEmpty() || kResidencies.has(c.value); },
         "has the residency %1, which is not on the FBI's list"},
        {406,
         4,
         out,
         {"Injury"},
         [](const NibrsCheck& c) {
             // The field holds one letter per injury with no separator, so each letter is looked
             // for in what follows it: in BMB the first B is found again at the end, and the rule
             // fails.
             for (qsizetype i = 0; i < c.value.size(); ++i)
                 if (c.value.indexOf(c.value[i], i + 1) >= 0)
                     return false;
             return true;
         },
         "has an injury entered twice (%1)"},
        {479,
         4,
         out,
         {"Injury"},
         [](const NibrsCheck& c) {
             // The whole field is compared, so a simple assault takes no injury, N alone or M
             // alone; M with a further letter fails.
             return !LinkedTo(c, u"13B") || c.value.isEmpty() || c.value == u"N" || c.value == u"M";
         },
         "is the victim of a simple assault with a major injury (%1)"},
        {404, 4, out, kCircumstanceFields,
         [](const NibrsCheck& c) { return c.value.isEmpty() || kCircumstances.has(c.value); },
         "has the circumstance %1, which is not on the FBI's list"},
        {406, 4, out, kCircumstanceFields,
         [](const NibrsCheck& c) { return c.value.isEmpty() || !Repeated(c, kCircumstanceFields); },
         "has the circumstance %1 twice"},
        {456,
         4,
         out,
         {"Circumstance2"},
         [](const NibrsCheck& c) { return c.value.isEmpty() || (c.value < u"10" && c.v(kCircumstance1Field) < u"10"); },
         "has two circumstances, one of them unknown (10), justifiable or negligent"},
        {462, 4, out, kCircumstanceFields,
         [](const NibrsCheck& c) {
             // Circumstances are two digits, so comparing text compares numbers: 01 to 10 without
             // 07 pass, and 20 fails.
             return c.value.isEmpty() || !LinkedTo(c, u"13A") || (c.value <= u"10" && c.value != u"07");
         },
         "is the victim of an aggravated assault with the circumstance %1, which it does not take"},
        {463, 4, out, kCircumstanceFields,
         [](const NibrsCheck& c) {
             // Takes circumstance 20 or 21 only; rules 455 and 457 then tie those two to the
             // additional circumstance.
             return c.value.isEmpty() || !LinkedTo(c, u"09C") || c.value == u"20" || c.value == u"21";
         },
         "is the victim of a justifiable homicide with the circumstance %1, which it does not take"},
        {477, 4, out, kCircumstanceFields,
         [](const NibrsCheck& c) {
             if (c.value.isEmpty())
                 return true;
             // For offense 09A the circumstances end at 10 and for 09B they begin at 30: 09A with
             // 20 fails, and so does 09B with 09.
             if (LinkedTo(c, u"09A") && c.value > u"10")
                 return false;
             return !LinkedTo(c, u"09B") || c.value >= u"30";
         },
         "is the victim of a homicide with the circumstance %1, which it does not take"},
        {480, 4, out, kCircumstanceFields,
         [](const NibrsCheck& c) {
             // A second offense or a second victim is enough, since either can account for the
             // other felony.
             return c.value != u"08" || c.report.level(2).size() > 1 || c.report.level(4).size() > 1;
         },
         "has the circumstance 08 (other felony involved) in an incident of one offense"},
        {404,
         4,
         out,
         {"AddlCircumstances"},
         [](const NibrsCheck& c) { return c.value.isEmpty() || kJustifiable.has(c.value); },
         "has the additional justifiable homicide circumstance %1, which is not on the FBI's list"},
        {455,
         4,
         out,
         {"AddlCircumstances"},
         [](const NibrsCheck& c) {
             // Circumstance 20 or 21 in either slot calls for the additional circumstance; rule
             // 457 below refuses that one without them.
             const Views circumstances = Values(c, kCircumstanceFields);
             return !(circumstances.contains(u"20"_s) || circumstances.contains(u"21"_s)) || !c.value.isEmpty();
         },
         "is the victim of a justifiable homicide without the additional circumstance"},
        {457,
         4,
         out,
         {"AddlCircumstances"},
         [](const NibrsCheck& c) {
             const Views circumstances = Values(c, kCircumstanceFields);
             // Both circumstances are optional, so the additional one passes when empty and needs
             // 20 or 21 beside it when filled.
             return c.value.isEmpty() || circumstances.contains(u"20"_s) || circumstances.contains(u"21"_s);
         },
         "has the additional justifiable homicide circumstance %1 without a justifiable homicide"},
        {461,
         4,
         out,
         {"OtherType"},
         [](const NibrsCheck& c) { return c.value != u"S" || !LinkedTo(c, u"220"); },
         "is society (S), the victim of a burglary"},
        {464,
         4,
         out,
         {"OtherType"},
         [](const NibrsCheck& c) { return !Linked(c, kAgainstPersons) || c.value == u"I" || c.value == u"L"; },
         "is of the type %1, the victim of a crime against persons, which takes individuals only"},
        {465,
         4,
         out,
         {"OtherType"},
         [](const NibrsCheck& c) { return !Linked(c, kAgainstSociety) || c.value == u"S"; },
         "is of the type %1, the victim of a crime against society, which takes society (S) only"},
        {467,
         4,
         out,
         {"OtherType"},
         [](const NibrsCheck& c) { return !Linked(c, kAgainstProperty) || c.value != u"S"; },
         "is society (S), the victim of a crime against property"},
        {482,
         4,
         out,
         {"OtherType"},
         [](const NibrsCheck& c) { return c.value != u"L" || Linked(c, kOfficerOffenses); },
         "is a law enforcement officer, linked to no murder or assault"},
        {469,
         4,
         out,
         {"Sex"},
         [](const NibrsCheck& c) { return !Linked(c, kRapes) || c.value == u"M" || c.value == u"F"; },
         "is the victim of a rape with the sex %1"},
        {481,
         4,
         out,
         {"Age1"},
         [](const NibrsCheck& c) { return !LinkedTo(c, u"36B") || (Age(c.value) >= 0 && Age(c.value) < 18); },
         "is the victim of a statutory rape aged %1"},
        {478,
         4,
         out,
         {},
         [](const NibrsCheck& c) {
             const Views linked = VictimOffenses(c.segment);
             // True when the victim has an offense from each of the two lists. The lists paired
             // below share no code, so a single offense cannot set it off.
             const auto both = [&](const Codes& one, const Codes& other) {
                 return one.any(linked) && other.any(linked);
             };
             // The four pairs are homicide with assault, 13A with 13B or 13C, 13B with 13C, and
             // 09A with 09B. A victim linked to 13A and 13C fails by the second, one linked to 13A
             // and 240 passes.
             return !both(kHomicides, kAssaultsOnly) && !both(kAggravated, kLesser) && !both(kSimple, kIntimidation) &&
                    !both(kMurder, kNegligent);
         },
         "is linked to offenses that cannot both befall one victim"},
        {404, 4, out, kRelationshipFields,
         [](const NibrsCheck& c) { return c.value.isEmpty() || kRelationships.has(c.value); },
         "has the relationship %1, which is not on the FBI's list"},
        {460, 4, out, kRelationshipFields,
         [](const NibrsCheck& c) { return Beside(c, kOffenderNumbers).isEmpty() || !c.value.isEmpty(); },
         "has no relationship to one of its suspects"},
        {406, 4, out, kOffenderNumbers,
         [](const NibrsCheck& c) { return c.value.isEmpty() || !Repeated(c, kOffenderNumbers); },
         "is related twice to suspect %1"},
        {70, 4, out, kOffenderNumbers,
         [](const NibrsCheck& c) { return c.value.isEmpty() || c.report.offender(c.value); },
         "is related to suspect %1, who has no offender segment"},
        {470,
         4,
         out,
         {},
         [](const NibrsCheck& c) {
             // The counts are of segments in the incident, this victim's own included, so one
             // other victim and two suspects satisfy it.
             return !Values(c, kRelationshipFields).contains(u"VO"_s) ||
                    (c.report.level(4).size() >= 2 && c.report.level(5).size() >= 2);
         },
         "was an offender (VO) in an incident of fewer than two victims and two suspects"},
        {471,
         4,
         out,
         {},
         [](const NibrsCheck& c) { return CountOf(Values(c, kRelationshipFields), u"VO"_s) <= 1; },
         "was an offender (VO) to two suspects"},
        {475,
         4,
         out,
         {},
         [](const NibrsCheck& c) { return CountOf(Values(c, kRelationshipFields), u"SE"_s) <= 1; },
         "is the spouse (SE) of two suspects"},
        {472, 4, out, kRelationshipFields,
         [](const NibrsCheck& c) {
             // The suspect is looked up by the number in the same slot. One without an offender
             // segment passes here, as rule 70 has already refused that number.
             const NibrsSegmentText* offender = c.report.offender(Beside(c, kOffenderNumbers));
             // All three values must be unknown for the limit to apply; with an age of 00 and the
             // sex M the suspect may have any listed relationship.
             return c.value.isEmpty() || c.value == u"RU" || !offender ||
                    !(offender->value(kAge1Field) == u"00" && offender->value(kSexField) == u"U" &&
                      offender->value(kRaceField) == u"U");
         },
         "has the relationship %1 to a suspect of unknown age, sex and race, which takes RU (unknown) only"},
        {450, 4, out, kRelationshipFields,
         [](const NibrsCheck& c) {
             const int age = Age(c.v(kAge1Field));
             // Only a known age from 1 to 9 fails. An unknown age gives 0 and a missing one or an
             // age code -1, and both pass.
             return c.value != u"SE" || age <= 0 || age >= 10;
         },
         "is a spouse (SE) aged under 10"},
        {550, 4, out, kRelationshipFields,
         [](const NibrsCheck& c) {
             const NibrsSegmentText* offender = c.report.offender(Beside(c, kOffenderNumbers));
             // A suspect who is not found counts like one without an age, so the rule holds.
             const int age = offender ? Age(offender->value(kAge1Field)) : -1;
             return c.value != u"SE" || age <= 0 || age >= 10;
         },
         "is the spouse (SE) of a suspect aged under 10"},
        {560,
         4,
         out,
         {"Sex"},
         [](const NibrsCheck& c) {
             // Fails only when every suspect has the victim's sex: a female victim with two female
             // suspects fails, and with one suspect of sex U she passes.
             const auto& offenders = c.report.level(5);
             return !LinkedTo(c, u"11A") || (c.value != u"M" && c.value != u"F") ||
                    std::any_of(offenders.begin(), offenders.end(),
                                [&](const NibrsSegmentText* o) { return o->value(kSexField) != c.value; });
         },
         "is the victim of a rape by suspects all of the victim's sex"},
        {85,
         4,
         out,
         {},
         [](const NibrsCheck& c) {
             // Up to two suspects nothing is asked here. From three on, the victim must name at
             // least two of them, not all.
             return !Linked(c, kPersonsOrRobbery) || c.report.level(5).size() < 3 ||
                    Values(c, kOffenderNumbers).size() >= 2;
         },
         "is the victim of a crime against persons or a robbery related to fewer than two of three or more "
         "suspects"},
        {474, 4, out, kRelationshipFields,
         [](const NibrsCheck& c) { return c.value != u"VO" || !EarlierVictimRelated(c, u"VO"); },
         "was the offender (VO) of a suspect whom another victim was the offender of"},
        {476, 4, out, kRelationshipFields,
         [](const NibrsCheck& c) { return c.value != u"SE" || !EarlierVictimRelated(c, u"SE"); },
         "is the spouse (SE) of a suspect who has another spouse among the victims"},
        {553, 4, out, kRelationshipFields,
         [](const NibrsCheck& c) {
             const NibrsSegmentText* offender = c.report.offender(Beside(c, kOffenderNumbers));
             const QStringView sex = c.v(kSexField), other = offender ? offender->value(kSexField) : QStringView();
             // Judged only when both sexes are M or F; an unknown or missing sex on either side
             // passes.
             const bool known = (sex == u"M" || sex == u"F") && (other == u"M" || other == u"F");
             return !kCouples.has(c.value) || !known || sex != other;
         },
         "has the relationship %1 to a suspect of the victim's own sex"},
        {554, 4, out, kRelationshipFields,
         [](const NibrsCheck& c) {
             const NibrsSegmentText* offender = c.report.offender(Beside(c, kOffenderNumbers));
             // Compares the first ages only, so an age range is judged by its lower end.
             const int age = Age(c.v(kAge1Field)), other = offender ? Age(offender->value(kAge1Field)) : -1;
             if (age <= 0 || other <= 0)
                 return true;
             // The order is strict: a victim of 30 who is CH to a suspect of 30 fails, as does one
             // of 40 to a suspect of 30.
             if (kYounger.has(c.value))
                 return age < other;
             // A relationship on neither list passes at any pair of ages.
             return !kOlder.has(c.value) || age > other;
         },
         "has the relationship %1 to a suspect whose age it contradicts"},

        // The offender segments.
        {552,
         5,
         out,
         {},
         [](const NibrsCheck& c) {
             // The number 00 is kept for the unknown suspect, who has no age, sex or race. With
             // one of them filled, the segment is of a person who lacks a number.
             return c.v(kSequenceNoField) != u"00" ||
                    (c.v(kAge1Field).isEmpty() && c.v(kSexField).isEmpty() && c.v(kRaceField).isEmpty());
         },
         "has no number from 1 to 99"},
        {551,
         5,
         out,
         {"SequenceNo"},
         [](const NibrsCheck& c) {
             // Works like the check of victim numbers: it looks at the suspects before this one,
             // so the second of two equal numbers is named.
             for (const NibrsSegmentText* other : c.report.level(5)) {
                 if (other == &c.segment)
                     return true;
                 if (other->value(kSequenceNoField) == c.value)
                     return false;
             }
             return true;
         },
         "has the number %1 of another suspect"},
        {509,
         5,
         out,
         {"Age1"},
         [](const NibrsCheck& c) { return c.value.isEmpty() || Age(c.value) >= 0; },
         "has the age %1, which is no age in years"},
        {509,
         5,
         out,
         {"Age2"},
         [](const NibrsCheck& c) { return c.value.isEmpty() || Age(c.value) >= 0; },
         "has the age %1, which is no age in years"},
        {510,
         5,
         out,
         {"Age2"},
         [](const NibrsCheck& c) { return c.value.isEmpty() || c.v(kAge1Field) < c.value; },
         "has an age range whose first age is not below its second, %1"},
        {522,
         5,
         out,
         {"Age2"},
         [](const NibrsCheck& c) { return c.value.isEmpty() || c.v(kAge1Field) != u"00"; },
         "has an age range from 00 to %1"},
        {504,
         5,
         out,
         {"Sex"},
         [](const NibrsCheck& c) { return c.value.isEmpty() || kSexes.has(c.value); },
         "has the sex %1, which is not on the FBI's list"},
        {504,
         5,
         out,
         {"Race"},
         [](const NibrsCheck& c) { return c.value.isEmpty() || kRaces.has(c.value); },
         "has the race %1, which is not on the FBI's list"},
    };
    // Where these are added does not matter for the other levels, because the rules are sorted by
    // level later and keep their order within it.
    rules += ArrestRules(6);
    rules += ArrestRules(7);
    return rules;
}

// The rules by the level they check.
const QList<const NibrsRule*>& RulesOfLevel(int level) {
    // Made once, at the first call, and by one thread only even if several call together, as the
    // language guarantees for a local static.
    static const QList<QList<const NibrsRule*>> levels = [] {
        QList<QList<const NibrsRule*>> byLevel(7);
        // Taken by reference, since the pointers stored must be to the rules in the static list
        // and not to loop copies. That list must not change afterwards.
        for (const NibrsRule& rule : NibrsRules())
            byLevel[rule.level - 1] << &rule;
        return byLevel;
    }();
    // The level must be 1 to 7; callers test that before.
    return levels[level - 1];
}

// The fields of a level's layout by name, as indexes into its field list.
const QHash<QString, int>& FieldIndexes(int level) {
    // Local to the function, so it is ready whenever the field name constants of this file are
    // built at program start.
    static const QList<QHash<QString, int>> indexes = [] {
        QList<QHash<QString, int>> all;
        for (int n = 1; n <= 7; ++n) {
            QHash<QString, int> names;
            const QList<NibrsField>& fields = NibrsSegmentLayout(n).fields;
            for (int i = 0; i < fields.size(); ++i)
                names.insert(fields[i].source, i);
            // The position in this list is level minus one, as in RulesOfLevel. The index stored
            // under a name is also the index of its value in a segment.
            all << names;
        }
        return all;
    }();
    return indexes[level - 1];
}

// A date or an amount of the file as the user reads it; any other value as it stands.
QString Shown(const QString& field, const QString& value) {
    // A value that is no valid date is shown as it stands in the file, which is what the user has
    // to find. The date test also keeps the field Recovered Motor Vehicles, which begins the same
    // way, from being read as a date.
    if ((field.contains("Date") || field.startsWith("Recovered ")) && IsDate(value))
        return QDate::fromString(value, "yyyyMMdd").toString("MM/dd/yyyy");
    // Drops the zeros that fill the field, so 000000500 is shown as 500.
    if (field.startsWith("Value ") && IsDigits(value, value.size()))
        return QString::number(value.toLongLong());
    return value;
}

} // namespace

// Cuts the line into one value per field of the layout, in the layout's order. The values are
// views into m_line, so the line must stay unchanged; copying or moving the segment keeps them
// valid, because QString keeps its characters on the heap and shares them between copies.
NibrsSegmentText::NibrsSegmentText(QString line, QString subject, int row)
    : m_line(std::move(line)), m_subject(std::move(subject)), m_level(QStringView(m_line).mid(4, 1).toInt()),
      m_row(row) {
    // A line of no known level has no layout and keeps an empty list of values. NibrsWrittenReport
    // and NibrsFirstFailure pass over it.
    if (m_level < 1 || m_level > 7)
        return;
    const QList<NibrsField>& fields = NibrsSegmentLayout(m_level).fields;
    m_values.reserve(fields.size());
    // Layout positions count from 1. A field beyond the end of a short line comes out empty, and
    // trimming makes a blank field empty too, which the rules rely on when they ask isEmpty.
    for (const NibrsField& field : fields)
        m_values << QStringView(m_line).mid(field.position - 1, field.width).trimmed();
}

// Lets the rule tables name a field by a plain string literal.
NibrsFieldName::NibrsFieldName(const char* name) : NibrsFieldName(QString::fromLatin1(name)) {}

NibrsFieldName::NibrsFieldName(QString name) : name(std::move(name)) {
    // The same name can stand in several layouts at different places, so one index is kept per
    // level, and -1 where the layout lacks it. The member is read as this->name because the
    // parameter of that name has been moved from.
    for (int level = 1; level <= 7; ++level)
        index[level - 1] = FieldIndexes(level).value(this->name, -1);
}

// The pointers collected here are taken after the segments have moved into m_segments, so they
// stay good as long as that list is left alone.
NibrsWrittenReport::NibrsWrittenReport(QList<NibrsSegmentText> segments) : m_segments(std::move(segments)) {
    for (const NibrsSegmentText& segment : m_segments) {
        if (segment.level() < 1 || segment.level() > 7)
            continue;
        m_levels[segment.level() - 1] << &segment;
        // Codes are kept in segment order with duplicates, which lets rule 262 count how often one
        // is reported.
        if (segment.level() == 2)
            m_codes << segment.value(kOffenseCodeField).toString();
    }
}

// Takes the number as two digits of text; 00 finds the unknown suspect, which rule 557 asks for.
// Null when no offender segment has it.
const NibrsSegmentText* NibrsWrittenReport::offender(QStringView number) const {
    for (const NibrsSegmentText* segment : m_levels[4])
        if (segment->value(kSequenceNoField) == number)
            return segment;
    return nullptr;
}

const QList<NibrsRule>& NibrsRules() {
    // Built at the first call, because BuildRules copies the field lists defined above. A call
    // before those are constructed, from another file's start-up code, would copy lists not yet
    // filled.
    static const QList<NibrsRule> rules = BuildRules();
    return rules;
}

// Puts subject, message and edit number together, as in "offense 240 is reported twice (FBI edit
// 262)". The number is padded to three digits, so edit 71 reads 071.
QString NibrsFailure::reason() const {
    // The value is filled in only where the message has a place for it, since arg() on a text
    // without one prints a warning.
    const QString message = rule->message.contains("%1") ? rule->message.arg(Shown(field, value)) : rule->message;
    return QString("%1 %2 (FBI edit %3)").arg(segment->subject(), message).arg(rule->number, 3, 10, QChar('0'));
}

QString NibrsFailure::entry() const {
    // Works on a copy, as replace changes the string and the rule is shared. For activity J on
    // offense 220 it gives "the criminal activity J of offense 220".
    return QString(rule->entry).replace("%1", value).replace("%2", segment->subject());
}

// Gives the first broken rule with its segment, field and value, or an empty failure when all
// hold. The result points into the report, which must outlive it; the value is copied.
NibrsFailure NibrsFirstFailure(const NibrsWrittenReport& report, const QString& month, const QString& year,
                               const NibrsLookups& lookups) {
    // One month on from the first and one day back gives the month's length without a table: for
    // month 2 of 2024 it goes from March 1 to February 29, written as 20240229.
    const QDate last = QDate(year.toInt(), month.toInt(), 1).addMonths(1).addDays(-1);
    // An invalid month or year gives an empty text. Any filled date compares as later than that,
    // so the rules that compare with lastDay then fail.
    const QString lastDay =
        last.isValid() ? QString::asprintf("%04d%02d%02d", last.year(), last.month(), last.day()) : QString();
    // Stands in for the field in rules that look at the whole segment.
    static const NibrsFieldName kWhole = "";
    // The entries to leave out come first: the rest of the incident is checked without them.
    for (const NibrsOnFailure pass : {NibrsOnFailure::LeaveOutEntry, NibrsOnFailure::LeaveOutReport})
        for (const NibrsSegmentText& segment : report.segments()) {
            if (segment.level() < 1 || segment.level() > 7)
                continue;
            for (const NibrsRule* rule : RulesOfLevel(segment.level())) {
                // Each pass walks all segments anew, so an entry to drop in a late segment is
                // found before a fault in an early one that leaves the report out.
                if (rule->onFailure != pass)
                    continue;
                if (rule->fields.isEmpty()) {
                    // The failure carries no field name, by which NibrsIncidentLines knows to take
                    // out the whole offense and not one of its values.
                    if (!rule->holds({segment, report, kWhole, 0, {}, lastDay, lookups}))
                        return {rule, &segment, {}, {}};
                    continue;
                }
                // Empty slots are tested too, which is why most slotted tests begin by letting an
                // empty value pass. The slot number is what Beside and Repeated work from.
                for (int slot = 0; slot < rule->fields.size(); ++slot) {
                    const NibrsFieldName& field = rule->fields[slot];
                    const QStringView value = segment.value(field);
                    if (!rule->holds({segment, report, field, slot, value, lastDay, lookups}))
                        return {rule, &segment, field.name, value.toString()};
                }
            }
        }
    // Without a rule the failure counts as false, which the callers take as a report that passed.
    return {};
}
