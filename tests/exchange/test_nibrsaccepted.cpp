// The NIBRS file as the FBI's edits accept it: the fields that stored data could fill with values
// the edits refuse, and a whole file exported through the dialog against the FBI's code lists.
#include "nibrslines.h"
#include "support/filebytes.h"
#include "support/modal.h"
#include "support/runningprogram.h"

#include "core/data/clock.h"
#include "core/data/database.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHeaderView>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTableView>

namespace {

using Writers = std::function<void(const NibrsWriter&, QByteArray&)>;

const QString kBlankEntry(19, ' ');

NibrsRow Item(const QString& loss, const QString& code, const QString& value, const NibrsRow& more = {}) {
    return With({{"OffenseID", "901"}, {"LossType", loss}, {"PropertyCode", code}, {"Value", value}}, more);
}

Writers Offenses(const QList<NibrsRow>& offenses) {
    return [=](const NibrsWriter& w, QByteArray& out) { w.ExportSegment2(out, kReport, offenses); };
}
Writers Property(const QString& offenseCode, const QList<NibrsRow>& property) {
    return [=](const NibrsWriter& w, QByteArray& out) {
        w.ExportSegment3(out, kReport, {Offense("1", offenseCode)}, property);
    };
}
Writers Victims(const QList<NibrsRow>& victims) {
    return [=](const NibrsWriter& w, QByteArray& out) {
        w.ExportSegment4(out, kReport, {Offense("1", "13B"), Offense("2", "220")}, victims);
    };
}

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

TEST(NibrsAccepted, StoredDataGivesTheValuesThatTheEditsAccept) {
    struct Case {
        const char* what;
        Writers write;
        QString line;
        int errors = 0;
    };
    const QString offenseHead = "00632I" + kHead;
    const QString propertyHead = "03073I" + kHead;
    const QString victimHead = "01294I" + kHead;
    const QString noPairs(40, ' ');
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
         Offenses({Offense("1", "220", {{"AC", "C"}, {"Location", "5"}, {"Entered", "A"}, {"Force", "1"}})}),
         offenseHead + "220" + "C" + "N  " + "20" + "  " + "F" + "   " + QString(9, ' ') + "88"},
    };
    for (const Case& c : cases) {
        const Written w = Write(c.write);
        EXPECT_EQ(w.lines.join("\n").toStdString(), c.line.toStdString()) << c.what;
        EXPECT_EQ(w.errors.size(), c.errors) << c.what;
    }
}

