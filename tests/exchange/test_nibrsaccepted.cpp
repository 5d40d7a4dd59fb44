// The NIBRS file as the FBI's edits accept it: the fields that stored data could fill with values
// the edits refuse, the reports that no file could give as the edits want them, and a whole file
// exported through the dialog against the FBI's edit rules.
#include "exchange/nibrscheck.h"
#include "nibrsedits.h"
#include "nibrslines.h"
#include "support/filebytes.h"
#include "support/filequery.h"
#include "support/runningprogram.h"

#include "core/data/clock.h"
#include "core/data/state.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QRegularExpression>
#include <QTableView>
#include <cmath>

namespace {

using Writers = std::function<void(const NibrsWriter&, QByteArray&)>;

// One property entry of segment 3 takes 19 characters: a description of two, a value of nine and
// eight more. A line holds ten entries, and the unused ones are blank.
const QString kBlankEntry(19, ' ');

// The fields in more are added to the four fixed ones, as the drug cases do. The offense id is the
// same for each item, so all of them belong to the one offense that Property passes along.
NibrsRow Item(const QString& loss, const QString& code, const QString& value, const NibrsRow& more = {}) {
    return With({{"OffenseID", "901"}, {"LossType", loss}, {"PropertyCode", code}, {"Value", value}}, more);
}

// This and the next two helpers put off the writing. They capture their rows by value because the
// table of cases is built first and the functions run later, when the lists passed in are gone.
Writers Offenses(const QList<NibrsRow>& offenses) {
    return [=](const NibrsWriter& w, QByteArray& out) { w.ExportSegment2(out, kReport, offenses); };
}
Writers Property(const QString& offenseCode, const QList<NibrsRow>& property) {
    return [=](const NibrsWriter& w, QByteArray& out) {
        w.ExportSegment3(out, kReport, {Offense("1", offenseCode)}, property);
    };
}
// Offers an assault (13B) and a burglary (220) together, so a case picks the kind of victim by the
// victim's Offense01 alone.
Writers Victims(const QList<NibrsRow>& victims) {
    return [=](const NibrsWriter& w, QByteArray& out) {
        w.ExportSegment4(out, kReport, {Offense("1", "13B"), Offense("2", "220")}, victims);
    };
}

// A complete assault victim. A case passes only the fields that it is about, and these replace the
// values here.
NibrsRow Individual(const NibrsRow& changes) {
    return With({{"PersonID", "61"},
                 {"SequenceNo", "1"},
                 {"OtherType", "I"},
                 {"Age1", "25"},
                 {"Sex", "F"},
                 {"Race", "W"},
                 {"Ethnicity", "N"},
                 {"Residency", "R"},
                 {"Offense01", "13B"},
                 {"Injury", "04"}},
                changes);
}

} // namespace

