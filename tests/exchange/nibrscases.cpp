/*
 * Builds two base incidents, the lookup tables that go with them, and a table of cases that pair a
 * rule number and a description with a change to an incident. The changes are small functions that
 * overwrite fields of a row or add and drop rows, and Then chains them. They address rows by
 * index, so the order of the rows in WholeIncident and WholeArrest is part of the contract: moving
 * a row there redirects the cases that name it. Some cases also rely on codes that the lookups
 * leave out, so a code added there can undo a case.
 */
#include "nibrscases.h"

namespace {

// Takes the row by value, so the caller's row stays as it was. A key already present is
// overwritten and a new one added: Sex M and Race W changed by Sex U give Sex U and Race W.
// Nothing is removed; a change to "" leaves the key with an empty value.
NibrsRow With(NibrsRow row, const NibrsRow& changes) {
    for (auto it = changes.begin(); it != changes.end(); ++it)
        row.insert(it.key(), it.value());
    return row;
}

using Change = std::function<void(NibrsIncident&)>;

// The change is only stored here and runs later on the incident it is given. It captures its row
// by value, because the braced list at the call is gone by then; the helpers below do the same.
Change Report(const NibrsRow& changes) {
    return [=](NibrsIncident& i) { i.report = With(i.report, changes); };
}
// The index counts from 0 in the list as it stands when the change runs, and that row must exist.
// In WholeIncident 0 is the theft and 1 the assault; after Justifiable, Drugs or AssaultOnly the
// one remaining offense is at 0.
Change OffenseAt(int k, const NibrsRow& changes) {
    return [=](NibrsIncident& i) { i.offenses[k] = With(i.offenses[k], changes); };
}
// In WholeIncident 0 is the stolen item and 1 the recovered one. After Drugs only 0 exists, the
// seized drugs; after Justifiable or AssaultOnly there is no property to change.
Change PropertyAt(int k, const NibrsRow& changes) {
    return [=](NibrsIncident& i) { i.property[k] = With(i.property[k], changes); };
}
// The base incident has one victim, so the cases use index 0. A case that recodes an offense has
// to change the victim's Offense01 or Offense02 too, or the victim would name an offense that the
// incident no longer has.
Change VictimAt(int k, const NibrsRow& changes) {
    return [=](NibrsIncident& i) { i.victims[k] = With(i.victims[k], changes); };
}
// In WholeIncident 0 is the suspect and 1 the arrestee; in WholeArrest the arrestee is at 0.
Change PersonAt(int k, const NibrsRow& changes) {
    return [=](NibrsIncident& i) { i.persons[k] = With(i.persons[k], changes); };
}
// The order matters, since the second change sees what the first one left. Then(Drugs,
// PropertyAt(0, ...)) edits the seized drugs; the other way round, Drugs would replace the list
// and the edit would be lost. Calls nest for more than two steps.
Change Then(const Change& first, const Change& second) {
    return [=](NibrsIncident& i) {
        first(i);
        second(i);
    };
}

// The ID follows from the number: offense 1 gets 901 and offense 2 gets 902, the IDs by which
// property rows name their offense. The extra fields are applied last, so they can replace a
// default such as AC or Location as well as add a weapon.
NibrsRow Offense(int no, const QString& code, const NibrsRow& more = {}) {
    return With({{"OffenseID", QString::number(900 + no)},
                 {"OffenseNo", QString::number(no)},
                 {"OffenseCode", code},
                 {"AC", "C"},
                 {"Location", "1"}},
                more);
}
// The item belongs to offense 901, the first one. A case that hangs property on another offense
// has to overwrite OffenseID afterwards. An empty value stands for an item reported without one,
// as with the seized drugs.
NibrsRow Item(const QString& loss, const QString& code, const QString& value, const NibrsRow& more = {}) {
    return With({{"OffenseID", "901"}, {"LossType", loss}, {"PropertyCode", code}, {"Qty", "1"}, {"Value", value}},
                more);
}
// Appends at the end, so the indices of the offenses already there stay valid for a change chained
// after it. The number passed to Offense should be the next free one, 3 for the base incident.
Change AddOffense(const NibrsRow& offense) {
    return [=](NibrsIncident& i) { i.offenses << offense; };
}
Change AddItem(const NibrsRow& item) {
    return [=](NibrsIncident& i) { i.property << item; };
}
// A second victim: a business, linked to the theft.
NibrsRow Business(const NibrsRow& changes = {}) {
    // PersonID 66 and number 2 are free among the base incident's victims, so the business
    // collides with nobody unless a case asks for it, as the one with two victims numbered 1 does.
    // Callers override the type or the offense in the same way.
    return With(
        {{"PersonID", "66"}, {"LastName", "Px Store"}, {"SequenceNo", "2"}, {"OtherType", "B"}, {"Offense01", "23H"}},
        changes);
}
// The case of a victim linked to no offense adds a linked copy of the first victim before it
// blanks the first one's links. The theft and the assault so keep a victim, and the rule about an
// offense without victim stays out of play.
Change AddVictim(const NibrsRow& victim) {
    return [=](NibrsIncident& i) { i.victims << victim; };
}
// The first offense becomes a justifiable homicide, the only offense of the incident.
void Justifiable(NibrsIncident& i) {
    // Assigning the list drops both the theft and the assault, so no second offense stands beside
    // the homicide. Cases chained after this find it at index 0.
    i.offenses = {Offense(
        1, "09C", {{"Weapon1", "12"}, {"Circumstance1", "20"}, {"AddlCircumstances", "A"}, {"HasCircumstances", "1"}})};
    // The property belonged to the theft, which is gone.
    i.property.clear();
    // The victim is linked to the homicide in place of the assault, and the link to the theft is
    // blanked. The relationship to suspect 1 stays, since that suspect remains.
    i.victims[0] = With(i.victims[0], {{"Offense01", "09C"}, {"Offense02", ""}});
    // Takes away the arrestee, because an arrest beside a justifiable homicide is a case of its
    // own. This relies on the arrestee being the last person, as in WholeIncident.
    i.persons.removeLast();
}
// The incident of a drug possession: its seized drugs, society its victim.
void Drugs(NibrsIncident& i) {
    // The new offense is number 1 again and so has ID 901, the one that Item gives to the drugs
    // below. Activity1 is filled because a drug offense without criminal activity is a case of its
    // own.
    i.offenses = {Offense(1, "35A", {{"Activity1", "12"}})};
    // Drug, quantity and unit are all filled, one gram of drug A. The drug cases then blank or
    // replace one or more of the three.
    i.property = {Item("6", "10", "", {{"Drug1", "A"}, {"DrugQty1", "1"}, {"DrugUnits1", "GM"}})};
    // The whole row is replaced, so the individual's age, sex, injury and relationship go with it
    // and society is left with its type and its one offense.
    i.victims = {{{"PersonID", "61"}, {"SequenceNo", "1"}, {"OtherType", "S"}, {"Offense01", "35A"}}};
}
// The incident of the aggravated assault alone.
void AssaultOnly(NibrsIncident& i) {
    // The assault moves to index 0 but keeps number 2 and ID 902. A case that puts property back
    // must therefore point it at 902.
    i.offenses.removeFirst();
    i.property.clear();
    // Offense02 named the theft just removed; Offense01 goes on naming the assault.
    i.victims[0].insert("Offense02", "");
}

} // namespace