namespace {

// The FBI's codes of the coded fields.
QString OneOf(const QStringList& codes) {
    return "(" + codes.join('|') + ")";
}
const QString kOffenses = OneOf(
    {"09A", "09B", "09C", "100", "11A", "11B", "11C", "11D", "120", "13A", "13B", "13C", "200", "210", "220", "23A",
     "23B", "23C", "23D", "23E", "23F", "23G", "23H", "240", "250", "26A", "26B", "26C", "26D", "26E", "26F", "26G",
     "270", "280", "290", "35A", "35B", "36A", "36B", "370", "39A", "39B", "39C", "39D", "40A", "40B", "40C", "510",
     "520", "64A", "64B", "720", "90A", "90B", "90C", "90D", "90E", "90F", "90G", "90H", "90J", "90Z"});
const QString kLocations = OneOf({"0[1-9]", "1[0-9]", "2[0-5]", "3[7-9]", "4[0-2]", "4[4-9]", "5[0-8]"});
const QString kActivities = "[ABCDEFGIJNOPSTU]";
const QString kForces = OneOf(
    {"11A?", "12A?", "13A?", "14A?", "15A?", "20", "30", "35", "40", "50", "60", "65", "70", "85", "90", "95", "99"});
const QString kBiases =
    OneOf({"11", "12", "13", "14", "15", "16", "21", "22", "23", "24", "25", "26", "27", "28", "29", "31", "32", "33",
           "41", "42", "43", "44", "45", "51", "52", "61", "62", "71", "72", "81", "82", "83", "84", "85", "88", "99"});
const QString kProperty = OneOf({"0[1-9]", "[1-3][0-9]", "4[1-9]", "59", "6[4-9]", "7[0-9]", "80", "88"});
const QString kRelationships = OneOf({"AQ", "BE", "BG", "CF", "CH", "CS", "EE", "ER", "FR", "GC", "GP", "IL", "NE",
                                      "OF", "OK", "PA", "RU", "SB", "SC", "SE", "SP", "SS", "ST", "VO", "XR", "XS"});
const QString kCircumstances = OneOf({"0[1-9]", "10", "20", "21", "3[0-4]"});
const QString kArmedWith = OneOf({"01", "11A?", "12A?", "13A?", "14A?", "15A?", "16", "17"});
const QString kAge = R"((\d\d|NN|NB|BB))";

// A coded field: `count` fields of `width` from `position`, `step` apart, each blank or matching
// `codes`.
struct Coded {
    int level, position, width;
    QString codes;
    int count = 1, step = 0;
};

// The coded fields of each segment level.
const QList<Coded> kCoded = {
    {1, 7, 2, "(0[1-9]|1[0-2])"},
    {1, 38, 8, R"(\d{8})"},
    {1, 49, 1, "[ABCDEN]"},
    {1, 50, 8, R"(\d{8})"},
    {1, 58, 3, kOffenses, 10, 3},
    {2, 38, 3, kOffenses},
    {2, 41, 1, "[AC]"},
    {2, 42, 1, "[ACDN]", 3, 1},
    {2, 45, 2, kLocations},
    {2, 47, 2, "(0[1-9]|[1-9][0-9])"},
    {2, 49, 1, "[FN]"},
    {2, 50, 1, kActivities, 3, 1},
    {2, 53, 3, kForces, 3, 3},
    {2, 62, 2, kBiases},
    {3, 38, 1, "[1-8]"},
    {3, 39, 2, kProperty, 10, 19},
    {3, 41, 9, R"(\d{9})", 10, 19},
    {3, 50, 8, R"(\d{8})", 10, 19},
    {3, 229, 2, R"(\d\d)", 2, 2},
    {3, 233, 1, "[ABCDEFGHIJKLMNOPUX]", 3, 15},
    {3, 234, 12, R"(\d{12})", 3, 15},
    {3, 246, 2, OneOf({"DU", "FO", "GL", "GM", "KG", "LB", "LT", "ML", "NP", "OZ", "XX"}), 3, 15},
    {4, 38, 3, R"(\d\d[1-9]|\d[1-9]\d|[1-9]\d\d)"},
    {4, 41, 3, kOffenses, 10, 3},
    {4, 71, 1, "[BFGILORSU]"},
    {4, 72, 2, kAge},
    {4, 74, 2, R"(\d\d)"},
    {4, 76, 1, "[FMU]"},
    {4, 77, 1, "[ABIUWP]"},
    {4, 78, 1, "[HNU]"},
    {4, 79, 1, "[NRU]"},
    {4, 80, 2, kCircumstances, 2, 2},
    {4, 84, 1, "[ABCDEFG]"},
    {4, 85, 1, "[BILMNOTU]", 5, 1},
    {4, 90, 2, R"(\d\d)", 10, 4},
    {4, 92, 2, kRelationships, 10, 4},
    {5, 38, 2, R"(\d\d)"},
    {5, 40, 2, kAge},
    {5, 42, 2, R"(\d\d)"},
    {5, 44, 1, "[FMU]"},
    {5, 45, 1, "[ABIUWP]"},
    {6, 38, 2, R"(\d\d)"},
    {6, 40, 12, "[A-Z0-9-]+ *"},
    {6, 52, 8, R"(\d{8})"},
    {6, 60, 1, "[OST]"},
    {6, 61, 1, "[CMN]"},
    {6, 62, 3, kOffenses},
    {6, 65, 3, kArmedWith, 2, 3},
    {6, 71, 2, kAge},
    {6, 73, 2, R"(\d\d)"},
    {6, 75, 1, "[FMU]"},
    {6, 76, 1, "[ABIUWP]"},
    {6, 77, 1, "[HNU]"},
    {6, 78, 1, "[NRU]"},
    {6, 79, 1, "[HR]"},
    {7, 26, 12, "[A-Z0-9-]+ *"},
    {7, 38, 2, R"(\d\d)"},
    {7, 40, 8, R"(\d{8})"},
    {7, 48, 1, "[OST]"},
    {7, 49, 3, kOffenses},
    {7, 52, 3, kArmedWith, 2, 3},
    {7, 58, 2, kAge},
    {7, 60, 2, R"(\d\d)"},
    {7, 62, 1, "[FMU]"},
    {7, 63, 1, "[ABIUWP]"},
    {7, 64, 1, "[HNU]"},
    {7, 65, 1, "[NRU]"},
    {7, 66, 1, "[HR]"},
};

// The values of a line outside the code lists, as "position:value".
QStringList OutsideTheCodes(const QString& line) {
    QStringList outside;
    const int level = line.mid(4, 1).toInt();
    for (const Coded& field : kCoded) {
        if (field.level != level)
            continue;
        const QRegularExpression codes(QRegularExpression::anchoredPattern(field.codes));
        for (int k = 0; k < field.count; ++k) {
            const int at = field.position + k * field.step;
            const QString value = line.mid(at - 1, field.width);
            const QString code = field.width == 3 ? value.trimmed() : value;
            if (!value.trimmed().isEmpty() && !codes.match(code).hasMatch())
                outside << QString("%1:%2").arg(at).arg(value);
        }
    }
    return outside;
}

class NibrsExportedFile : public RunningProgram {
protected:
    void SetUp() override {
        RunningProgram::SetUp();
        Clock::setNow(QDateTime(QDate(2031, 6, 15), QTime(9, 0)));
    }

