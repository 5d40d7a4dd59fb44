/*
 * Pins the fixed-width lines that NibrsWriter gives for segments 4 to 7, character position by
 * character position. A full row, from Victim or kArrestee, is changed in a few fields by With,
 * written by Segment4 or PersonLine, and the one resulting line is compared whole or in a slice.
 * Those two helpers also expect an empty error list, so the edge cases describe input that the
 * writer accepts. The other tests write several persons at once, because victim numbering,
 * stopping at an error and leaving a person out show only across a list.
 */
#include "nibrslines.h"

namespace {

// A victim whose every field differs from its neighbours, with its link row and the SequenceNos of
// the ten offenders it names.
NibrsRow Victim() {
    // The letters are in lower case and come out in upper case, such as "i" as "I" and "f" as "F".
    // Injury is a run of two-digit codes: "0604" is read as 06 and 04 and gives "TM".
    NibrsRow victim{{"PersonID", "61"}, {"SequenceNo", "7"}, {"OtherType", "i"}, {"Age1", "25"},
                    {"Age2", "30"},     {"Sex", "f"},        {"Race", "b"},      {"Ethnicity", "h"},
                    {"Residency", "r"}, {"Injury", "0604"}};
    // The lower-case "09a" here and "ac" below make the expected line, with 09A and AC, prove that
    // codes are upper-cased in these fields too.
    const QStringList codes = {"09a", "13B", "13A", "23A", "23B", "23C", "23D", "23E", "23F", "23G"};
    const QStringList relationships = {"SE", "CS", "PA", "SB", "CH", "GP", "GC", "IL", "SP", "ac"};
    // Slots count from 1 in the column names, Offense01 to Offense10, while the two lists count
    // from 0, hence k - 1. Both lists need ten entries, or the index runs past their end.
    for (int k = 1; k <= 10; ++k) {
        const QString n = QString("%1").arg(k, 2, 10, QChar('0'));
        victim.insert("Offense" + n, codes[k - 1]);
        // The person ID (71 to 80) differs from the SequenceNo (1 to 10), so a line that held the
        // wrong one would fail. Slot 3 has ID 73 and number 3, and the line holds "03PA".
        victim.insert("Offender" + n, QString::number(70 + k));
        victim.insert("Offender" + n + "SequenceNo", QString::number(k));
        victim.insert("Relationship" + n, relationships[k - 1]);
    }
    return victim;
}

// The victim's tblPeople columns alone: no link row.
NibrsRow PersonOnly(const NibrsRow& row) {
    // Columns that the row lacks stay absent here instead of becoming empty. Offense, offender,
    // relationship, injury and arrest columns are left behind, ArrestRow among them, which makes
    // the result a person without a link row or arrest row.
    NibrsRow person;
    for (const char* column :
         {"PersonID", "SequenceNo", "OtherType", "Age1", "Age2", "Sex", "Race", "Ethnicity", "Residency", "Type"})
        if (row.contains(column))
            person.insert(column, row.value(column));
    return person;
}

// The report's offenses: the first is not connected to the victim, the second has no
// circumstances, the third and fourth both qualify.
const QList<NibrsRow> kPersonsOffenses = {
    Offense("1", "290", {{"Circumstance1", "10"}, {"HasCircumstances", "1"}}),
    Offense("2", "09A", {{"HasCircumstances", "0"}}),
    Offense("3", "13a",
            {{"Circumstance1", "01"}, {"Circumstance2", "02"}, {"AddlCircumstances", "c"}, {"HasCircumstances", "1"}}),
    Offense("4", "13B", {{"Circumstance1", "06"}, {"HasCircumstances", "1"}})};

// Writes one victim against the report's fixed offenses. The offenses matter because the
// circumstances in the line come from them, matched through the victim's offense codes, and not
// from the victim's row.
QString Segment4(const NibrsRow& victim) {
    const Written w = Write(
        [&](const NibrsWriter& writer, QByteArray& out) { writer.ExportSegment4(out, kReport, kPersonsOffenses, {victim}); });
    EXPECT_EQ(w.errors, QStringList());
    EXPECT_EQ(w.lines.size(), 1);
    // The expectations above don't stop the test. With no line written, value(0) gives an empty
    // string, so the caller's comparison fails instead of reading past the end of the list.
    return w.lines.value(0);
}

// An arrestee with its first arrest row; every field differs from its neighbours.
const NibrsRow kArrestee{{"PersonID", "62"},
                         {"Type", "A"},
                         {"SequenceNo", "7"},
                         {"Age1", "15"},
                         {"Age2", "17"},
                         {"Sex", "m"},
                         {"Race", "w"},
                         {"Ethnicity", "n"},
                         {"Residency", "r"},
                         {"ArrestRow", "1"},
                         {"ArrestNo", "A-20310502-1"},
                         {"ArrestDate", "2031-05-02"},
                         {"ArrestType", "t"},
                         {"Multiple", "M"},
                         {"OffenseCode", "13A"},
                         {"ArmedWith1", "12A"},
                         {"ArmedWith2", "15"},
                         {"Dispostion", "H"}};

Written Persons(int level, const QList<NibrsRow>& persons) {
    return Write([&](const NibrsWriter& writer, QByteArray& out) {
        // Every level other than 5 and 6 goes to segment 7, so a mistyped level would quietly test
        // that segment.
        if (level == 5)
            writer.ExportSegment5(out, kReport, persons);
        else if (level == 6)
            writer.ExportSegment6(out, kReport, persons);
        else
            writer.ExportSegment7(out, kReport, persons);
    });
}

// For a person who must give exactly one line without an error. Tests that expect errors, notes or
// several lines call Persons directly.
QString PersonLine(int level, const NibrsRow& person) {
    const Written w = Persons(level, {person});
    EXPECT_EQ(w.errors, QStringList());
    EXPECT_EQ(w.lines.size(), 1);
    return w.lines.value(0);
}

} // namespace