// Each case writes one or more segments from stored rows and compares the complete text, so a
// field that slips by one column fails too. No case may give an error, and the notes are counted.
TEST(NibrsAccepted, StoredDataGivesTheValuesThatTheEditsAccept) {
    struct Case {
        const char* what;
        Writers write;
        QString line;
        int notes = 0;
    };
    const QString offenseHead = "00632I" + kHead;
    // The 307 characters are 37 of head, one of loss type, ten entries of 19, then 4, 45 and 30
    // for the vehicle counts, drugs and the end: 37 + 1 + 190 + 79.
    const QString propertyHead = "03073I" + kHead;
    const QString victimHead = "01294I" + kHead;
    // A victim has room for ten pairs of offender number and relationship with four characters
    // each, such as 02SE.
    const QString noPairs(40, ' ');
    // In the first case 4506.4 becomes 4506, 99.99 becomes 100 and 0.5 becomes 1, while -5 keeps
    // its description and leaves the value blank. Those four entries are followed by six blank
    // ones to make ten.
    const QList<Case> cases = {
        {"1 values in whole dollars, half a dollar up; a negative one is none",
         Property("23H",
                  {Item("7", "77", "4506.4"), Item("7", "77", "99.99"), Item("7", "77", "0.5"), Item("7", "77", "-5")}),
         propertyHead + "7" + "77000004506        " + "77000000100        " + "77000000001        " + "77" +
             QString(17, ' ') + kBlankEntry.repeated(6) + "    " + QString(45, ' ') + QString(30, ' ')},
        {"2 no bias stored is none, 88", Offenses({Offense("1", "09C", {{"AC", "C"}})}),
         offenseHead + "09C" + "C" + "N  " + QString(17, ' ') + "88"},
        {"3 the codes used left-justified",
         Offenses({Offense(
             "1", "13A",
             {{"AC", "C"}, {"Alcohol", "1"}, {"Computers", "0"}, {"Drugs", "-1"}, {"Weapon1", "40"}, {"Bias", "11"}})}),
         offenseHead + "13A" + "C" + "AD " + "  " + "  " + " " + "   " + "40 " + QString(6, ' ') + "11"},
        {"4 no suspect: the unknown offender",
         [](const NibrsWriter& w, QByteArray& out) { w.ExportSegment5(out, kReport, {}); },
         "00455I" + kHead + "00" + QString(6, ' ')},
        {"6 no injury is N alone", Victims({Individual({{"Injury", ""}})}),
         victimHead + "001" + "13B" + QString(27, ' ') + "I" + "25  " + "FWNR" + "     " + "N    " + noPairs},
        {"7 a business has no age, sex, race, ethnicity, residency or injury",
         Victims({Individual({{"SequenceNo", "2"}, {"OtherType", "B"}, {"Offense01", "220"}, {"Injury", "07"}})}),
         victimHead + "002" + "220" + QString(27, ' ') + "B" + QString(8, ' ') + "     " + "     " + noPairs},
        {"8 loss type unknown: no description", Property("220", {Item("8", "77", "300")}),
         propertyHead + "8" + kBlankEntry.repeated(10) + "    " + QString(45, ' ') + QString(30, ' ')},
        {"8 loss type none of a 35A: the drug type alone",
         Property("35A",
                  {Item("1", "10", "25", {{"Drug1", "H"}, {"DrugQty1", "3"}, {"DrugUnits1", "GM"}, {"Drug2", "E"}})}),
         propertyHead + "1" + kBlankEntry.repeated(10) + "    " + "H" + QString(14, ' ') + "E" + QString(14, ' ') +
             QString(15, ' ') + QString(30, ' ')},
        {"9 no number and no age", Victims({Individual({{"SequenceNo", ""}, {"Age1", ""}})}),
         victimHead + "001" + "13B" + QString(27, ' ') + "I" + "00  " + "FWNR" + "     " + "M    " + noPairs},
        {"10 arrest fields upper-cased; an arrestee without an arrest row left out",
         [](const NibrsWriter& w, QByteArray& out) {
             // The first arrestee has an arrest row with lower-case codes, which come out in
             // capitals. The second has none and gives no line, but leaves the one note that the
             // case counts.
             w.ExportSegment6(out, kReport,
                              {{{"PersonID", "64"},
                                {"SequenceNo", "1"},
                                {"Age1", "30"},
                                {"Sex", "m"},
                                {"Race", "w"},
                                {"Ethnicity", "n"},
                                {"Residency", "r"},
                                {"ArrestRow", "5"},
                                {"ArrestNo", "a-7"},
                                {"ArrestDate", "2031-05-02"},
                                {"ArrestType", "o"},
                                {"Multiple", "n"},
                                {"OffenseCode", "13a"},
                                {"ArmedWith1", "01"}},
                               {{"PersonID", "65"}, {"SequenceNo", "2"}, {"FirstName", "Ann"}, {"LastName", "Doe"}}});
         },
         "01106I" + kHead + "01" + "A-7         " + "20310502" + "O" + "N" + "13A" + "01 " + "   " + "30  " + "MWNR" +
             " " + QString(31, ' '),
         1},
        {"11 a relationship to no offender is left out",
         Victims({Individual({{"Offender01", ""},
                              {"Relationship01", "AQ"},
                              {"Offender02", "72"},
                              {"Offender02SequenceNo", "2"},
                              {"Relationship02", "SE"}})}),
         victimHead + "001" + "13B" + QString(27, ' ') + "I" + "25  " + "FWNR" + "     " + "M    " + "02SE" +
             QString(36, ' ')},
        {"12 premises entered not a number from 1 to 99",
         Offenses({Offense("1", "220", {{"AC", "C"}, {"Location", "17"}, {"Entered", "A"}, {"Force", "1"}})}),
         offenseHead + "220" + "C" + "N  " + "14" + "  " + "F" + "   " + QString(9, ' ') + "88"},
        // The cases of the second round, each as it was written before -> as it is now.
        {"419 injuries of a burglary victim: M -> blank",
         Victims({Individual({{"Offense01", "220"}, {"Injury", "04"}})}),
         victimHead + "001" + "220" + QString(27, ' ') + "I" + "25  " + "FWNR" + "     " + "     " + noPairs},
        {"419 circumstances of a simple assault victim: 06 -> blank",
         [](const NibrsWriter& w, QByteArray& out) {
             // Victims is not used here because the circumstance is stored on the offense, which
             // that helper fixes.
             w.ExportSegment4(out, kReport, {Offense("1", "13B", {{"Circumstance1", "06"}, {"HasCircumstances", "1"}})},
                              {Individual({{"Injury", ""}})});
         },
         victimHead + "001" + "13B" + QString(27, ' ') + "I" + "25  " + "FWNR" + "     " + "N    " + noPairs},
        {"483 offenders of a business victim: 01AQ -> blank",
         Victims({Individual({{"OtherType", "B"},
                              {"Offense01", "220"},
                              {"Offender01", "72"},
                              {"Offender01SequenceNo", "1"},
                              {"Relationship01", "AQ"}})}),
         victimHead + "001" + "220" + QString(27, ' ') + "B" + QString(8, ' ') + "     " + "     " + noPairs},
        {"459 offenders of an individual victim of a burglary: 01ST -> blank",
         Victims({Individual({{"Offense01", "220"},
                              {"Injury", ""},
                              {"Offender01", "72"},
                              {"Offender01SequenceNo", "1"},
                              {"Relationship01", "ST"}})}),
         victimHead + "001" + "220" + QString(27, ' ') + "I" + "25  " + "FWNR" + "     " + "     " + noPairs},
        {"502 a relationship to offender 12: dropped -> 12SE",
         Victims({Individual({{"Offender01", "72"}, {"Offender01SequenceNo", "12"}, {"Relationship01", "se"}})}),
         victimHead + "001" + "13B" + QString(27, ' ') + "I" + "25  " + "FWNR" + "     " + "M    " + "12SE" +
             QString(36, ' ')},
        {"501/504 an offender without an age: blank -> 00",
         [](const NibrsWriter& w, QByteArray& out) {
             // The row has no Age1 at all. The age field is four wide, so the unknown age is 00
             // and two blanks.
             w.ExportSegment5(out, kReport, {{{"PersonID", "62"}, {"SequenceNo", "1"}, {"Sex", "M"}, {"Race", "W"}}});
         },
         "00455I" + kHead + "01" + "00  " + "MW"},
        {"601 an arrestee without an age: blank -> 00 (whose disposition stays); 653 an adult's disposition: R -> "
         "blank",
         [](const NibrsWriter& w, QByteArray& out) {
             // Segment 7 is a Group B arrest: A stands in place of I, and the arrest number takes
             // the place of the incident number. Race, ethnicity and residency are not stored and
             // come out as U. With no age the arrestee is not known to be an adult, so R stays.
             w.ExportSegment7(out, kReport,
                              {{{"PersonID", "64"},
                                {"SequenceNo", "1"},
                                {"Sex", "M"},
                                {"ArrestRow", "5"},
                                {"ArrestNo", "A-7"},
                                {"ArrestDate", "2031-05-02"},
                                {"ArrestType", "O"},
                                {"OffenseCode", "90Z"},
                                {"ArmedWith1", "01"},
                                {"Dispostion", "R"}}});
             // A second call adds a second line for a person of exactly 18, who already counts as
             // an adult. The last column is blank, but it is still there, so the line keeps its 66
             // characters.
             w.ExportSegment7(out, kReport,
                              {{{"PersonID", "65"},
                                {"SequenceNo", "2"},
                                {"Age1", "18"},
                                {"Sex", "M"},
                                {"ArrestRow", "6"},
                                {"ArrestNo", "A-8"},
                                {"ArrestDate", "2031-05-02"},
                                {"ArrestType", "O"},
                                {"OffenseCode", "90Z"},
                                {"ArmedWith1", "01"},
                                {"Dispostion", "R"}}});
         },
         "00667A062031    VA0123456A-7         0120310502O90Z01    00  MUUUR\n"
         "00667A062031    VA0123456A-8         0220310502O90Z01    18  MUUU "},
        {"117/217 the incident number in lower case: 24q-001 -> 24Q-001",
         [](const NibrsWriter& w, QByteArray& out) {
             // Only the number is changed from the common report. It is padded with blanks to
             // twelve characters after the change to capitals.
             w.ExportSegment2(out, With(kReport, {{"IncidNo", "24q-001"}}), {Offense("1", "13B", {{"AC", "C"}})});
         },
         "00632I062031    VA012345624Q-001     13BCN  " + QString(17, ' ') + "88"},
        {"351 a value under half a dollar: 000000000 -> 000000001 where the description needs one; cards, "
         "documents and identities are valued at nothing, pending inventory at $1",
         Property("23H",
                  {Item("7", "26", "0.3"), Item("7", "77", "0.2"), Item("7", "09", "25"), Item("7", "88", "300")}),
         propertyHead + "7" + "26000000001        " + "77000000000        " + "09000000000        " +
             "88000000001        " + kBlankEntry.repeated(6) + "    " + QString(45, ' ') + QString(30, ' ')},
        {"153 a clearance date of an incident not cleared exceptionally: 20310520 -> blank",
         [](const NibrsWriter& w, QByteArray& out) {
             // The stored clearance date stays in the row and only the clearance code is changed.
             // The line then has N after the hour 23, and eight blanks where the date would be.
             w.ExportSegment1(out, With(kReport, {{"Cleared", "6"}}), {Offense("1", "13B")});
         },
         "00871I" + kHead + "20310504 23N        13B" + QString(27, ' ')},
        {"252 premises entered at a location not a hotel or storage facility: 03 -> blank",
         Offenses({Offense("1", "220", {{"AC", "C"}, {"Location", "5"}, {"Entered", "3"}, {"Force", "0"}})}),
         offenseHead + "220" + "C" + "N  " + "20" + "  " + "N" + "   " + QString(9, ' ') + "88"},
        {"357 vehicles counted without a motor vehicle theft: 01 -> blank", Property("220", {Item("7", "03", "5000")}),
         propertyHead + "7" + "03000005000        " + kBlankEntry.repeated(9) + "    " + QString(45, ' ') +
             QString(30, ' ')},
    };
    for (const Case& c : cases) {
        const Written w = Write(c.write);
        // The texts are compared as standard strings, which GoogleTest prints readably. Joining
        // them shows a surplus or a lacking line as well.
        EXPECT_EQ(w.lines.join("\n").toStdString(), c.line.toStdString()) << c.what;
        EXPECT_EQ(w.errors, QStringList()) << c.what;
        // Cases that give no number expect no notes, because the member starts at 0.
        EXPECT_EQ(w.notes.size(), c.notes) << c.what;
    }
}