// Built once, on the first call, and shared by the later ones through the reference. The lambda
// lets the tables be filled in steps and still be constant.
const NibrsLookups& NibrsTemplateLookups() {
    static const NibrsLookups lookups = [] {
        NibrsLookups l;
        // The crime group decides whether an offense belongs in an incident or in a Group B
        // arrest. ZZZ is in neither list, and the cases for an offense on no list depend on that.
        for (const char* code :
             {"09A", "09B", "09C", "100", "11A", "11B", "11C", "11D", "120", "13A", "13B", "13C", "200",
              "210", "220", "23A", "23B", "23C", "23D", "23E", "23F", "23G", "23H", "240", "250", "26A",
              "26B", "26C", "26D", "26E", "26F", "26G", "270", "280", "290", "35A", "35B", "36A", "36B",
              "370", "39A", "39B", "39C", "39D", "40A", "40B", "40C", "510", "520", "64A", "64B", "720"})
            l.crimeGroups.insert(code, "A");
        // The base arrest uses 90Z; the case of a Group B offense in an incident adds the same
        // code to the other base.
        for (const char* code : {"90A", "90B", "90C", "90D", "90E", "90F", "90G", "90H", "90J", "90Z"})
            l.crimeGroups.insert(code, "B");
        // The template's locations 1, 5 and 12; 40 is a row an installation added with a code
        // that is on no list of the FBI's.
        l.locationCodes = {{"1", "08"}, {"5", "14"}, {"12", "13"}, {"40", "43"}};
        const QString letters = "ABCDEFGIJNOPSTU";
        for (int code = 1; code <= 15; ++code)
            l.activityCodes.insert(QString::number(code), letters.mid(code - 1, 1));
        // Z is not among the letters above; the case of a criminal activity on no list uses code
        // 16 to get it. Location 40 plays the same part for locations, while location 41 has no
        // entry at all.
        l.activityCodes.insert("16", "Z");
        return l;
    }();
    return lookups;
}