TEST(NibrsPersons, VictimSegmentWritesEveryPosition) {
    // Length, level, "I" and kHead fill positions 1 to 37. The number is at 38, ten codes of three
    // at 41, the type at 71, the age at 72, four letters at 76, circumstances at 80, injuries at
    // 85 and ten pairs of offender number and relationship at 90, which ends at 129. "0102C" comes
    // from the 13A offense; the 290 offense, which the victim does not name, adds nothing although
    // it has a circumstance.
    EXPECT_EQ(Segment4(Victim()), "0129"
                                  "4"
                                  "I" +
                                      kHead +
                                      "007"
                                      "09A13B13A23A23B23C23D23E23F23G"
                                      "I"
                                      "2530"
                                      "FBHR"
                                      "0102C"
                                      "TM   "
                                      "01SE02CS03PA04SB05CH06GP07GC08IL09SP10AC");
}

TEST(NibrsPersons, VictimSegmentEdgeCases) {
    // The position counts from 1, as in the layout of the line, and expected may be shorter than
    // the rest of the line: only that slice is compared.
    struct Case {
        const char* what;
        NibrsRow victim;
        int position;
        QString expected;
    };
    const NibrsRow victim = Victim();
    // Empty slots behave in two ways. An emptied offense code keeps its three blanks, so codes in
    // slots 1 and 3 give "13B   90Z". A skipped offender lets the later ones move up, so without
    // slot 2 the line reads "01SE03PA" and the four blanks stand at the end. An offender number
    // that is empty, 0 or 100 skips the slot; 2.5 becomes 02 and 9.5 becomes 10, as halves round
    // to the even number. Without a type, or for a business, the age, letters and injuries are
    // blank while the circumstances stay.
    const QList<Case> cases = {
        {"no link row", PersonOnly(victim), 41, QString(30, ' ') + "I2530FBHR" + "     " + "     " + QString(40, ' ')},
        {"injury 07", With(victim, {{"Injury", "07"}}), 85, "U    "},
        {"injuries 03 and 01", With(victim, {{"Injury", "0301"}}), 85, "LB   "},
        {"no injury", With(victim, {{"Injury", ""}}), 85, "N    "},
        {"an injury box outside the table", With(victim, {{"Injury", "0901"}}), 85, "B    "},
        {"victim number 12", With(victim, {{"SequenceNo", "12"}}), 38, "012"},
        {"no victim number", With(victim, {{"SequenceNo", ""}}), 38, "001"},
        {"age code", With(victim, {{"Age1", "NB"}, {"Age2", ""}}), 72, "NB  "},
        {"age of one digit", With(victim, {{"Age1", "5"}, {"Age2", ""}}), 72, "05  "},
        {"no age", With(victim, {{"Age1", ""}, {"Age2", ""}}), 72, "00  "},
        {"no sex, race, ethnicity or residency",
         With(victim, {{"Sex", ""}, {"Race", ""}, {"Ethnicity", ""}, {"Residency", ""}}), 71, "I2530UUUU"},
        {"a law enforcement officer", With(victim, {{"OtherType", "l"}, {"Age1", ""}, {"Age2", ""}}), 71,
         "L00  FBHR0102CTM   "},
        {"no type", With(victim, {{"OtherType", ""}}), 71, QString(9, ' ') + "0102C" + QString(5, ' ') + "    "},
        {"a business", With(victim, {{"OtherType", "B"}}), 71, "B" + QString(8, ' ') + "0102C" + QString(5, ' ')},
        {"codes in slots 1 and 3",
         With(victim, {{"Offense01", "13b"},
                       {"Offense02", ""},
                       {"Offense03", "90Z"},
                       {"Offense04", ""},
                       {"Offense05", ""},
                       {"Offense06", ""},
                       {"Offense07", ""},
                       {"Offense08", ""},
                       {"Offense09", ""},
                       {"Offense10", ""}}),
         41, "13B   90Z" + QString(21, ' ') + "I2530FBHR" + QString(5, ' ') + "TM   "},
        {"a short code is blank-filled", With(victim, {{"Offense01", "13"}, {"Relationship01", "S"}}), 41, "13 13B"},
        {"a short relationship is blank-filled", With(victim, {{"Relationship01", "S"}}), 90, "01S 02CS"},
        {"only an offense without circumstances", With(PersonOnly(victim), {{"Offense01", "09A"}, {"Injury", "07"}}),
         80, "          "},
        {"no offender in slot 2",
         With(victim, {{"Offender02", ""}, {"Offender02SequenceNo", ""}, {"Relationship02", "AQ"}}), 90,
         "01SE03PA04SB05CH06GP07GC08IL09SP10AC    "},
        {"a deleted offender", With(victim, {{"Offender01SequenceNo", ""}}), 90, "02CS03PA"},
        {"offender number 03", With(victim, {{"Offender01SequenceNo", "03"}}), 90, "03SE"},
        {"offender number 12", With(victim, {{"Offender01SequenceNo", "12"}}), 90, "12SE"},
        {"offender number 100", With(victim, {{"Offender01SequenceNo", "100"}}), 90, "02CS"},
        {"offender number 2.5 rounds to even", With(victim, {{"Offender01SequenceNo", "2.5"}}), 90, "02SE"},
        {"offender number 9.5 rounds to even", With(victim, {{"Offender01SequenceNo", "9.5"}}), 90, "10SE"},
        {"offender number from leading digits", With(victim, {{"Offender01SequenceNo", "4B"}}), 90, "04SE"},
        {"offender number 0", With(victim, {{"Offender01SequenceNo", "0"}}), 90, "02CS"},
    };
    for (const Case& c : cases) {
        const QString line = Segment4(c.victim);
        // The full length is checked for every case, so a field that was dropped instead of
        // blank-filled fails even when the slice before it is right.
        EXPECT_EQ(line.size(), 129) << c.what;
        // mid counts from 0, hence position - 1: the injuries at position 85 are mid(84, 5).
        EXPECT_EQ(line.mid(c.position - 1, c.expected.size()), c.expected) << c.what;
    }
}