namespace {

// Runs the whole program on a database of 34 reports and exports through the user interface. Rows
// are added with the helpers below in beforeStart, then a test marks reports in the list and goes
// through the NIBRS dialogs.
class NibrsExportedFile : public RunningProgram {
protected:
    void SetUp() override {
        RunningProgram::SetUp();
        // The fixed day decides what the dialog offers: the years end at 2031, and December 2030
        // is a month already past.
        Clock::setNow(QDateTime(QDate(2031, 6, 15), QTime(9, 0)));
    }

    // Adds a row to a table, its columns by name, over a connection of its own as another
    // workstation would.
    static void insert(const QString& table, const QVariantMap& row) {
        // The keys and the values of a QVariantMap come in the same key order, so each column
        // meets its own value. A person without further fields gives the columns IncidID,
        // PersonID, Type and three question marks.
        const QStringList columns = row.keys();
        QueryFile(gDbPath,
                  "INSERT INTO " + table + " (" + columns.join(", ") + ") VALUES (" +
                      QStringList(columns.size(), "?").join(", ") + ")",
                  row.values());
    }
    // A report of November 2030 and its first offense, numbered like the report (offense 10 * id + 1).
    static void report(int id, const QString& incidNo, const QVariantMap& changes = {}) {
        // The time is stored with the date 1899-12-30, the zero day of OLE dates, so only its hour
        // of 22 counts.
        QVariantMap row{{"IncidID", id},   {"ORI", "VA0123400"},        {"IncidNo", incidNo},
                        {"ReportType", 1}, {"StartDate", "2030-11-05"}, {"StartTime", "1899-12-30 22:15:00"}};
        // Equal keys are overwritten by the changes. A null value therefore removes a default, as
        // report 15 does with its start date.
        row.insert(changes);
        insert("tblICR", row);
    }
    // The offense id is ten times the report id plus the number, so offense 2 of report 7 is 72.
    // The number must stay from 1 to 9, or ids of neighbouring reports would meet: 9 with 11 and
    // 10 with 1 both give 101.
    static void offense(int id, int no, const QString& code, const QVariantMap& more) {
        QVariantMap row{{"IncidID", id},   {"OffenseID", id * 10 + no},
                        {"OffenseNo", no}, {"OffenseCode", code},
                        {"AC", "C"},       {"Location", 12}};
        row.insert(more);
        insert("tblOffense", row);
    }
    // Person ids are chosen by the caller and must differ across all the reports, since the link
    // and arrest rows name a person by this id alone.
    static void person(int id, int personId, const QString& type, const QVariantMap& more) {
        QVariantMap row{{"IncidID", id}, {"PersonID", personId}, {"Type", type}};
        row.insert(more);
        insert("tblPeople", row);
    }
    // One row holds all that ties a person to the incident: injuries, offenses, and offenders with
    // their relationships. The offenders are given by person id, not by their number in the
    // report.
    static void links(int personId, const QVariantMap& more) {
        QVariantMap row{{"PersonID", personId}};
        row.insert(more);
        insert("tblPeopleOffense", row);
    }
    static void arrest(int personId, const QVariantMap& more) {
        QVariantMap row{{"PersonID", personId}};
        row.insert(more);
        insert("tblPeopleArrest", row);
    }
    // Takes the full offense id, such as 21 for the first offense of report 2. A null value stores
    // an item without an amount.
    static void property(int offenseId, const QString& code, int loss, const QVariant& value,
                         const QVariantMap& more = {}) {
        QVariantMap row{
            {"OffenseID", offenseId}, {"PropertyCode", code}, {"LossType", loss}, {"Qty", 1}, {"Value", value}};
        row.insert(more);
        insert("tblProperty", row);
    }
    // Amounts are stored as whole ten-thousandths of a dollar, so 4506.4 becomes 45064000.
    // Rounding is needed because a product such as 99.99 * 10000 need not be exact in binary, and
    // cutting it off could lose a unit.
    static QVariant Dollars(double amount) { return qint64(std::llround(amount * 10000)); }
    // The common personal fields of a white, non-Hispanic resident. The age is the caller's and
    // may be under 18: reports 3 and 10 use this for arrestees of 16 and 15.
    static QVariantMap Adult(const QString& first, const QString& last, const QString& age, const QString& sex) {
        return {{"FirstName", first}, {"LastName", last}, {"Age1", age},     {"Sex", sex},
                {"Race", "W"},        {"Ethnicity", "N"}, {"Residency", "R"}};
    }
    // Works on a copy, and the changes win over equal keys. Inside this class it hides the free
    // function of the same name that the cases above use for NibrsRow.
    static QVariantMap With(QVariantMap row, const QVariantMap& changes) {
        row.insert(changes);
        return row;
    }
    // The reports, written before the program starts.
    void beforeStart() override {
        // Reports 1 to 8 are Group A incidents and 9 and 10 Group B arrests, each written; their data
        // holds what the edits refuse when written as stored. Locations: 12 is a highway (13), 5 a
        // hotel (14), 17 a rental storage facility (19).
        report(1, "31-0001");
        // Most codes here are stored values and not those of the file: the default location 12 is
        // written as 13, for example.
        offense(1, 1, "13A", {{"Alcohol", 1}, {"Activity1", 9}, {"Weapon1", "11A"}, {"Circumstance1", "01"}});
        person(1, 101, "V", With(Adult("Eve", "Ames", "25", "F"), {{"SequenceNo", "1"}, {"OtherType", "I"}}));
        person(1, 102, "O", {{"SequenceNo", "1"}, {"Sex", "M"}, {"Race", "W"}}); // no age: 00
        // The arrestee has the number 12 and is also the victim's second offender, so the
        // relationship has to be written with a number of two digits.
        person(1, 103, "A", With(Adult("Al", "Bunn", "19", "M"), {{"SequenceNo", "12"}}));
        // The offender columns hold the person ids 102 and 103. The numbers 1 and 12 come from the
        // rows of those people.
        links(101, {{"Injury", "0301"},
                    {"Offense01", "13A"},
                    {"Offender01", 102},
                    {"Relationship01", "AQ"},
                    {"Offender02", 103},
                    {"Relationship02", "AQ"}});
        // The arrest number, type, multiple and offense codes are in lower case and have to be in
        // capitals in the file.
        arrest(103, {{"ArrestNo", "31-a-0001"},
                     {"ArrestDate", "2030-11-06"},
                     {"Type", "o"},
                     {"Multiple", "n"},
                     {"OffenseCode", "13a"},
                     {"ArmedWith1", "11A"}});

        report(2, "31-b002"); // the incident number in capitals in the file
        // Two premises are entered at location 5, a hotel, where the edits take such a number.
        // Report 11 has the same kind of offense with no usable number.
        offense(2, 1, "220", {{"Location", 5}, {"Entered", "2"}, {"Force", 1}});
        property(21, "17", 7, Dollars(4506.4));
        // A second loss type for the same description: the item stolen above is recovered here
        // with a date and a quantity.
        property(21, "17", 5, Dollars(99.99), {{"Recovered", "2030-11-07"}, {"QtyRecovered", 1}});
        property(21, "26", 7, Dollars(0.3)); // needs a value: $1
        property(21, "09", 7, Dollars(25));  // cards are valued at nothing
        person(2, 201, "V", {{"SequenceNo", "1"}, {"OtherType", "B"}, {"LastName", "Px Store"}});
        person(2, 202, "V", With(Adult("Bo", "Cole", "40", "M"), {{"SequenceNo", "2"}, {"OtherType", "I"}}));
        person(2, 203, "O", With(Adult("Cy", "Dunn", "25", "M"), {{"SequenceNo", "1"}}));
        // A business has no injuries or offenders; nor has the individual victim of a burglary.
        links(201, {{"Injury", "07"}, {"Offense01", "220"}, {"Offender01", 203}, {"Relationship01", "AQ"}});
        // The individual is linked to the burglary with an injury and a relationship to the
        // suspect, neither of which may reach the file.
        links(202, {{"Injury", "04"}, {"Offense01", "220"}, {"Offender01", 203}, {"Relationship01", "ST"}});

        report(3, "31-0003");
        // The drug offense has the criminal activity that it needs. Report 28 is the same kind of
        // offense without one.
        offense(3, 1, "35A", {{"Drugs", 1}, {"Location", 23}, {"Activity1", 12}});
        // Two drug rows with different loss types, neither with a value. This one has a quantity
        // and a unit, the next names the drug alone.
        property(31, "10", 6, QVariant(), {{"Drug1", "A"}, {"DrugQty1", 2.5}, {"DrugUnits1", "GM"}});
        property(31, "10", 1, QVariant(), {{"Drug1", "H"}});
        person(3, 301, "V", {{"SequenceNo", "1"}, {"OtherType", "S"}});
        // Aged 16, so the disposition r in the arrest below is that of a minor. It is in lower
        // case, like the sex and the race.
        person(3, 302, "A", With(Adult("Di", "Eck", "16", "m"), {{"SequenceNo", "1"}, {"Race", "w"}}));
        links(301, {{"Offense01", "35A"}});
        arrest(302, {{"ArrestNo", "31-A-0003"},
                     {"ArrestDate", "2030-11-05"},
                     {"Type", "T"},
                     {"Multiple", "N"},
                     {"OffenseCode", "35A"},
                     {"ArmedWith1", "01"},
                     {"Dispostion", "r"}});

        report(4, "31-0004");
        offense(4, 1, "23C", {{"Location", 1}});
        property(41, "19", 7, Dollars(0.49)); // under half a dollar: $1
        person(4, 401, "V", {{"SequenceNo", "1"}, {"OtherType", "B"}});
        // The suspect is known to exist but has no sex or race stored, and the age is already the
        // unknown 00.
        person(4, 402, "O", {{"SequenceNo", "1"}, {"Age1", "00"}});
        links(401, {{"Offense01", "23C"}});

        // An exceptional clearance with its date needs a suspect, here person 502. Report 17 is
        // cleared in this way without one and is left out.
        report(5, "31-0005", {{"Cleared", 2}, {"ClearedDate", "2030-11-20"}});
        offense(5, 1, "09C", {{"Weapon1", "12"}, {"Circumstance1", "20"}, {"AddlCircumstances", "A"}});
        person(5, 501, "V", With(Adult("Ed", "Fox", "35", "M"), {{"SequenceNo", "1"}, {"OtherType", "I"}}));
        person(5, 502, "O", With(Adult("Fay", "Gil", "28", "F"), {{"SequenceNo", "1"}}));
        links(501, {{"Injury", "04"}, {"Offense01", "09C"}, {"Offender01", 502}, {"Relationship01", "ST"}});

        report(6, "31-0006", {{"Cleared", 6}, {"ClearedDate", "2030-11-09"}}); // not cleared exceptionally
        offense(6, 1, "13B", {{"Alcohol", 1}, {"Drugs", 1}, {"Weapon1", "40"}});
        // The victim has neither a number nor an age, so the number 001 and the age 00 have to be
        // supplied.
        person(6, 601, "V", {{"OtherType", "I"}, {"FirstName", "Flo"}, {"Sex", "F"}, {"Race", "W"}});
        person(6, 602, "O", With(Adult("Gus", "Hale", "33", "M"), {{"SequenceNo", "1"}}));
        // The first relationship names no offender and is dropped. The second, to person 602, must
        // still be written.
        links(601, {{"Offense01", "13B"}, {"Relationship01", "AQ"}, {"Offender02", 602}, {"Relationship02", "SE"}});

        report(7, "31-0007");
        offense(7, 1, "120", {{"Location", 2}, {"Weapon1", "12A"}});
        offense(7, 2, "13A", {{"Location", 2}, {"Weapon1", "12A"}, {"Circumstance1", "02"}});
        property(71, "20", 7, Dollars(150.5));
        person(7, 701, "V", With(Adult("Ida", "Ives", "31", "M"), {{"SequenceNo", "1"}, {"OtherType", "L"}}));
        person(7, 702, "V", With(Adult("Jo", "Jay", "67", "F"), {{"SequenceNo", "2"}, {"OtherType", "I"}}));
        // This arrestee gets no arrest row on purpose. He is left out with a note, but the report
        // itself is still written, and both victims still name him as their offender.
        person(7, 703, "A", With(Adult("Sam", "Hill", "24", "M"), {{"SequenceNo", "1"}}));
        links(701, {{"Injury", "04"}, {"Offense01", "13A"}, {"Offender01", 703}, {"Relationship01", "ST"}});
        links(702, {{"Offense01", "120"}, {"Offender01", 703}, {"Relationship01", "ST"}});

        // No suspect and no arrestee is stored, so the file needs the segment for the unknown
        // offender.
        report(8, "31-0008");
        offense(8, 1, "290", {{"Location", 4}, {"Bias", 32}});
        property(81, "31", 4, Dollars(2500));
        person(8, 801, "V", {{"SequenceNo", "1"}, {"OtherType", "G"}});
        links(801, {{"Offense01", "290"}});

        // A report with only a Group B offense gives no incident segments. It gives one arrest
        // line under the arrest number 31-A-0009.
        report(9, "31-0009");
        offense(9, 1, "90D", {});
        person(9, 901, "A", With(Adult("Kim", "Kerr", "45", "M"), {{"SequenceNo", "1"}}));
        arrest(901, {{"ArrestNo", "31-A-0009"},
                     {"ArrestDate", "2030-11-05"},
                     {"Type", "t"},
                     {"OffenseCode", "90d"},
                     {"ArmedWith1", "01"}});

        // Two arrestees of one report give two lines under two arrest numbers. The first is 15 and
        // has a disposition, the second is an adult.
        report(10, "31-0010");
        offense(10, 1, "90Z", {});
        person(10, 1001, "A", With(Adult("Lou", "Lund", "15", "F"), {{"SequenceNo", "1"}}));
        person(10, 1002, "A", With(Adult("Max", "Marr", "22", "M"), {{"SequenceNo", "2"}}));
        arrest(1001, {{"ArrestNo", "31-A-0010"},
                      {"ArrestDate", "2030-11-05"},
                      {"Type", "S"},
                      {"OffenseCode", "90Z"},
                      {"ArmedWith1", "01"},
                      {"Dispostion", "H"}});
        arrest(1002, {{"ArrestNo", "31-A-0011"},
                      {"ArrestDate", "2030-11-06"},
                      {"Type", "O"},
                      {"OffenseCode", "90Z"},
                      {"ArmedWith1", "17"},
                      {"Dispostion", "R"}}); // an adult's disposition is left out

        // Reports 11 to 22: each whole but for one thing that no file can give as the edits want it.
        const auto business = [](int id, const QString& code) {
            // The person gets the number of the report's first offense, 111 for report 11. The two
            // ids live in different tables, but the person must be free: 301 for report 30 would
            // already be taken by report 3.
            person(id, id * 10 + 1, "V", {{"SequenceNo", "1"}, {"OtherType", "B"}});
            links(id * 10 + 1, {{"Offense01", code}});
        };
        report(11, "31-0011");
        // Location 17 is a rental storage facility, where a number of premises is required, and
        // the letter A gives none.
        offense(11, 1, "220", {{"Location", 17}, {"Entered", "A"}, {"Force", 0}});
        property(111, "17", 7, Dollars(100));
        business(11, "220");
        report(12, "31-0012");
        offense(12, 1, "23H", {});
        // A null amount here and the negative one of report 13 lead to the same reason, since a
        // negative amount counts as none.
        property(121, "36", 7, QVariant());
        business(12, "23H");
        report(13, "31-0013");
        offense(13, 1, "23H", {});
        property(131, "36", 7, Dollars(-5));
        business(13, "23H");
        report(14, "31-0014");
        offense(14, 1, "13B", {{"Weapon1", "40"}});
        // The report has a suspect but no person of type V, so the victim is what it lacks.
        person(14, 142, "O", With(Adult("Ned", "Nye", "30", "M"), {{"SequenceNo", "1"}}));
        report(15, "31-0015", {{"StartDate", QVariant()}});
        offense(15, 1, "23H", {});
        property(151, "36", 7, Dollars(10));
        business(15, "23H");
        report(16, "31-0016");
        offense(16, 1, "13B", {{"Weapon1", "40"}});
        // The victim is complete but gets no link row, so no offense has a victim although the
        // report has one.
        person(16, 161, "V", With(Adult("Olga", "Ott", "30", "F"), {{"SequenceNo", "1"}, {"OtherType", "I"}}));
        report(17, "31-0017", {{"Cleared", 1}, {"ClearedDate", "2030-11-09"}});
        offense(17, 1, "23H", {});
        property(171, "36", 7, Dollars(10));
        business(17, "23H");
        report(18, "31-0018");
        offense(18, 1, "23H", {});
        property(181, "36", 7, Dollars(10));
        business(18, "23H");
        // The empty map leaves the number unset. For a suspect this is not made up, unlike the
        // unset victim number of report 6.
        person(18, 182, "O", With(Adult("Pat", "Pym", "30", "M"), {}));
        report(19, "31-0019");
        offense(19, 1, "90Z", {});
        person(19, 191, "A", With(Adult("Quin", "Ray", "30", "M"), {{"SequenceNo", "1"}}));
        person(19, 192, "A", With(Adult("Rita", "Sax", "30", "F"), {{"SequenceNo", "2"}}));
        arrest(191, {{"ArrestNo", "31-A-0191"},
                     {"ArrestDate", "2030-11-05"},
                     {"Type", "O"},
                     {"OffenseCode", "90Z"},
                     {"ArmedWith1", "01"}});
        // The arrest has no date. One such arrestee keeps the whole report out, although the
        // arrest of the other one is complete.
        arrest(192, {{"ArrestNo", "31-A-0192"}, {"Type", "O"}, {"OffenseCode", "90Z"}, {"ArmedWith1", "01"}});
        report(20, "31-0020");
        offense(20, 1, "13B", {{"Weapon1", "40"}});
        // The ids 2010 and 2002 are used because 201 and 202 already belong to people of report 2.
        // The link row below has to name the same 2010.
        person(20, 201 * 10, "V", With(Adult("Sue", "Tate", "30", "F"), {{"SequenceNo", "1"}, {"OtherType", "I"}}));
        person(20, 2002, "O", With(Adult("Ted", "Tull", "30", "F"), {{"SequenceNo", "1"}}));
        // The offender and the offense are valid, so the relationship code alone keeps the report
        // out.
        links(2010, {{"Offense01", "13B"}, {"Offender01", 2002}, {"Relationship01", "HR"}});
        report(21, "31-0021");
        offense(21, 1, "23H", {});
        property(211, "99", 7, Dollars(10));
        business(21, "23H");
        report(22, "31-0022");
        // Only the location stands in the way here. The property has the same code and amount as
        // that of report 15.
        offense(22, 1, "23H", {{"Location", 99}});
        property(221, "36", 7, Dollars(10));
        business(22, "23H");

        // Reports 23 to 33: what the FBI's edits refuse beyond the stored data's own faults. Report
        // 23's only arrestee has no arrest row; 24's only offense is on no list; 25's stolen item is
        // worth more than the file's nine digits.
        report(23, "31-0023");
        offense(23, 1, "90E", {});
        person(23, 231, "A", With(Adult("Una", "Vale", "30", "F"), {{"SequenceNo", "1"}}));
        report(24, "31-0024");
        // The report has no people and no property, but the reason given is the unknown offense
        // code, which is checked against both lists of offenses.
        offense(24, 1, "ZZZ", {});
        report(25, "31-0025");
        offense(25, 1, "23H", {});
        // Ten digits of dollars do not fit the nine of the field. The amount is not cut short, and
        // the report is left out.
        property(251, "36", 7, Dollars(1234567890));
        business(25, "23H");
        // 26: a Group B offense in a Group A incident; 27: a criminal activity (P) and a weapon (12)
        // that a theft takes none of. Both are written without them.
        report(26, "31-0026");
        offense(26, 1, "13A", {{"Weapon1", "12"}});
        offense(26, 2, "90Z", {});
        person(26, 261, "V", With(Adult("Vic", "Wahl", "40", "M"), {{"SequenceNo", "1"}, {"OtherType", "I"}}));
        // The victim is linked to both offenses, with the dropped one first. Once 90Z is gone the
        // victim must still be linked to 13A, or the incident would fail the edits.
        links(261, {{"Offense01", "90Z"}, {"Offense02", "13A"}});
        report(27, "31-0027");
        // Both surplus codes stand on one offense, so this report gives two notes and is still
        // written.
        offense(27, 1, "23H", {{"Activity1", 12}, {"Weapon1", "12"}});
        property(271, "36", 7, Dollars(10));
        business(27, "23H");
        // 28 and 29: the criminal activity of a drug offense and the weapon of an aggravated assault
        // missing; 30 and 31: incident dates after the month of submission and before 1991; 32 and
        // 33: a justifiable homicide with another offense and with an arrest.
        report(28, "31-0028");
        offense(28, 1, "35A", {{"Location", 23}});
        // The drug, its quantity and its unit are complete, so the lacking activity is the only
        // reason to leave the report out.
        property(281, "10", 6, QVariant(), {{"Drug1", "A"}, {"DrugQty1", 1}, {"DrugUnits1", "GM"}});
        person(28, 281, "V", {{"SequenceNo", "1"}, {"OtherType", "S"}});
        links(281, {{"Offense01", "35A"}});
        report(29, "31-0029");
        offense(29, 1, "13A", {});
        person(29, 291, "V", With(Adult("Zoe", "Bell", "28", "F"), {{"SequenceNo", "1"}, {"OtherType", "I"}}));
        links(291, {{"Offense01", "13A"}});
        for (const auto& [id, date] : {std::pair{30, "2031-01-01"}, {31, "1990-12-31"}}) {
            // The id is padded to four digits, so 30 becomes 31-0030. The date replaces the usual
            // one of November 2030.
            report(id, QString("31-%1").arg(id, 4, 10, QChar('0')), {{"StartDate", date}});
            offense(id, 1, "23H", {});
            property(id * 10 + 1, "36", 7, Dollars(10));
            // The person id is a hundred times the report id plus one, 3001 and 3101, because the
            // formula of business would give 301, the victim of report 3.
            person(id, id * 100 + 1, "V", {{"SequenceNo", "1"}, {"OtherType", "B"}});
            links(id * 100 + 1, {{"Offense01", "23H"}});
        }
        report(32, "31-0032");
        offense(32, 1, "09C", {{"Weapon1", "12"}, {"Circumstance1", "20"}, {"AddlCircumstances", "A"}});
        // The first offense matches that of report 5, which is written. This second offense alone
        // makes the difference.
        offense(32, 2, "13A", {{"Weapon1", "12"}});
        person(32, 321, "V", With(Adult("Wes", "Yost", "35", "M"), {{"SequenceNo", "1"}, {"OtherType", "I"}}));
        links(321, {{"Offense01", "09C"}, {"Offense02", "13A"}});
        report(33, "31-0033");
        offense(33, 1, "09C", {{"Weapon1", "12"}, {"Circumstance1", "20"}, {"AddlCircumstances", "A"}});
        person(33, 331, "V", With(Adult("Xia", "Zorn", "35", "F"), {{"SequenceNo", "1"}, {"OtherType", "I"}}));
        person(33, 332, "A", With(Adult("Yul", "Abel", "30", "M"), {{"SequenceNo", "1"}}));
        links(331, {{"Offense01", "09C"}});
        // The arrest is complete and dated, so it is the arrest as such that the justifiable
        // homicide does not allow.
        arrest(332, {{"ArrestNo", "31-A-0033"},
                     {"ArrestDate", "2030-11-06"},
                     {"Type", "O"},
                     {"Multiple", "N"},
                     {"OffenseCode", "09C"},
                     {"ArmedWith1", "01"}});

        // 34: a whole report but for the site's seven-character ORI, which the FBI does not take.
        report(34, "31-0034", {{"ORI", "VA12345"}});
        // This report is marked only in the test about the ORI. Marked with the others, it would
        // stop the whole export.
        offense(34, 1, "23H", {});
        property(341, "36", 7, Dollars(10));
        business(34, "23H");
    }