// A theft and an aggravated assault of May 2031: the stolen item recovered in part, an individual
// victim of both related to the suspect, and an arrestee.
NibrsIncident WholeIncident() {
    NibrsIncident i;
    // The time is stored with 1899-12-30, the zero day of OLE Automation dates, so the value means
    // 23:40 alone. The incident is of 4 May and was received on the 5th; the case without an
    // incident date blanks both dates.
    i.report = {{"IncidID", "41"},
                {"ORI", "VA0123456"},
                {"IncidNo", "31-0001"},
                {"ReportType", "1"},
                {"StartDate", "2031-05-04"},
                {"StartTime", "1899-12-30 23:40:00"},
                {"ReceivedDate", "2031-05-05"}};
    // The theft is first, with ID 901, and the assault second, with ID 902. The indices in the
    // cases and the OffenseID in Item follow this order.
    i.offenses = {Offense(1, "23H"),
                  Offense(2, "13A", {{"Weapon1", "11"}, {"Circumstance1", "01"}, {"HasCircumstances", "1"}})};
    // One item of code 36, stolen at 100 and recovered at 50 two days after the incident. The
    // cases break one relation at a time: a recovered value of 150 exceeds the 100, code 20 was
    // never stolen, and a recovery on 1 May precedes the incident.
    i.property = {Item("7", "36", "100"), Item("5", "36", "50", {{"Recovered", "2031-05-06"}, {"QtyRecovered", "1"}})};
    // The links work by value: Offense01 and Offense02 hold offense codes, and
    // Offender01SequenceNo holds the SequenceNo of a person, here suspect 1. At 25 the victim is
    // younger than the suspect of 30, which the case of a parent of an older suspect needs.
    i.victims = {{{"PersonID", "61"},
                  {"FirstName", "Eve"},
                  {"LastName", "Ames"},
                  {"SequenceNo", "1"},
                  {"OtherType", "I"},
                  {"Age1", "25"},
                  {"Sex", "F"},
                  {"Race", "W"},
                  {"Ethnicity", "N"},
                  {"Residency", "R"},
                  {"Injury", "04"},
                  {"Offense01", "13A"},
                  {"Offense02", "23H"},
                  {"Offender01SequenceNo", "1"},
                  {"Relationship01", "AQ"}}};
    // Suspect first, arrestee second, numbered 1 and 2. The arrestee counts as a second offender:
    // the case of the spouse of two links the victim to number 2 without adding a person.
    i.persons = {{{"PersonID", "62"},
                  {"Type", "O"},
                  {"SequenceNo", "1"},
                  {"FirstName", "Al"},
                  {"LastName", "Bunn"},
                  {"Age1", "30"},
                  {"Sex", "M"},
                  {"Race", "W"}},
                 {{"PersonID", "63"},
                  {"Type", "A"},
                  {"SequenceNo", "2"},
                  {"FirstName", "Cy"},
                  {"LastName", "Dunn"},
                  {"Age1", "30"},
                  {"Sex", "M"},
                  {"Race", "W"},
                  {"Ethnicity", "N"},
                  {"Residency", "R"},
                  {"ArrestRow", "1"},
                  {"ArrestNo", "31-A-0001"},
                  {"ArrestDate", "2031-05-05"},
                  {"ArrestType", "O"},
                  {"Multiple", "N"},
                  {"OffenseCode", "13A"},
                  {"ArmedWith1", "01"}}};
    return i;
}

// The base for the Group B cases: an arrest without victims or property. The arrestee is the only
// person and so has index 0, not 1 as in WholeIncident.
NibrsIncident WholeArrest() {
    NibrsIncident i;
    i.groupB = true;
    // Shares the report of the other base, so both have the same incident number and dates, and
    // the arrest of 5 May follows the incident by a day.
    i.report = WholeIncident().report;
    i.offenses = {Offense(1, "90Z")};
    // Ethnicity and residency are left out; the cases on them add the key with a bad value. At 30
    // the arrestee needs no juvenile disposition, so those cases lower the age to 16.
    i.persons = {{{"PersonID", "64"},
                  {"Type", "A"},
                  {"SequenceNo", "1"},
                  {"FirstName", "Di"},
                  {"LastName", "Eck"},
                  {"Age1", "30"},
                  {"Sex", "M"},
                  {"Race", "W"},
                  {"ArrestRow", "1"},
                  {"ArrestNo", "31-B-0001"},
                  {"ArrestDate", "2031-05-05"},
                  {"ArrestType", "O"},
                  {"OffenseCode", "90Z"},
                  {"ArmedWith1", "01"}}};
    return i;
}

