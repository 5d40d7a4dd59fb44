#include "nibrslines.h"

namespace {

// A victim whose every field differs from its neighbours, with its link row and the SequenceNos of
// the ten offenders it names.
NibrsRow Victim() {
    NibrsRow victim{{"PersonID", "61"}, {"SequenceNo", "7"}, {"OtherType", "i"}, {"Age1", "25"},
                    {"Age2", "30"},     {"Sex", "f"},        {"Race", "b"},      {"Ethnicity", "h"},
                    {"Residency", "r"}, {"Injury", "0604"}};
    const QStringList codes = {"09a", "13B", "13A", "23A", "23B", "23C", "23D", "23E", "23F", "23G"};
    const QStringList relationships = {"SE", "CS", "PA", "SB", "CH", "GP", "GC", "IL", "SP", "ac"};
    for (int k = 1; k <= 10; ++k) {
        const QString n = QString("%1").arg(k, 2, 10, QChar('0'));
        victim.insert("Offense" + n, codes[k - 1]);
        victim.insert("Offender" + n, QString::number(70 + k));
        victim.insert("Offender" + n + "SequenceNo", QString::number(k));
        victim.insert("Relationship" + n, relationships[k - 1]);
    }
    return victim;
}

// The victim's tblPeople columns alone: no link row.
NibrsRow PersonOnly(const NibrsRow& row) {
    NibrsRow person;
    for (const char* column :
         {"PersonID", "SequenceNo", "OtherType", "Age1", "Age2", "Sex", "Race", "Ethnicity", "Residency", "Type"})
        if (row.contains(column))
            person.insert(column, row.value(column));
    return person;
}

// The report's offenses: the first is not connected to the victim, the second has no
// circumstances, the third and fourth both qualify.
const QList<NibrsRow> kOffenses = {
    Offense("1", "290", {{"Circumstance1", "10"}, {"HasCircumstances", "1"}}),
    Offense("2", "09A", {{"HasCircumstances", "0"}}),
    Offense("3", "13a",
            {{"Circumstance1", "01"}, {"Circumstance2", "02"}, {"AddlCircumstances", "c"}, {"HasCircumstances", "1"}}),
    Offense("4", "13B", {{"Circumstance1", "06"}, {"HasCircumstances", "1"}})};

QString Segment4(const NibrsRow& victim) {
    const Written w = Write(
        [&](const NibrsWriter& writer, QByteArray& out) { writer.ExportSegment4(out, kReport, kOffenses, {victim}); });
    EXPECT_EQ(w.errors, QStringList());
    EXPECT_EQ(w.lines.size(), 1);
    return w.lines.value(0);
}

// An arrestee with its first arrest row; every field differs from its neighbours.
const NibrsRow kArrestee{{"PersonID", "62"},
                         {"Type", "A"},
                         {"SequenceNo", "7"},
                         {"Age1", "19"},
                         {"Age2", "25"},
                         {"Sex", "m"},
                         {"Race", "w"},
                         {"Ethnicity", "n"},
                         {"Residency", "r"},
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
        if (level == 5)
            writer.ExportSegment5(out, kReport, persons);
        else if (level == 6)
            writer.ExportSegment6(out, kReport, persons);
        else
            writer.ExportSegment7(out, kReport, persons);
    });
}

QString PersonLine(int level, const NibrsRow& person) {
    const Written w = Persons(level, {person});
    EXPECT_EQ(w.errors, QStringList());
    EXPECT_EQ(w.lines.size(), 1);
    return w.lines.value(0);
}

} // namespace

TEST(NibrsPersons, VictimSegmentWritesEveryPosition) {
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
                                      "01SE02CS03PA04SB05CH06GP07GC08IL09SP10ac");
}