    // Marks the reports of those incident numbers (as the list shows them, in capitals) in the ICR
    // list, which is closed again for the ICR utilities.
    static void markInList(const QSet<QString>& numbers) {
        User::menu("VORNA/ICRs...");
        QWidget* list = User::activeWindow();
        ASSERT_NE(list, nullptr);
        auto* grid = User::find<QTableView>(list, "grdMain");
        ASSERT_NE(grid, nullptr);
        const QAbstractItemModel* model = grid->model();
        // The list must show all the seeded reports. A report added to beforeStart changes this
        // number.
        ASSERT_EQ(model->rowCount(), 34);
        // The mark boxes are the column shown first.
        const int marks = grid->horizontalHeader()->logicalIndex(0);
        int marked = 0;
        for (int row = 0; row < model->rowCount(); ++row)
            for (int column = 0; column < model->columnCount(); ++column)
                if (numbers.contains(model->index(row, column).data().toString().toUpper())) {
                    User::clickCell(grid, row, marks);
                    ++marked;
                    // A second match in the same row would click its box again and count the row
                    // twice.
                    break;
                }
        // A number that is not in the list would otherwise go unnoticed and weaken the checks of
        // the calling test.
        EXPECT_EQ(marked, numbers.size());
        User::press(list, "cmdExit");
    }
    // Gives the numbers of a range of reports in the form in which they are seeded, 31-0001 for 1.
    static QSet<QString> Numbers(int first, int last) {
        QSet<QString> numbers;
        for (int id = first; id <= last; ++id)
            numbers.insert(QString("31-%1").arg(id, 4, 10, QChar('0')));
        return numbers;
    }
    // Picks December 2030 in the NIBRS dialog and presses OK.
    static void pickDecember2030(QWidget* d) {
        User::choose(User::find<QComboBox>(d, "cmbMonth"), "12");
        User::choose(User::find<QComboBox>(d, "cmbYear"), "2030");
        User::press(d, "cmdOK");
    }
};

} // namespace