TEST(NibrsPersons, VictimsWithoutANumberTakeTheLowestFreeOne) {
    QList<NibrsRow> victims;
    // 1, 3 and 002 are usable numbers; the empty one, "A" and 0 are not.
    for (const char* number : {"", "1", "A", "3", "0", "002"})
        victims << With(Victim(), {{"SequenceNo", number}});
    const Written w = Write(
        [&](const NibrsWriter& writer, QByteArray& out) { writer.ExportSegment4(out, kReport, kPersonsOffenses, victims); });
    QStringList numbers;
    // Positions 38 to 40 hold the victim number.
    for (const QString& line : w.lines)
        numbers << line.mid(37, 3);
    // The numbers given anywhere in the list are kept first, also those of later victims: 1, 2 and
    // 3 are taken, so the first victim gets 4 and not 2. "A" then gets 5 and 0 gets 6, in list
    // order.
    EXPECT_EQ(numbers, QStringList({"004", "001", "005", "003", "006", "002"}));
}

TEST(NibrsPersons, OffenderArresteeAndGroupBArrestSegmentsWriteEveryPosition) {
    // The same row serves all three segments, and each takes only its own fields from it: segment
    // 5 has no arrest data and no ethnicity or residency.
    EXPECT_EQ(PersonLine(5, kArrestee), "0045"
                                        "5"
                                        "I" +
                                            kHead +
                                            "07"
                                            "1517"
                                            "MW");
    // The date loses its hyphens, the second weapon "15" is blank-filled to three characters, and
    // 31 blanks bring the line to its 110 characters.
    EXPECT_EQ(PersonLine(6, kArrestee), "0110"
                                        "6"
                                        "I" +
                                            kHead +
                                            "07"
                                            "A-20310502-1"
                                            "20310502"
                                            "T"
                                            "M"
                                            "13A"
                                            "12A"
                                            "15 "
                                            "1517"
                                            "MWNR"
                                            "H" +
                                            QString(31, ' '));
    // The arrest number stands at position 26, where the other segments have the end of kHead, so
    // the person's number is still at 38. There is no field for Multiple, which puts the offense
    // code right after the arrest type.
    EXPECT_EQ(PersonLine(7, kArrestee), "0066"
                                        "7"
                                        "A"
                                        "06"
                                        "2031"
                                        "    "
                                        "VA0123456"
                                        "A-20310502-1"
                                        "07"
                                        "20310502"
                                        "T"
                                        "13A"
                                        "12A"
                                        "15 "
                                        "1517"
                                        "MWNR"
                                        "H");
}