    // Adds rows to a table: each row gives the columns in order.
    static void seed(const QString& table, const QStringList& columns, const QList<QVariantList>& rows) {
        const QString marks = QStringList(columns.size(), "?").join(", ");
        for (const QVariantList& row : rows)
            ExecuteSQL("INSERT INTO " + table + " (" + columns.join(", ") + ") VALUES (" + marks + ")", row);
    }
};

} // namespace

TEST_F(NibrsExportedFile, TenReportsOfEverySegmentKeepTheirLengthsAndTheFbiCodes) {
    // Reports 1 to 8 are Group A incidents, 9 and 10 Group B arrests; their data holds what the
    // FBI's edits refuse when written as stored.
    QList<QVariantList> reports;
    for (int id = 1; id <= 10; ++id)
        reports.append({id, "VA0123400", QString("31-%1").arg(id, 4, 10, QChar('0')), 1, "2030-11-05",
                        "1899-12-30 22:15:00", id == 5 ? QVariant(2) : QVariant(),
                        id == 5 ? "2030-11-20" : QVariant()});
    seed("tblICR", {"IncidID", "ORI", "IncidNo", "ReportType", "StartDate", "StartTime", "Cleared", "ClearedDate"},
         reports);
    seed("tblOffense",
         {"IncidID", "OffenseID", "OffenseNo", "OffenseCode", "AC", "Alcohol", "Drugs", "Location", "Entered", "Force",
          "Activity1", "Weapon1", "Bias", "Circumstance1", "AddlCircumstances"},
         {{1, 11, 1, "13A", "C", 1, 0, 12, QVariant(), 0, 10, "11A", QVariant(), "01", QVariant()},
          {2, 21, 1, "220", "C", 0, 0, 5, "A", 1, QVariant(), QVariant(), QVariant(), QVariant(), QVariant()},
          {3, 31, 1, "35A", "C", 0, 1, 23, QVariant(), 0, 12, QVariant(), QVariant(), QVariant(), QVariant()},
          {4, 41, 1, "23C", "C", 0, 0, 1, QVariant(), 0, QVariant(), QVariant(), 0, QVariant(), QVariant()},
          {5, 51, 1, "09C", "C", 0, 0, 12, QVariant(), 0, QVariant(), "12", QVariant(), "20", "A"},
          {6, 61, 1, "13B", "C", 1, 1, 23, QVariant(), 0, QVariant(), "40", 0, QVariant(), QVariant()},
          {7, 71, 1, "120", "A", 0, 0, 2, QVariant(), 0, QVariant(), "12A", QVariant(), QVariant(), QVariant()},
          {8, 81, 1, "290", "C", 0, 0, 4, QVariant(), 0, QVariant(), QVariant(), 32, QVariant(), QVariant()},
          {9, 91, 1, "90D", "C", 1, 0, 12, QVariant(), 0, QVariant(), QVariant(), QVariant(), QVariant(), QVariant()},
          {10, 101, 1, "90Z", "C", 0, 0, 12, QVariant(), 0, QVariant(), QVariant(), QVariant(), QVariant(),
           QVariant()}});
    seed("tblProperty",
         {"OffenseID", "PropertyCode", "LossType", "Qty", "Value", "Recovered", "QtyRecovered", "Drug1", "DrugQty1",
          "DrugUnits1"},
         {{21, "03", 7, 1, qint64(45064000), QVariant(), QVariant(), QVariant(), QVariant(), QVariant()},
          {21, "03", 5, 1, qint64(999900), "2030-11-07", 1, QVariant(), QVariant(), QVariant()},
          {31, "10", 6, QVariant(), QVariant(), QVariant(), QVariant(), "A", 2.5, "GM"},
          {31, "10", 1, QVariant(), QVariant(), QVariant(), QVariant(), "H", 1.0, "GM"},
          {41, "19", 7, 1, qint64(-50000), QVariant(), QVariant(), QVariant(), QVariant(), QVariant()},
          {41, "77", 8, 1, qint64(100000), QVariant(), QVariant(), QVariant(), QVariant(), QVariant()},
          {71, "20", 7, 1, qint64(1505000), QVariant(), QVariant(), QVariant(), QVariant(), QVariant()},
          {81, "31", 4, 1, qint64(25000000), QVariant(), QVariant(), QVariant(), QVariant(), QVariant()}});
    seed("tblPeople",
         {"IncidID", "PersonID", "Type", "SequenceNo", "OtherType", "FirstName", "LastName", "Age1", "Sex", "Race",
          "Ethnicity", "Residency"},
         {{1, 101, "V", "1", "I", "Eve", "Ames", "25", "F", "W", "N", "R"},
          {1, 102, "O", "1", QVariant(), QVariant(), QVariant(), "30", "M", "W", QVariant(), QVariant()},
          {1, 103, "A", "2", QVariant(), "Al", "Bunn", "19", "M", "B", "N", "R"},
          {2, 201, "V", "1", "B", QVariant(), "Px Store", "40", "M", "W", "N", "R"},
          {3, 301, "V", "1", "S", QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant()},
          {3, 302, "A", "1", QVariant(), "Cy", "Dale", "16", "m", "w", "n", "r"},
          {4, 401, "V", "1", "B", QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant()},
          {4, 402, "O", "1", QVariant(), QVariant(), QVariant(), "00", QVariant(), QVariant(), QVariant(), QVariant()},
          {5, 501, "V", "1", "I", "Ed", "Fox", "35", "M", "W", "N", "R"},
          {5, 502, "O", "1", QVariant(), QVariant(), QVariant(), "28", "M", "W", QVariant(), QVariant()},
          {6, 601, "V", QVariant(), "I", "Flo", "Gray", QVariant(), "F", "W", QVariant(), QVariant()},
          {6, 602, "O", "1", QVariant(), QVariant(), QVariant(), "33", "M", "W", QVariant(), QVariant()},
          {7, 701, "V", "1", "L", "Gus", "Hale", "31", "M", "W", "N", "R"},
          {7, 702, "V", "2", "I", "Ida", "Ives", "67", "F", "B", "N", "R"},
          {7, 703, "A", "1", QVariant(), "Sam", "Hill", "24", "M", "B", "N", "R"},
          {8, 801, "V", "1", "G", QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant()},
          {9, 901, "A", "1", QVariant(), "Jo", "Kerr", "45", "M", "W", "N", "R"},
          {10, 1001, "A", "1", QVariant(), "Kim", "Lund", "15", "F", "A", "N", "R"},
          {10, 1002, "A", "2", QVariant(), "Lou", "Marr", "22", "M", "I", "U", "N"}});
    seed("tblPeopleOffense",
         {"PersonID", "Injury", "Offense01", "Offender01", "Relationship01", "Offender02", "Relationship02"},
         {{101, "0301", "13A", 102, "AQ", 103, "AQ"},
          {201, QVariant(), "220", QVariant(), QVariant(), QVariant(), QVariant()},
          {301, QVariant(), "35A", QVariant(), QVariant(), QVariant(), QVariant()},
          {401, QVariant(), "23C", QVariant(), QVariant(), QVariant(), QVariant()},
          {501, QVariant(), "09C", 502, "ST", QVariant(), QVariant()},
          {601, QVariant(), "13B", QVariant(), "AQ", 602, "SE"},
          {701, "04", "120", 703, "ST", QVariant(), QVariant()},
          {702, QVariant(), "120", 703, "ST", QVariant(), QVariant()},
          {801, QVariant(), "290", QVariant(), QVariant(), QVariant(), QVariant()}});
    seed("tblPeopleArrest",
         {"PersonID", "ArrestNo", "ArrestDate", "Type", "Multiple", "OffenseCode", "ArmedWith1", "Dispostion"},
         {{103, "31-a-0001", "2030-11-06", "o", "n", "13a", "11A", QVariant()},
          {302, "31-A-0003", "2030-11-05", "T", "N", "35A", "01", "r"},
          {901, "31-A-0009", "2030-11-05", "t", QVariant(), "90d", "01", QVariant()},
          {1001, "31-A-0010", "2030-11-05", "S", QVariant(), "90Z", "01", "H"},
          {1002, "31-A-0011", "2030-11-06", "O", QVariant(), "90Z", "17", QVariant()}});

    // The ten reports marked in the ICR list, which is closed again for the ICR utilities.
    User::menu("VORNA/ICRs...");
    QWidget* list = User::activeWindow();
    ASSERT_NE(list, nullptr);
    auto* grid = User::find<QTableView>(list, "grdMain");
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->model()->rowCount(), 10);
    // The mark boxes are the column shown first.
    const int marks = grid->horizontalHeader()->logicalIndex(0);
    for (int row = 0; row < 10; ++row)
        User::clickCell(grid, row, marks);
    User::press(list, "cmdExit");

    // A late submission: December 2030, picked from the lists in June 2031.
    const QString file = folder->file("NI203012.PRN");
    QStringList years, errors;
    User::nextDialog([&](QWidget* d) {
        auto* cmbYear = User::find<QComboBox>(d, "cmbYear");
        for (int row = 0; row < cmbYear->count(); ++row)
            years << cmbYear->itemText(row);
        User::choose(User::find<QComboBox>(d, "cmbMonth"), "12");
        User::choose(cmbYear, "2030");
        User::press(d, "cmdOK");
    });
    User::nextDialog([&](QWidget* d) {
        User::retype(User::find(d, "fileNameEdit"), file);
        User::key(d, Qt::Key_Return);
    });
    User::nextDialog([&](QWidget* d) {
        auto* box = qobject_cast<QMessageBox*>(d);
        ASSERT_NE(box, nullptr) << d->objectName().toStdString();
        errors << box->text();
        User::press(d, "OK");
    });
    User::menu("Tools/ICR Utilities/NIBRS...");
    EXPECT_TRUE(User::dialogsDone());
    EXPECT_EQ(years.size(), 2031 - 1998 + 1);
    EXPECT_EQ(years.value(0), "1998");
    EXPECT_EQ(years.value(years.size() - 1), "2031");
    // The arrestee of report 7 has no arrest row.
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith("The arrestee Sam Hill of ICR 7 (incident number 31-0007) has no arrest record"))
        << errors[0].toStdString();

    const QStringList lines = QString::fromLatin1(FileBytes(file)).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines[0], "00871I122030    VA012340031-0001     20301105 22N        13A" + QString(27, ' '));
    const QHash<QString, int> lengths = {{"1", 87}, {"2", 63},  {"3", 307}, {"4", 129},
                                         {"5", 45}, {"6", 110}, {"7", 66}};
    QSet<QString> levels;
    for (const QString& line : lines) {
        const QString level = line.mid(4, 1);
        levels.insert(level);
        EXPECT_EQ(line.size(), lengths.value(level)) << line.toStdString();
        EXPECT_EQ(line.left(4), QString::number(line.size()).rightJustified(4, '0')) << line.toStdString();
        EXPECT_EQ(OutsideTheCodes(line), QStringList()) << line.toStdString();
    }
    EXPECT_EQ(levels, QSet<QString>({"1", "2", "3", "4", "5", "6", "7"}));
    // Every Group A incident has its offender segment, the two Group B arrests three arrest segments.
    EXPECT_EQ(lines.filter(QRegularExpression("^00455")).size(), 9);
    EXPECT_EQ(lines.filter(QRegularExpression("^00667")).size(), 3);
}