TEST_F(NibrsExportedFile, EveryWrittenIncidentPassesTheFbiEditsAndEveryReportLeftOutIsNamed) {
    // Report 2 is stored as 31-b002 and does not follow the pattern, so its regular number is
    // taken out and the one in capitals put in. Report 34 stays unmarked because of its ORI.
    markInList(Numbers(1, 33) - QSet<QString>{"31-0002"} + QSet<QString>{"31-B002"});

    // A late submission: December 2030, picked from the lists in June 2031.
    const QString file = folder->file("NI203012.PRN");
    QStringList years;
    QString notes;
    // The three reactions are queued in the order in which the dialogs open: month and year, file
    // name, closing message. They must all be queued before the menu item is chosen, as the
    // dialogs run within it.
    User::nextDialog([&](QWidget* d) {
        auto* cmbYear = User::find<QComboBox>(d, "cmbYear");
        // The years are copied before a choice is made and are checked after the export.
        for (int row = 0; row < cmbYear->count(); ++row)
            years << cmbYear->itemText(row);
        User::choose(User::find<QComboBox>(d, "cmbMonth"), "12");
        User::choose(cmbYear, "2030");
        User::press(d, "cmdOK");
    });
    User::nextDialog([&](QWidget* d) {
        // The name of the entry field is that of Qt's own file dialog.
        User::retype(User::find(d, "fileNameEdit"), file);
        User::key(d, Qt::Key_Return);
    });
    User::nextDialog([&](QWidget* d) {
        EXPECT_EQ(d->windowTitle(), "NIBRS Crime Data Submission");
        notes = User::text(d, "lblmsg");
        User::press(d, "cmdOK");
    });
    User::menu("Tools/ICR Utilities/NIBRS...");
    // Shows that each queued reaction was used. A dialog that never opened would leave its
    // variables empty.
    EXPECT_TRUE(User::dialogsDone());
    // From 1998 to 2031, both included, which is 34 years.
    EXPECT_EQ(years.size(), 2031 - 1998 + 1);
    EXPECT_EQ(years.value(0), "1998");
    EXPECT_EQ(years.value(years.size() - 1), "2031");
    // Builds the two lines for a report that is not written. The id appears plain and again padded
    // to four digits, so 11 gives ICR 11 and 31-0011. The reason is given without the final
    // period, which is added here.
    const auto leftOut = [](int id, const QString& reason) {
        return QString("ICR %1 (incident number 31-%2) is left out of the NIBRS file:\n%3.")
            .arg(id)
            .arg(id, 4, 10, QChar('0'))
            .arg(reason);
    };
    // Builds the two lines for a report that is written but loses an entry. The last two texts are
    // put in by one call, so that nothing inside the first can be taken for the place of the
    // second.
    const auto without = [](int id, const QString& entry, const QString& reason) {
        return QString("ICR %1 (incident number 31-%2) is written without %3:\n%4.")
            .arg(id)
            .arg(id, 4, 10, QChar('0'))
            .arg(entry, reason);
    };
    // The whole message is compared, so the order of the notes counts too: they follow the report
    // ids, and report 27 has one for the activity before one for the weapon.
    EXPECT_EQ(
        notes,
        QStringList(
            {
                "The arrestee Sam Hill of ICR 7 (incident number 31-0007) has no arrest record and is left out of "
                "the NIBRS file.",
                leftOut(11, "offense 220 is a burglary at a hotel or rental storage facility with no number of "
                            "premises entered (FBI edit 257)"),
                leftOut(12, "the property of loss type 7 has a property description without a value (a negative "
                            "amount is none) (FBI edit 356)"),
                leftOut(13, "the property of loss type 7 has a property description without a value (a negative "
                            "amount is none) (FBI edit 356)"),
                leftOut(14, "it has no victim (FBI edit 075)"),
                leftOut(15, "it has no incident date (FBI edit 101)"),
                leftOut(16, "offense 13B has no victim linked to it (FBI edit 065)"),
                leftOut(17, "it is cleared exceptionally but names no suspect (FBI edit 557)"),
                leftOut(18, "the suspect Pat Pym has no number from 1 to 99 (FBI edit 552)"),
                leftOut(19, "the arrestee Rita Sax has no arrest date (FBI edit 701)"),
                leftOut(20, "the victim Sue Tate has the relationship HR, which is not on the FBI's list (FBI edit "
                            "404)"),
                leftOut(21, "the property of loss type 7 has the property description 99, which is not on the FBI's "
                            "list (FBI edit 304)"),
                leftOut(22, "offense 23H has no location of a NIBRS location type (FBI edit 201)"),
                leftOut(23, "it reports Group B offenses only, and none of its arrestees has a dated arrest record"),
                leftOut(24, "none of its offenses (ZZZ) is on a list of NIBRS offenses"),
                leftOut(25, "the value \"1234567890\" of Value 1 does not fit its 9 characters"),
                without(26, "offense 90Z",
                        "offense 90Z is a Group B offense, which an incident does not report (FBI "
                        "edit 264)"),
                without(27, "the criminal activity P of offense 23H",
                        "offense 23H takes no such activity (FBI edit 219)"),
                without(27, "the weapon or force 12 of offense 23H",
                        "offense 23H takes no weapon or force (FBI edit 222)"),
                leftOut(28, "offense 35A has no type of criminal activity (FBI edit 220)"),
                leftOut(29, "offense 13A has no type of weapon or force (FBI edit 221)"),
                leftOut(30, "it has the incident date 01/01/2031, after the month of submission (FBI edit 170)"),
                leftOut(31, "it has the incident date 12/31/1990, before 01/01/1991, when the FBI began to take NIBRS "
                            "data (FBI edit 172)"),
                leftOut(32, "it reports a justifiable homicide (offense 09C) with other offenses, which the FBI takes "
                            "on an incident of their own only (FBI edit 266)"),
                leftOut(33, "it reports a justifiable homicide (offense 09C) with an arrest, which the FBI does not "
                            "take (FBI edit 669)"),
            })
            .join('\n'));
    // The written and the named reports are the marked ones, each once.
    QList<int> named;
    // Matches the first line of a note about a left-out report only. The note on the arrestee of
    // report 7 begins differently, and those of 26 and 27 speak of being written.
    static const QRegularExpression leftOutNote("^ICR (\\d+) .* is left out of the NIBRS file:$");
    for (const QString& line : notes.split('\n'))
        if (const QRegularExpressionMatch m = leftOutNote.match(line); m.hasMatch())
            named << m.captured(1).toInt();
    QSet<int> namedOnce(named.begin(), named.end());
    // The set has dropped duplicates, so equal sizes mean that no report was named as left out
    // twice.
    EXPECT_EQ(namedOnce.size(), named.size());

    // Latin-1 makes one character of each byte, so the sizes checked below are record lengths in
    // bytes. The last record ends with a line break too, and the empty part after it is skipped.
    const QStringList lines = QString::fromLatin1(FileBytes(file)).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_FALSE(lines.isEmpty());
    // The first report traced through: length 87, segment 1, month and year of submission, four
    // blanks, the ORI, the number padded to twelve, then the date and the hour 22 from 22:15. N
    // and eight blanks follow because it is not cleared exceptionally.
    EXPECT_EQ(lines[0], "00871I122030    VA012340031-0001     20301105 22N        13A" + QString(27, ' '));
    const QHash<QString, int> lengths = {{"1", 87}, {"2", 63},  {"3", 307}, {"4", 129},
                                         {"5", 45}, {"6", 110}, {"7", 66}};
    QSet<QString> levels, incidents;
    for (const QString& line : lines) {
        const QString level = line.mid(4, 1);
        levels.insert(level);
        // The number starts after 6 characters of length, level and action, 6 of month and year, 4
        // blanks and 9 of ORI, which is position 25. For a Group B arrest the same twelve columns
        // hold the arrest number.
        incidents.insert(line.mid(25, 12).trimmed());
        // An unknown level gives the length 0 from the table and fails here as well.
        EXPECT_EQ(line.size(), lengths.value(level)) << line.toStdString();
        // Each record states its own length in its first four digits.
        EXPECT_EQ(line.left(4), QString::number(line.size()).rightJustified(4, '0')) << line.toStdString();
    }
    // All seven segments must occur, or the lengths and edits of an absent one would go unchecked.
    EXPECT_EQ(levels, QSet<QString>({"1", "2", "3", "4", "5", "6", "7"}));
    EXPECT_EQ(incidents, QSet<QString>({"31-0001", "31-B002", "31-0003", "31-0004", "31-0005", "31-0006", "31-0007",
                                        "31-0008", "31-A-0009", "31-A-0010", "31-A-0011", "31-0026", "31-0027"}));
    // Report 2's number is in capitals; reports 9 and 10 are the Group B arrests by their arrest
    // numbers.
    QSet<int> written = {2, 9, 10};
    // Whatever follows the third character is read as a number: 31-0003 gives 3, while B002 and
    // A-0009 are not numbers and give 0. That is why 2, 9 and 10 are set beforehand.
    for (const QString& number : incidents)
        if (number.mid(3).toInt() > 0)
            written.insert(number.mid(3).toInt());
    // No report may be both in the file and named as left out.
    EXPECT_FALSE(written.intersects(namedOnce));
    QSet<int> marked;
    for (int id = 1; id <= 33; ++id)
        marked.insert(id);
    // Together the two sets must be exactly the reports 1 to 33, so a report that vanished without
    // a note fails here.
    EXPECT_EQ(written + namedOnce, marked);
    // Checks the exported lines against the edit rules for the chosen month. The errors are joined
    // so that a failure prints them in full.
    EXPECT_EQ(NibrsEditErrors(lines, "12", "2030").join("\n").toStdString(), "");
    // Written without its Group B offense, criminal activity and weapon.
    EXPECT_EQ(lines.filter("00632I122030    VA012340031-0026     ").size(), 1);
    // After the theft, the C and the N come location 13 and fifteen blanks for premises, entry,
    // activity and weapons, then 88 for no bias. Both surplus codes are gone.
    EXPECT_EQ(lines.filter("00632I122030    VA012340031-0027     23HCN  13" + QString(15, ' ') + "88").size(), 1);
}