TEST(NibrsPersons, OffenderArresteeAndGroupBArrestEdgeCases) {
    struct Case {
        const char* what;
        int level;
        NibrsRow person;
        int position;
        QString expected;
    };
    // Unlike a victim, a person without a number gets "00" and not a free number. The disposition
    // depends on Age1: at 15 or 17 the H is written, at 18 it is blank, also for the range 18 to
    // 25. Cases that look alike are repeated for levels 6 and 7 because the same field lies at
    // another position there: the arrest number is at 40 in segment 6 and at 26 in segment 7.
    const QList<Case> cases = {
        {"no number", 5, With(kArrestee, {{"SequenceNo", ""}}), 38, "00"},
        {"no number", 6, With(kArrestee, {{"SequenceNo", ""}}), 38, "00"},
        {"no number", 7, With(kArrestee, {{"SequenceNo", ""}}), 38, "00"},
        {"age unknown", 5, With(kArrestee, {{"Age1", "00"}, {"Age2", ""}}), 40, "00  "},
        {"age of one digit", 5, With(kArrestee, {{"Age1", "5"}, {"Age2", ""}}), 40, "05  "},
        {"no age", 6, With(kArrestee, {{"Age1", ""}, {"Age2", ""}}), 71, "00  MWNR"},
        {"an adult's disposition", 6, With(kArrestee, {{"Age1", "18"}, {"Age2", ""}}), 71, "18  MWNR "},
        {"an adult's disposition", 7, With(kArrestee, {{"Age1", "18"}, {"Age2", "25"}}), 58, "1825MWNR "},
        {"age 17", 7, With(kArrestee, {{"Age1", "17"}, {"Age2", ""}}), 58, "17  MWNR"},
        {"no sex or race", 5, With(kArrestee, {{"Sex", ""}, {"Race", ""}}), 44, "UU"},
        {"no letters", 7, With(kArrestee, {{"Sex", ""}, {"Race", ""}, {"Ethnicity", ""}, {"Residency", ""}}), 62,
         "UUUUH"},
        {"arrest number of four", 6, With(kArrestee, {{"ArrestNo", "A123"}}), 40, "A123        20310502"},
        {"arrest number of four", 7, With(kArrestee, {{"ArrestNo", "A123"}}), 26, "A123        07"},
        {"no arrest date", 6, With(kArrestee, {{"ArrestDate", ""}}), 52, "        T"},
        {"no arrest date", 7, With(kArrestee, {{"ArrestDate", ""}}), 40, "        T"},
        {"11A and no weapon", 6, With(kArrestee, {{"ArmedWith1", "11A"}, {"ArmedWith2", ""}}), 65, "11A   1517"},
        {"weapon 01", 7, With(kArrestee, {{"ArmedWith1", "01"}}), 52, "01 15 "},
        {"lower-case arrest fields", 6,
         With(kArrestee, {{"ArrestNo", "a-1"},
                          {"ArrestType", "o"},
                          {"Multiple", "n"},
                          {"OffenseCode", "13b"},
                          {"Dispostion", "r"}}),
         40, "A-1         20310502ON13B12A15 1517MWNRR"},
        {"lower-case arrest fields", 7,
         With(kArrestee, {{"ArrestNo", "a-1"}, {"ArrestType", "o"}, {"OffenseCode", "90z"}, {"Dispostion", "r"}}), 26,
         "A-1         0720310502O90Z12A15 1517MWNRR"},
        {"a short offense code is blank-filled", 6, With(kArrestee, {{"OffenseCode", "13"}}), 62, "13 12A"},
        {"a short offense code is blank-filled", 7, With(kArrestee, {{"OffenseCode", "13"}}), 49, "13 12A"},
    };
    // Keyed by level; each length equals the four digits that open that segment's line.
    const QHash<int, int> lengths = {{5, 45}, {6, 110}, {7, 66}};
    for (const Case& c : cases) {
        const QString line = PersonLine(c.level, c.person);
        EXPECT_EQ(line.size(), lengths[c.level]) << c.level << " " << c.what;
        EXPECT_EQ(line.mid(c.position - 1, c.expected.size()), c.expected) << c.level << " " << c.what;
    }
}