TEST(NibrsPersons, VictimSegmentEdgeCases) {
    struct Case {
        const char* what;
        NibrsRow victim;
        int position;
        QString expected;
    };
    const NibrsRow victim = Victim();
    const QList<Case> cases = {
        {"no link row", PersonOnly(victim), 41, QString(30, ' ') + "I2530FBHR" + "     " + "NNNNN" + QString(40, ' ')},
        {"injury 07", With(victim, {{"Injury", "07"}}), 85, "U    "},
        {"injuries 03 and 01", With(victim, {{"Injury", "0301"}}), 85, "LB   "},
        {"no injury", With(victim, {{"Injury", ""}}), 85, "NNNNN"},
        {"an injury box outside the table", With(victim, {{"Injury", "0901"}}), 85, "B    "},
        {"victim number 12", With(victim, {{"SequenceNo", "12"}}), 38, "012"},
        {"no victim number", With(victim, {{"SequenceNo", ""}}), 38, "000"},
        {"age code", With(victim, {{"Age1", "NB"}, {"Age2", ""}}), 72, "NB  "},
        {"age of one digit", With(victim, {{"Age1", "5"}, {"Age2", ""}}), 72, "05  "},
        {"no age", With(victim, {{"Age1", ""}, {"Age2", ""}}), 72, "    "},
        {"no type, sex, race, ethnicity or residency",
         With(victim, {{"OtherType", ""}, {"Sex", ""}, {"Race", ""}, {"Ethnicity", ""}, {"Residency", ""}}), 71,
         " 2530UUUU"},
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
         41, "13B   90Z" + QString(21, ' ') + "I2530FBHR06   "},
        {"a short code is blank-filled", With(victim, {{"Offense01", "13"}, {"Relationship01", "S"}}), 41, "13 13B"},
        {"a short relationship is blank-filled", With(victim, {{"Relationship01", "S"}}), 90, "01S 02CS"},
        {"only an offense without circumstances", With(PersonOnly(victim), {{"Offense01", "09A"}, {"Injury", "07"}}),
         80, "     U    "},
        {"no offender in slot 2",
         With(victim, {{"Offender02", ""}, {"Offender02SequenceNo", ""}, {"Relationship02", "AQ"}}), 94, "  AQ03"},
        {"a deleted offender", With(victim, {{"Offender01SequenceNo", ""}}), 90, "  SE02"},
        {"offender number 03", With(victim, {{"Offender01SequenceNo", "03"}}), 90, "03SE"},
        {"offender number 12", With(victim, {{"Offender01SequenceNo", "12"}}), 90, "  SE"},
        {"offender number 2.5 rounds to even", With(victim, {{"Offender01SequenceNo", "2.5"}}), 90, "02SE"},
        {"offender number 9.5 rounds to even", With(victim, {{"Offender01SequenceNo", "9.5"}}), 90, "10SE"},
        {"offender number from leading digits", With(victim, {{"Offender01SequenceNo", "4B"}}), 90, "04SE"},
        {"offender number 0", With(victim, {{"Offender01SequenceNo", "0"}}), 90, "  SE"},
    };
    for (const Case& c : cases) {
        const QString line = Segment4(c.victim);
        EXPECT_EQ(line.size(), 129) << c.what;
        EXPECT_EQ(line.mid(c.position - 1, c.expected.size()), c.expected) << c.what;
    }
}