TEST_F(NibrsExportedFile, AnOriOfOtherThanNineLettersAndDigitsKeepsTheExportFromStarting) {
    // Report 1 has a valid ORI and could be written. One report with another ORI is enough to stop
    // the export for both.
    markInList({"31-0001", "31-0034"});
    QString refusal;
    bool open = false;
    User::nextDialog([&](QWidget* d) {
        // The message, not the file dialog, which is closed so that the test ends.
        User::nextDialog([&](QWidget* message) {
            if (message->objectName() != "frmMsgBox") {
                ADD_FAILURE() << "the export started: " << message->objectName().toStdString();
                // Any other dialog is closed after the failure is recorded, since an open one
                // would keep the test from ending.
                User::closeBox(message);
                return;
            }
            refusal = User::text(message, "lblmsg");
            User::press(message, "cmdOK");
        });
        pickDecember2030(d);
        // The dialog must survive the refusal so that the user can try again. It is then
        // cancelled, which lets the menu call return.
        open = d->isVisible();
        User::press(d, "cmdCancel");
    });
    User::menu("Tools/ICR Utilities/NIBRS...");
    EXPECT_TRUE(User::dialogsDone());
    EXPECT_TRUE(open);
    EXPECT_EQ(refusal, "The NIBRS file takes an ORI of nine letters and digits only.\nThese marked reports have "
                       "another:\nICR 34 (incident number 31-0034): \"VA12345\"\nA report's ORI is set in the \"ORI "
                       "Number:\" box of the ICR editor;\na new report takes the ORI set in Configure > Program "
                       "Defaults > Site Data and Report Routing.\nNo NIBRS file was written.");
    // The whole folder is searched, because this test never gives a file name.
    EXPECT_TRUE(QDir(folder->path()).entryList({"*.PRN", "*.prn"}).isEmpty());
}