TEST(NibrsPersons, ANumberOfThreeCharactersEndsTheSegmentsOfThatPerson) {
    // The number that does not fit is in the middle, so the test can tell stopping from skipping:
    // person 83 has a good number but must not appear.
    const QList<NibrsRow> persons = {With(kArrestee, {{"PersonID", "81"}, {"SequenceNo", "1"}}),
                                     With(kArrestee, {{"PersonID", "82"}, {"SequenceNo", "123"}}),
                                     With(kArrestee, {{"PersonID", "83"}, {"SequenceNo", "3"}})};
    for (int level : {5, 6, 7}) {
        const Written w = Persons(level, persons);
        // ASSERT and not EXPECT, since the next line indexes the first element and an empty list
        // has none.
        ASSERT_EQ(w.lines.size(), 1) << level;
        EXPECT_EQ(w.lines[0].mid(37, 2), "01") << level;
        ASSERT_EQ(w.errors.size(), 1) << level;
        EXPECT_EQ(w.errors[0], QString("UtExR4 - ExportSegment%1 3163 The value \"123\" of SequenceNo does not fit its "
                                       "2 characters (ICR 41, incident number 24-000117, person 82).")
                                   .arg(level));
    }
    // An empty list of persons gives no line at all, not a blank one.
    EXPECT_EQ(Persons(6, {}).lines, QStringList());
    EXPECT_EQ(Persons(7, {}).lines, QStringList());
}

// A missing arrest row is no error: the person is skipped with a note and the loop goes on, so
// person 84 is still written. Person 83 has no name, and the note falls back to the person ID.
TEST(NibrsPersons, AnArresteeWithoutAnArrestRowIsNotedByNameAndLeftOut) {
    const QList<NibrsRow> persons = {
        With(kArrestee, {{"PersonID", "81"}, {"SequenceNo", "1"}}),
        With(PersonOnly(kArrestee),
             {{"PersonID", "82"}, {"SequenceNo", "2"}, {"FirstName", "Lee"}, {"LastName", "Roe"}}),
        With(PersonOnly(kArrestee), {{"PersonID", "83"}, {"SequenceNo", "3"}}),
        With(kArrestee, {{"PersonID", "84"}, {"SequenceNo", "4"}})};
    for (int level : {6, 7}) {
        const Written w = Persons(level, persons);
        // The numbers at positions 38 and 39 show which persons were written.
        QStringList numbers;
        for (const QString& line : w.lines)
            numbers << line.mid(37, 2);
        EXPECT_EQ(numbers, QStringList({"01", "04"})) << level;
        EXPECT_EQ(w.errors, QStringList()) << level;
        EXPECT_EQ(w.notes,
                  QStringList({"The arrestee Lee Roe of ICR 41 (incident number 24-000117) has no arrest record and is "
                               "left out of the NIBRS file.",
                               "The arrestee person 83 of ICR 41 (incident number 24-000117) has no arrest record and "
                               "is left out of the NIBRS file."}))
            << level;
    }
    // Segment 5 needs no arrest row, so the same four persons all get a line.
    const Written offenders = Persons(5, persons);
    EXPECT_EQ(offenders.lines.size(), 4);
    EXPECT_EQ(offenders.errors, QStringList());
}