// Neither the number nor the description identifies a case alone: 101 occurs twice, and "no arrest
// number" stands under both 601 and 701. The rows that end in true are the Group B ones, written
// against WholeArrest; the others are written against WholeIncident.
const QList<NibrsRuleCase>& NibrsRuleCases() {
    // Changes the arrestee of WholeIncident. It must not follow Justifiable, AssaultOnly's
    // counterpart for homicides, which removes that person.
    const auto arrest = [](const NibrsRow& changes) { return PersonAt(1, changes); };
    // Changes the arrestee of WholeArrest, so it belongs only in rows that end in true.
    const auto groupB = [](const NibrsRow& changes) { return PersonAt(0, changes); };
    // Turns the assault into a rape and blanks the circumstance that came with the assault. The
    // victim still names 13A afterwards, so both cases that use this also set Offense01 to 11A.
    const Change rape = OffenseAt(1, {{"OffenseCode", "11A"}, {"Circumstance1", ""}, {"HasCircumstances", ""}});
    // Filled on the first call only. The rows hold copies of the changes, and those own their
    // data, so they outlive the three local helpers above.
    static const QList<NibrsRuleCase> cases = {
        // The administrative segment and its incident.
        {101, "no incident number", Report({{"IncidNo", ""}})},
        {117, "a slash in the incident number", Report({{"IncidNo", "31/0001"}})},
        {101, "no incident date", Report({{"StartDate", ""}, {"ReceivedDate", ""}})},
        {105, "an incident date that is no date", Report({{"StartDate", "2031-02-30"}})},
        {170, "an incident after the month", Report({{"StartDate", "2031-07-01"}})},
        {172, "an incident before 1991", Report({{"StartDate", "1990-12-31"}})},
        {104, "a clearance code on no list", Report({{"Cleared", "7"}, {"ClearedDate", "2031-05-20"}})},
        {156, "an exceptional clearance without a date", Report({{"Cleared", "3"}})},
        {105, "a clearance after the month", Report({{"Cleared", "3"}, {"ClearedDate", "2031-07-02"}})},
        {155, "a clearance before the incident", Report({{"Cleared", "3"}, {"ClearedDate", "2031-05-01"}})},
        {71, "a clearance after an arrest", Report({{"Cleared", "3"}, {"ClearedDate", "2031-05-20"}})},
        {75, "no victim", [](NibrsIncident& i) { i.victims.clear(); }},
        {263, "eleven offenses",
         [](NibrsIncident& i) {
             // Numbering goes on from the two offenses of the base: nine codes take the numbers 3
             // to 11, which makes eleven offenses. None of the codes is 23H or 13A, so no offense
             // occurs twice.
             int no = 3;
             for (const char* code : {"23A", "23B", "23C", "23D", "23E", "23F", "23G", "240", "26A"})
                 i.offenses << Offense(no++, code);
         }},
        {266, "a justifiable homicide with another offense",
         AddOffense(Offense(3, "09C", {{"Weapon1", "12"}}))},
        {669, "a justifiable homicide with an arrest",
         [](NibrsIncident& i) {
             // Justifiable drops the arrestee, so one is fetched back from a fresh base incident.
             // Adding the person before this call would not work, as the last person is removed
             // there.
             Justifiable(i);
             i.persons << WholeIncident().persons.last();
         }},
        {74, "a theft without property", [](NibrsIncident& i) { i.property.clear(); }},
        {76, "property of an assault",
         [](NibrsIncident& i) {
             // AssaultOnly clears the property, so the rows come from a fresh base incident. They
             // still name 901, the theft that is gone.
             AssaultOnly(i);
             i.property = WholeIncident().property;
             // Points the items at the assault, ID 902, so that they really are property of an
             // assault and not of an offense absent from the incident.
             for (NibrsRow& item : i.property)
                 item.insert("OffenseID", "902");
         }},
        {557, "an exceptional clearance with the unknown suspect",
         Then(Report({{"Cleared", "3"}, {"ClearedDate", "2031-05-04"}}), [](NibrsIncident& i) {
             // With no persons left, the victim's link to suspect 1 has to go too, or it would
             // point at nobody.
             i.persons.clear();
             i.victims[0].insert("Offender01SequenceNo", "");
         })},
        {558, "an exceptional clearance without a known suspect",
         Then(Report({{"Cleared", "3"}, {"ClearedDate", "2031-05-04"}}),
              Then(PersonAt(0, {{"Sex", "U"}}), arrest({{"Race", "U"}})))},
        {559, "a justifiable homicide by an unknown suspect",
         Then(Justifiable, PersonAt(0, {{"Sex", ""}}))},

        {80, "two victims of a drug possession",
         Then(Drugs, AddVictim({{"PersonID", "66"}, {"SequenceNo", "2"}, {"OtherType", "S"}, {"Offense01", "35A"}}))},

        // The offense segments.
        {264, "a Group B offense in an incident", AddOffense(Offense(3, "90Z"))},
        {204, "an offense on no list", AddOffense(Offense(3, "ZZZ"))},
        {262, "the same offense twice", AddOffense(Offense(3, "13A", {{"Weapon1", "11"}}))},
        {201, "neither attempted nor completed", OffenseAt(0, {{"AC", ""}})},
        {204, "attempted or completed as X", OffenseAt(0, {{"AC", "X"}})},
        {256, "an attempted assault", OffenseAt(1, {{"AC", "A"}})},
        {201, "a location of no NIBRS type", OffenseAt(0, {{"Location", "41"}})},
        {204, "a location type on no list", OffenseAt(0, {{"Location", "40"}})},
        {257, "a burglary at a hotel without the premises",
         Then(OffenseAt(0, {{"OffenseCode", "220"}, {"Location", "5"}}), VictimAt(0, {{"Offense02", "220"}}))},
        {204, "a bias on no list", OffenseAt(0, {{"Bias", "17"}})},
        {270, "a justifiable homicide with a bias", Then(Justifiable, OffenseAt(0, {{"Bias", "11"}}))},
        {204, "a criminal activity on no list", OffenseAt(0, {{"Activity1", "16"}})},
        {219, "a criminal activity of a theft", OffenseAt(0, {{"Activity1", "12"}})},
        {220, "a drug offense without criminal activity",
         [](NibrsIncident& i) {
             // The key is removed here, where most cases store an empty value, so this case covers
             // a field that is absent from the row.
             Drugs(i);
             i.offenses[0].remove("Activity1");
         }},
        {206, "one criminal activity twice",
         [](NibrsIncident& i) {
             // Drugs has already set Activity1 to 12, so the second 12 makes the repetition.
             Drugs(i);
             i.offenses[0].insert("Activity2", "12");
         }},
        {207, "no gang information with gang information", OffenseAt(1, {{"Activity1", "10"}, {"Activity2", "9"}})},
        {204, "a weapon on no list", OffenseAt(1, {{"Weapon1", "41"}})},
        {222, "a weapon of a theft", OffenseAt(0, {{"Weapon1", "12"}})},
        {221, "an assault without weapon", OffenseAt(1, {{"Weapon1", ""}})},
        {258, "an automatic personal weapon", OffenseAt(1, {{"Weapon1", "40A"}})},
        {206, "one weapon twice", OffenseAt(1, {{"Weapon2", "11"}})},
        {207, "no weapon with a weapon", OffenseAt(1, {{"Weapon2", "99"}})},
        {265, "a simple assault with a handgun",
         Then(OffenseAt(1, {{"OffenseCode", "13B"}, {"Weapon1", "12"}}), VictimAt(0, {{"Offense01", "13B"}}))},
        {267, "a murder without weapon",
         Then(OffenseAt(1, {{"OffenseCode", "09A"}, {"Weapon1", "99"}}), VictimAt(0, {{"Offense01", "09A"}}))},
        {65, "an offense without victim", AddOffense(Offense(3, "23C"))},
        {77, "an attempted theft of stolen property", OffenseAt(0, {{"AC", "A"}})},
        {78, "a completed theft of no property lost", [](NibrsIncident& i) { i.property = {Item("1", "36", "")}; }},

        // The property segments.
        {81, "burned property of a theft", AddItem(Item("2", "36", "10"))},
        {375, "recovered property without description", PropertyAt(1, {{"PropertyCode", ""}})},
        {304, "a property description on no list", PropertyAt(1, {{"PropertyCode", "99"}})},
        {306, "one property description twice", AddItem(Item("7", "36", "20"))},
        {354, "a value without description", AddItem(Item("7", "", "20"))},
        {356, "a negative value", PropertyAt(1, {{"Value", "-5"}})},
        {304, "recovered property without its date", PropertyAt(1, {{"Recovered", ""}})},
        {305, "recovered before the incident", PropertyAt(1, {{"Recovered", "2031-05-01"}})},
        {72, "recovered, never stolen", PropertyAt(1, {{"PropertyCode", "20"}})},
        {84, "recovered worth more than stolen", PropertyAt(1, {{"Value", "150"}})},
        {73, "more vehicles recovered than stolen",
         Then(Then(OffenseAt(0, {{"OffenseCode", "240"}}), VictimAt(0, {{"Offense02", "240"}})),
              Then(PropertyAt(0, {{"PropertyCode", "03"}}), PropertyAt(1, {{"PropertyCode", "03"}, {"QtyRecovered", "2"}})))},
        {268, "an automobile stolen from a car",
         Then(PropertyAt(0, {{"PropertyCode", "03"}}), PropertyAt(1, {{"PropertyCode", "03"}}))},
        {387, "drug equipment of a drug possession", Then(Drugs, AddItem(Item("6", "11", "10")))},
        {392, "a drug possession of loss type 1 without drug", Then(Drugs, AddItem(Item("1", "10", "")))},
        {304, "a drug type on no list", Then(Drugs, PropertyAt(0, {{"Drug1", "Q"}}))},
        {304, "a drug unit on no list", Then(Drugs, PropertyAt(0, {{"DrugUnits1", "QQ"}}))},
        {363, "over three drug types with a quantity", Then(Drugs, PropertyAt(0, {{"Drug1", "X"}}))},
        {364, "a drug without its quantity", Then(Drugs, PropertyAt(0, {{"DrugQty1", ""}}))},
        {366, "a drug quantity without its drug", Then(Drugs, PropertyAt(0, {{"Drug1", ""}}))},
        {368, "a drug unit without drug or quantity", Then(Drugs, PropertyAt(0, {{"Drug1", ""}, {"DrugQty1", ""}}))},
        {384, "a quantity of drugs whose unit is not reported",
         Then(Drugs, PropertyAt(0, {{"DrugQty1", "2.5"}, {"DrugUnits1", "XX"}}))},

        {362, "over three drug types alone",
         Then(Drugs, PropertyAt(0, {{"Drug1", "X"}, {"DrugQty1", ""}, {"DrugUnits1", ""}}))},
        {367, "crack cocaine counted in plants", Then(Drugs, PropertyAt(0, {{"DrugUnits1", "NP"}}))},

        // The victim segments.
        {401, "a victim linked to no offense",
         Then(AddVictim(With(WholeIncident().victims[0], {{"PersonID", "66"}, {"SequenceNo", "2"}})),
              VictimAt(0, {{"Offense01", ""}, {"Offense02", ""}}))},
        {466, "a victim linked to an offense not reported", VictimAt(0, {{"Offense03", "13B"}})},
        {406, "a victim linked twice to one offense", VictimAt(0, {{"Offense03", "13A"}})},
        {451, "two victims numbered 1", AddVictim(Business({{"SequenceNo", "1"}}))},
        {401, "a victim of no type", VictimAt(0, {{"OtherType", ""}})},
        {404, "a victim type on no list", VictimAt(0, {{"OtherType", "Q"}})},
        {409, "a victim's age that is no age", VictimAt(0, {{"Age1", "2X"}})},
        {409, "a victim's upper age that is no age", VictimAt(0, {{"Age2", "3X"}})},
        {410, "a victim's age range 30-25", VictimAt(0, {{"Age1", "30"}, {"Age2", "25"}})},
        {422, "a victim's age range 00-25", VictimAt(0, {{"Age1", "00"}, {"Age2", "25"}})},
        {404, "a victim's sex X", VictimAt(0, {{"Sex", "X"}})},
        {404, "a victim's race Z", VictimAt(0, {{"Race", "Z"}})},
        {404, "a victim's ethnicity Q", VictimAt(0, {{"Ethnicity", "Q"}})},
        {404, "a victim's residency Q", VictimAt(0, {{"Residency", "Q"}})},
        {406, "one injury twice", VictimAt(0, {{"Injury", "0404"}})},
        {479, "a simple assault with broken bones",
         Then(OffenseAt(1, {{"OffenseCode", "13B"}, {"Weapon1", "40"}}), VictimAt(0, {{"Offense01", "13B"}, {"Injury", "01"}}))},
        {404, "a circumstance on no list", OffenseAt(1, {{"Circumstance1", "99"}})},
        {406, "one circumstance twice", OffenseAt(1, {{"Circumstance2", "01"}})},
        {456, "a known and an unknown circumstance", OffenseAt(1, {{"Circumstance2", "10"}})},
        {462, "a mercy killing of an assault", OffenseAt(1, {{"Circumstance1", "07"}})},
        {463, "a justifiable homicide in an argument", Then(Justifiable, OffenseAt(0, {{"Circumstance1", "01"}}))},
        {477, "a murder by negligence",
         Then(OffenseAt(1, {{"OffenseCode", "09A"}, {"Circumstance1", "30"}}), VictimAt(0, {{"Offense01", "09A"}}))},
        {480, "another felony of the one offense", Then(AssaultOnly, OffenseAt(0, {{"Circumstance1", "08"}}))},
        {404, "an additional circumstance on no list", Then(Justifiable, OffenseAt(0, {{"AddlCircumstances", "Z"}}))},
        {455, "a justifiable homicide without additional circumstance",
         Then(Justifiable, OffenseAt(0, {{"AddlCircumstances", ""}}))},
        {457, "an additional circumstance of an assault", OffenseAt(1, {{"AddlCircumstances", "A"}})},
        {461, "society the victim of a burglary",
         Then(Then(OffenseAt(0, {{"OffenseCode", "220"}, {"Force", "1"}}), VictimAt(0, {{"Offense02", "220"}})),
              AddVictim(Business({{"OtherType", "S"}, {"Offense01", "220"}})))},
        {464, "a business the victim of an assault", VictimAt(0, {{"OtherType", "B"}})},
        {465, "a business the victim of a drug possession", Then(Drugs, VictimAt(0, {{"OtherType", "B"}}))},
        {467, "society the victim of a theft", AddVictim(Business({{"OtherType", "S"}}))},
        {482, "an officer the victim of a theft only", AddVictim(Business({{"OtherType", "L"}}))},
        {469, "a rape victim of unknown sex", Then(rape, VictimAt(0, {{"Offense01", "11A"}, {"Sex", "U"}}))},
        {481, "a statutory rape victim aged 25",
         Then(OffenseAt(1, {{"OffenseCode", "36B"}, {"Weapon1", ""}, {"Circumstance1", ""}}),
              VictimAt(0, {{"Offense01", "36B"}}))},
        {478, "an aggravated and a simple assault of one victim",
         Then(AddOffense(Offense(3, "13B", {{"Weapon1", "40"}})), VictimAt(0, {{"Offense03", "13B"}}))},
        {404, "a relationship on no list", VictimAt(0, {{"Relationship01", "HR"}})},
        {460, "no relationship to the suspect", VictimAt(0, {{"Relationship01", ""}})},
        {406, "related twice to one suspect",
         VictimAt(0, {{"Offender02SequenceNo", "1"}, {"Relationship02", "AQ"}})},
        {70, "related to a suspect without offender segment",
         Then(PersonAt(0, {{"SequenceNo", "1 "}}), VictimAt(0, {{"Offender01SequenceNo", "1 "}}))},
        {470, "the victim was the offender of a lone victim", VictimAt(0, {{"Relationship01", "VO"}})},
        {471, "the victim was offender to two",
         Then(AddVictim(Business()),
              VictimAt(0, {{"Relationship01", "VO"}, {"Offender02SequenceNo", "2"}, {"Relationship02", "VO"}}))},
        {475, "the spouse of two", VictimAt(0, {{"Relationship01", "SE"}, {"Offender02SequenceNo", "2"},
                                                {"Relationship02", "SE"}})},
        {472, "an acquaintance of an unknown suspect", PersonAt(0, {{"Age1", ""}, {"Sex", ""}, {"Race", ""}})},
        {450, "a spouse aged 8", VictimAt(0, {{"Age1", "8"}, {"Relationship01", "SE"}})},
        {550, "the spouse of a suspect aged 8", Then(PersonAt(0, {{"Age1", "8"}}), VictimAt(0, {{"Relationship01", "SE"}}))},
        {560, "a rape by women of a woman",
         Then(Then(rape, VictimAt(0, {{"Offense01", "11A"}})), Then(PersonAt(0, {{"Sex", "F"}}), arrest({{"Sex", "F"}})))},

        {85, "a victim related to one of three suspects",
         [](NibrsIncident& i) {
             // Suspect 1 and arrestee 2 are already there, so number 3 makes three, while the
             // victim stays related to number 1 alone. The type is spelled out because a bare
             // braced list cannot stand to the right of <<.
             i.persons << NibrsRow{{"PersonID", "67"}, {"Type", "O"}, {"SequenceNo", "3"}, {"FirstName", "Ed"},
                                   {"LastName", "Ford"}, {"Age1", "40"}, {"Sex", "M"}, {"Race", "W"}};
         }},
        {474, "two victims were the offender of one suspect",
         Then(VictimAt(0, {{"Relationship01", "VO"}}),
              [](NibrsIncident& i) { i.victims << With(i.victims[0], {{"PersonID", "66"}, {"SequenceNo", "2"}}); })},
        {476, "two spouses of one suspect",
         Then(VictimAt(0, {{"Relationship01", "SE"}}),
              [](NibrsIncident& i) { i.victims << With(i.victims[0], {{"PersonID", "66"}, {"SequenceNo", "2"}}); })},
        {553, "the spouse of a suspect of her own sex",
         Then(VictimAt(0, {{"Relationship01", "SE"}}), PersonAt(0, {{"Sex", "F"}}))},
        {554, "the parent of an older suspect", VictimAt(0, {{"Relationship01", "PA"}})},

        // The offender segments.
        {552, "a suspect without number",
         Then(PersonAt(0, {{"SequenceNo", ""}}), VictimAt(0, {{"Offender01SequenceNo", ""}}))},
        {551, "two suspects numbered 1", arrest({{"SequenceNo", "1"}})},
        {509, "a suspect's age NB", PersonAt(0, {{"Age1", "NB"}})},
        {509, "a suspect's upper age that is no age", PersonAt(0, {{"Age2", "3X"}})},
        {510, "a suspect's age range 30-25", PersonAt(0, {{"Age2", "25"}})},
        {522, "a suspect's age range 00-25", PersonAt(0, {{"Age1", "00"}, {"Age2", "25"}})},
        {504, "a suspect's sex X", PersonAt(0, {{"Sex", "X"}})},
        {504, "a suspect's race Z", PersonAt(0, {{"Race", "Z"}})},

        // The arrestee segments.
        {601, "no arrest number", arrest({{"ArrestNo", ""}})},
        {617, "a blank in the arrest number", arrest({{"ArrestNo", "31-A 0001"}})},
        {601, "no arrest date", arrest({{"ArrestDate", ""}})},
        {605, "an arrest after the month", arrest({{"ArrestDate", "2031-07-01"}})},
        {601, "no type of arrest", arrest({{"ArrestType", ""}})},
        {604, "the type of arrest Q", arrest({{"ArrestType", "Q"}})},
        {601, "no arrest offense", arrest({{"OffenseCode", ""}})},
        {604, "the arrest offense ZZZ", arrest({{"OffenseCode", "ZZZ"}})},
        {601, "neither armed nor unarmed", arrest({{"ArmedWith1", ""}})},
        {604, "armed with 18", arrest({{"ArmedWith1", "18"}})},
        {655, "an automatic knife", arrest({{"ArmedWith1", "16A"}})},
        {606, "armed twice with one weapon", arrest({{"ArmedWith1", "11"}, {"ArmedWith2", "11"}})},
        {607, "unarmed and armed", arrest({{"ArmedWith2", "11"}})},
        {667, "an arrestee of unknown sex", arrest({{"Sex", "U"}})},
        {604, "an arrestee's ethnicity Q", arrest({{"Ethnicity", "Q"}})},
        {604, "an arrestee's residency Q", arrest({{"Residency", "Q"}})},
        {604, "a juvenile's disposition X", arrest({{"Age1", "16"}, {"Dispostion", "X"}})},
        {652, "a juvenile without disposition", arrest({{"Age1", "16"}})},
        {601, "no multiple arrestee indicator", arrest({{"Multiple", ""}})},
        {604, "the multiple arrestee indicator Z", arrest({{"Multiple", "Z"}})},
        {665, "an arrest nine days before the incident", arrest({{"ArrestDate", "2031-04-25"}})},
        {670, "an arrest for a justifiable homicide", arrest({{"OffenseCode", "09C"}})},

        // The Group B arrest segments.
        {701, "an arrestee without number", groupB({{"SequenceNo", ""}}), true},
        {701, "no arrest number", groupB({{"ArrestNo", ""}}), true},
        {717, "a blank in the arrest number", groupB({{"ArrestNo", "31-B 0001"}}), true},
        {701, "a second arrestee without arrest date",
         [](NibrsIncident& i) {
             // The copy gets its own person, sequence and arrest numbers, so that only the blank
             // date is wrong. The first arrestee stays complete, and the error can be found only
             // by looking past the first row.
             i.persons << With(i.persons[0],
                               {{"PersonID", "65"}, {"SequenceNo", "2"}, {"ArrestNo", "31-B-0002"}, {"ArrestDate", ""}});
         },
         true},
        {705, "an arrest after the month", groupB({{"ArrestDate", "2031-07-01"}}), true},
        {701, "no type of arrest", groupB({{"ArrestType", ""}}), true},
        {704, "the type of arrest Q", groupB({{"ArrestType", "Q"}}), true},
        {701, "no arrest offense", groupB({{"OffenseCode", ""}}), true},
        {704, "the arrest offense ZZZ", groupB({{"OffenseCode", "ZZZ"}}), true},
        {760, "an arrest for a Group A offense", groupB({{"OffenseCode", "13A"}}), true},
        {701, "neither armed nor unarmed", groupB({{"ArmedWith1", ""}}), true},
        {704, "armed with 18", groupB({{"ArmedWith1", "18"}}), true},
        {755, "an automatic knife", groupB({{"ArmedWith1", "16A"}}), true},
        {706, "armed twice with one weapon", groupB({{"ArmedWith1", "12"}, {"ArmedWith2", "12"}}), true},
        {707, "unarmed and armed", groupB({{"ArmedWith2", "12"}}), true},
        {709, "an arrestee's age NB", groupB({{"Age1", "NB"}}), true},
        {709, "an arrestee's upper age that is no age", groupB({{"Age2", "3X"}}), true},
        {710, "an arrestee's age range 30-25", groupB({{"Age2", "25"}}), true},
        {722, "an arrestee's age range 00-25", groupB({{"Age1", "00"}, {"Age2", "25"}}), true},
        {758, "an arrestee of sex X", groupB({{"Sex", "X"}}), true},
        {704, "an arrestee's race Z", groupB({{"Race", "Z"}}), true},
        {704, "an arrestee's ethnicity Q", groupB({{"Ethnicity", "Q"}}), true},
        {704, "an arrestee's residency Q", groupB({{"Residency", "Q"}}), true},
        {704, "a juvenile's disposition X", groupB({{"Age1", "16"}, {"Dispostion", "X"}}), true},
        {752, "a juvenile without disposition", groupB({{"Age1", "16"}}), true},
    };
    return cases;
}