// The chosen reports are the Group B report without an arrest record and the one with an unknown
// offense. Neither leaves anything to write.
TEST_F(NibrsExportedFile, WhenEveryMarkedReportIsLeftOutNoFileIsLeftAndTheMessageSaysSo) {
    markInList({"31-0023", "31-0024"});
    const QString file = folder->file("NI203012.PRN");
    QString notes;
    User::nextDialog(pickDecember2030);
    User::nextDialog([&](QWidget* d) {
        // A file name is still asked for and given, so the missing file at the end is due to the
        // empty result and not to a cancelled dialog.
        User::retype(User::find(d, "fileNameEdit"), file);
        User::key(d, Qt::Key_Return);
    });
    User::nextDialog([&](QWidget* d) {
        notes = User::text(d, "lblmsg");
        User::press(d, "cmdOK");
    });
    User::menu("Tools/ICR Utilities/NIBRS...");
    EXPECT_TRUE(User::dialogsDone());
    // The message opens with a line of its own before the usual notes, which are the same as when
    // other reports are written.
    EXPECT_EQ(notes, "No incident was written: no NIBRS file was made.\n"
                     "ICR 23 (incident number 31-0023) is left out of the NIBRS file:\nit reports Group B offenses "
                     "only, and none of its arrestees has a dated arrest record.\n"
                     "ICR 24 (incident number 31-0024) is left out of the NIBRS file:\nnone of its offenses (ZZZ) is "
                     "on a list of NIBRS offenses.");
    EXPECT_FALSE(QFile::exists(file));
}