TEST(NibrsPersons, OffenderArresteeAndGroupBArrestSegmentsWriteEveryPosition) {
    EXPECT_EQ(PersonLine(5, kArrestee), "0045"
                                        "5"
                                        "I" +
                                            kHead +
                                            "07"
                                            "1925"
                                            "MW");
    EXPECT_EQ(PersonLine(6, kArrestee), "0110"
                                        "6"
                                        "I" +
                                            kHead +
                                            "07"
                                            "A-20310502-1"
                                            "20310502"
                                            "t"
                                            "M"
                                            "13A"
                                            "12A"
                                            "15 "
                                            "1925"
                                            "MWNR"
                                            "H" +
                                            QString(31, ' '));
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
                                        "t"
                                        "13A"
                                        "12A"
                                        "15 "
                                        "1925"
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
    const QList<Case> cases = {
        {"no number", 5, With(kArrestee, {{"SequenceNo", ""}}), 38, "00"},
        {"no number", 6, With(kArrestee, {{"SequenceNo", ""}}), 38, "00"},
        {"no number", 7, With(kArrestee, {{"SequenceNo", ""}}), 38, "00"},
        {"age unknown", 5, With(kArrestee, {{"Age1", "00"}, {"Age2", ""}}), 40, "00  "},
        {"age of one digit", 5, With(kArrestee, {{"Age1", "5"}, {"Age2", ""}}), 40, "05  "},
        {"no age", 6, With(kArrestee, {{"Age1", ""}, {"Age2", ""}}), 71, "    MWNR"},
        {"age 17", 7, With(kArrestee, {{"Age1", "17"}, {"Age2", ""}}), 58, "17  MWNR"},
        {"no sex or race", 5, With(kArrestee, {{"Sex", ""}, {"Race", ""}}), 44, "UU"},
        {"no letters", 7, With(kArrestee, {{"Sex", ""}, {"Race", ""}, {"Ethnicity", ""}, {"Residency", ""}}), 62,
         "UUUUH"},
        {"no arrest row", 6, PersonOnly(kArrestee), 38, "07" + QString(31, ' ') + "1925MWNR " + QString(31, ' ')},
        {"no arrest row", 7, PersonOnly(kArrestee), 26, QString(12, ' ') + "07" + QString(18, ' ') + "1925MWNR "},
        {"arrest number of four", 6, With(kArrestee, {{"ArrestNo", "A123"}}), 40, "A123        20310502"},
        {"arrest number of four", 7, With(kArrestee, {{"ArrestNo", "A123"}}), 26, "A123        07"},
        {"no arrest date", 6, With(kArrestee, {{"ArrestDate", ""}}), 52, "        t"},
        {"no arrest date", 7, With(kArrestee, {{"ArrestDate", ""}}), 40, "        t"},
        {"11A and no weapon", 6, With(kArrestee, {{"ArmedWith1", "11A"}, {"ArmedWith2", ""}}), 65, "11A   1925"},
        {"weapon 01", 7, With(kArrestee, {{"ArmedWith1", "01"}}), 52, "01 15 "},
        {"lower-case arrest type kept", 6, With(kArrestee, {{"ArrestType", "o"}}), 60, "oM"},
        {"lower-case arrest type kept", 7, With(kArrestee, {{"ArrestType", "o"}}), 48, "o13A"},
        {"a short offense code is blank-filled", 6, With(kArrestee, {{"OffenseCode", "13"}}), 62, "13 12A"},
        {"a short offense code is blank-filled", 7, With(kArrestee, {{"OffenseCode", "13"}}), 49, "13 12A"},
    };
    const QHash<int, int> lengths = {{5, 45}, {6, 110}, {7, 66}};
    for (const Case& c : cases) {
        const QString line = PersonLine(c.level, c.person);
        EXPECT_EQ(line.size(), lengths[c.level]) << c.level << " " << c.what;
        EXPECT_EQ(line.mid(c.position - 1, c.expected.size()), c.expected) << c.level << " " << c.what;
    }
}

TEST(NibrsPersons, ANumberOfThreeCharactersEndsTheSegmentsOfThatPerson) {
    const QList<NibrsRow> persons = {With(kArrestee, {{"PersonID", "81"}, {"SequenceNo", "1"}}),
                                     With(kArrestee, {{"PersonID", "82"}, {"SequenceNo", "123"}}),
                                     With(kArrestee, {{"PersonID", "83"}, {"SequenceNo", "3"}})};
    for (int level : {5, 6, 7}) {
        const Written w = Persons(level, persons);
        ASSERT_EQ(w.lines.size(), 1) << level;
        EXPECT_EQ(w.lines[0].mid(37, 2), "01") << level;
        ASSERT_EQ(w.errors.size(), 1) << level;
        EXPECT_EQ(w.errors[0], QString("UtExR4 - ExportSegment%1 3163 The value \"123\" of SequenceNo does not fit its "
                                       "2 characters (ICR 41, incident number 24-000117, person 82).")
                                   .arg(level));
    }
    EXPECT_EQ(Persons(5, {}).lines, QStringList());
}