// The edit check finds an ORI of other than nine letters and digits in every segment, and a
// property offense without its property segment.
TEST(NibrsAccepted, TheEditCheckKnowsTheOriAndThePropertySegmentRules) {
    // A theft with its store as the victim is about the smallest incident that still needs a
    // property segment.
    const NibrsRow theft = Offense("1", "23H", {{"AC", "C"}, {"Location", "5"}});
    const NibrsRow store{{"PersonID", "61"}, {"SequenceNo", "1"}, {"OtherType", "B"}, {"Offense01", "23H"}};
    const NibrsRow report = With(kReport, {{"Cleared", ""}});
    // Writes segments 1 to 5 of one incident in file order and returns what the edit check finds.
    // The report and the property are the two things that a call varies, and the parameter hides
    // the outer report.
    const auto errors = [&](const NibrsRow& report, const QList<NibrsRow>& property) {
        const Written w = Write([&](const NibrsWriter& writer, QByteArray& out) {
            writer.ExportSegment1(out, report, {theft});
            writer.ExportSegment2(out, report, {theft});
            writer.ExportSegment3(out, report, {theft}, property);
            writer.ExportSegment4(out, report, {theft}, {store});
            // An empty list still writes a segment, that of the unknown offender numbered 00, so
            // the incident has its offender.
            writer.ExportSegment5(out, report, {});
        });
        // The month and year have to be those that the common report heading puts into the lines,
        // 062031.
        return NibrsEditErrors(w.lines, "06", "2031").join("\n").toStdString();
    };
    const QList<NibrsRow> stolen = {Item("7", "36", "10")};
    // The complete incident passes, so the errors in the next two checks come from the one change
    // that each makes.
    EXPECT_EQ(errors(report, stolen), "");
    // The short ORI is padded to nine characters and found once in each of the five segments. The
    // last line break is cut off because the joined errors end without one.
    EXPECT_EQ(errors(With(report, {{"ORI", "VA12345"}}), stolen),
              QString("952: 24-000117: ORI VA12345  \n").repeated(5).chopped(1).toStdString());
    // With no property rows segment 3 is not written, and the check has to notice its absence from
    // the theft in segment 2.
    EXPECT_EQ(errors(report, {}), "074: 24-000117: property segment missing");
}
