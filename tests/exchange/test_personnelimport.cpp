/*
 * Runs the import of the DOS personnel files from the file choice to the finished tables. Each
 * test describes its rows in a Family, WriteFamily turns them into six DBF files, and importFile
 * picks one of them and answers the dialogs in the order of the given list. The checks then read
 * the database, the messages, the errors and the painted progress. Persons get new keys on the
 * way, so the rows of the other files must follow their owner from the DOS number to the new one,
 * and a failure must leave the tables as they were.
 */
#include "dosimportfixture.h"

#include "core/data/tabledefs.h"

#include <QMap>

namespace {

// The type of DOB is a parameter because the date of birth is tested both as text such as 1JAN45
// and as a DBF date such as 19150301.
QList<DbfField> PersnnlFields(char dob) {
    return {{"PID", 'N', 6},      {"hid", 'N', 4},       {"LName", 'C', 25},    {"FNAME", 'C', 25},
            {"SSN", 'C', 16},     {"Rank", 'C', 6},      {"Rate", 'C', 8},      {"Branch", 'C', 5},
            {"DUTYTYPE", 'C', 3}, {"DUTYSTN", 'C', 30},  {"UIC", 'C', 5},       {"BADGE", 'C', 10},
            {"WPHONE", 'C', 12},  {"NO_DEP", 'N', 6},    {"DOB", dob, 8},       {"POB", 'C', 20},
            {"RACE", 'C', 1},     {"Sex", 'C', 1},       {"Hair", 'C', 3},      {"EYES", 'C', 3},
            {"Height", 'C', 4},   {"Weight", 'C', 4},    {"EXP", 'C', 8},       {"ARR_DATE", 'C', 8},
            {"DEP_DATE", 'C', 8}, {"ANN_DATE", 'C', 8},  {"DLicense", 'C', 15}, {"DLicenseSt", 'C', 2},
            {"Marks", 'C', 30},   {"OtherInfo", 'C', 50}};
}
const QList<DbfField> kHousingFields = {{"hid", 'N', 4},   {"STNUMBER", 'C', 7}, {"STREET", 'C', 22}, {"City", 'C', 25},
                                        {"State", 'C', 8}, {"ZIP", 'C', 10},     {"HPHONE", 'C', 12}};
const QList<DbfField> kVehicleFields = {{"PID", 'N', 6},      {"DECAL", 'C', 8},  {"EXPIRE", 'C', 4},
                                        {"AUTOYEAR", 'C', 4}, {"MAKE", 'C', 15},  {"MODEL", 'C', 15},
                                        {"BODY", 'C', 15},    {"COLOR", 'C', 10}, {"TAG", 'C', 12},
                                        {"TAGST", 'C', 2},    {"VIN", 'C', 21},   {"TRANSFER", 'C', 8}};
const QList<DbfField> kWeaponFields = {{"PID", 'N', 6}, {"REG_NO", 'C', 15}, {"DATE", 'C', 8}, {"DESCRIP", 'C', 15}};
const QList<DbfField> kTrafficFields = {{"PID", 'N', 6},       {"DATE", 'C', 8},     {"TIME", 'C', 6},
                                        {"CIT_NO", 'C', 20},   {"OFFENSE", 'C', 25}, {"LOCATION", 'C', 25},
                                        {"REMARKS", 'C', 250}, {"OFFICER", 'C', 25}, {"POINTS", 'N', 5}};
const QList<DbfField> kInterviewFields = {{"PID", 'N', 6},        {"DATE", 'C', 8},      {"TIME", 'C', 6},
                                          {"SITUATION", 'C', 40}, {"REASON", 'C', 54},   {"OFFICER", 'C', 27},
                                          {"REMARKS", 'C', 60},   {"INTERVWAT", 'C', 20}};

using Values = QMap<QString, QByteArray>;

// The DOS family: the rows of each file by field name.
struct Family {
    char dob = 'C';
    QList<Values> persons, housing, vehicles, weapons, traffic, interviews;
};

// Puts the values into the order of the fields. The lookup is case-sensitive and a missing name
// gives an empty value, so a key spelt "LNAME" instead of "LName" would silently leave the column
// empty.
QList<DbfRow> Rows(const QList<DbfField>& fields, const QList<Values>& rows) {
    QList<DbfRow> out;
    for (const Values& values : rows) {
        DbfRow row;
        for (const DbfField& field : fields)
            row.values << values.value(field.name);
        out << row;
    }
    return out;
}

// Writes the six files, but for `leftOut`.
void WriteFamily(const QString& folder, const Family& f, const QString& leftOut = {}) {
    // The rows are held by reference to the lists in `f`, which outlives this array; the field
    // lists are copies, since PersnnlFields returns a temporary.
    const struct {
        const char* file;
        QList<DbfField> fields;
        const QList<Values>& rows;
    } files[] = {{"PERSNNL.dbf", PersnnlFields(f.dob), f.persons}, {"HOUSING.dbf", kHousingFields, f.housing},
                 {"VEHICLE.dbf", kVehicleFields, f.vehicles},      {"WEAPONS.dbf", kWeaponFields, f.weapons},
                 {"TRAFFIC.dbf", kTrafficFields, f.traffic},       {"INTERVW.dbf", kInterviewFields, f.interviews}};
    for (const auto& file : files) {
        // A null or empty `leftOut` equals none of the names, so all six files are written. The
        // failure cases rely on this when they pass a null pointer.
        if (leftOut != file.file)
            WriteDbf(folder, file.file, file.fields, Rows(file.fields, file.rows));
    }
}

// The message line of the family import at a percentage; a running one has a second blank.
QString FamilyProgress(int percentage, bool running = false) {
    return "Importing Personnel, Housing, Vehicle, Weapon, Traffic and Interview data.  Please wait... " +
           QString(running ? " " : "") + QString::number(percentage) + "%";
}

const QString kFamilyDone = "Import of Personnel, Housing, Vehicle, Weapon, Traffic and Interview was successful.";
const QString kQuestion = "Data Import: There is data in your Pass & ID tables.  Do you want to overwrite it? (7110)";
// Housing has no table of its own here: its address columns are expected in tblPERSONNEL.
const char* const kFamilyTables[] = {"tblPERSONNEL", "tblVEHICLE", "WEAPONS", "TRAFFIC", "INTERVW"};

class PersonnelImport : public DosFileImport {
protected:
    // The row is deleted again at once, but its key 500 stays used up. The first imported person
    // therefore gets 501 and not 1, and a register row that kept its DOS number can't match a new
    // key by chance.
    void SetUp() override {
        DosFileImport::SetUp();
        // New persons are numbered from 501 on, apart from the DOS numbers.
        onDatabase({"INSERT INTO tblPERSONNEL (PID, LastName) VALUES (500, 'Gone')", "DELETE FROM tblPERSONNEL"});
    }

    // Every row of the five tables.
    static QStringList everything() {
        // The table name leads each line, so a row that turned up in the wrong table would change
        // the snapshot too.
        QStringList all;
        for (const char* table : kFamilyTables)
            all << live(QString("SELECT '%1', * FROM %1").arg(table));
        return all;
    }
};

// A person of DOS number `pid` housed at `hid` (0: none).
Values Person(int pid, const QByteArray& name, int hid = 0) {
    Values v{{"PID", QByteArray::number(pid)}, {"LName", name}};
    if (hid)
        v["hid"] = QByteArray::number(hid);
    return v;
}

// Gives a register row its owner by DOS number. The map is taken by value, so a PID already in it
// is replaced only in the copy.
Values Owned(int pid, Values v) {
    v["PID"] = QByteArray::number(pid);
    return v;
}

TEST_F(PersonnelImport, ConvertsTheRosterAndMovesTheRegistersOntoTheNewKeys) {
    // Codes are matched without regard to case, and usmc and MC share branch 4. An unknown branch
    // becomes 6 and keeps its text in BranchOther, including the leading blank of " USN"; an empty
    // one becomes 6 with Null. Race "h" splits into race W and ethnicity H. A street without a
    // number gives "Oak Ave" with no blank in front, and an unreadable date such as "XX" becomes
    // Null.
    const struct {
        QByteArray branch, duty, race, dob, number, street;
        bool housed;
        const char* expected; // BRANCH|BranchOther|Status|RACE|Ethnicity|DOB|Address|City
    } cases[] = {
        {"navy", "", "h", "1JAN45", "12", "Main St", true, "2|<null>|1|W|H|1945-01-01|12 Main St|Springfield"},
        {"usmc", "dep", "O", "", "", "Oak Ave", true, "4|<null>|5|A|N|<null>|Oak Ave|Springfield"},
        {"AF", "EMP", "", "XX", "", "", true, "3|<null>|6|U|U|<null>|<null>|Springfield"},
        {"MC", "", "", "", "", "", false, "4|<null>|1|U|U|<null>|<null>|<null>"},
        {"CG", "", "", "", "", "", false, "5|<null>|1|U|U|<null>|<null>|<null>"},
        {"ARNG", "", "", "", "", "", false, "6|ARNG|1|U|U|<null>|<null>|<null>"},
        {" USN", "", "", "", "", "", false, "6| USN|1|U|U|<null>|<null>|<null>"},
        {"", "", "", "", "", "", false, "6|<null>|1|U|U|<null>|<null>|<null>"},
    };
    Family f;
    QStringList expected;
    // Case i becomes DOS person 101 + i, and a housed one uses the same number as hid. The
    // expected lines are later compared in PID order, so the test also needs the new keys to
    // follow the order of the file.
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const auto& c = cases[i];
        const int pid = 101 + i;
        Values person = Person(pid, "P" + QByteArray::number(pid), c.housed ? pid : 0);
        person["Branch"] = c.branch;
        person["DUTYTYPE"] = c.duty;
        person["RACE"] = c.race;
        person["DOB"] = c.dob;
        f.persons << person;
        if (c.housed)
            f.housing << Values{{"hid", QByteArray::number(pid)},
                                {"STNUMBER", c.number},
                                {"STREET", c.street},
                                {"City", "Springfield"}};
        expected << c.expected;
    }
    // The first person carries every copied column; a second housing row of the same hid is ignored.
    f.persons[0].insert(Values{
        {"FNAME", "Ann"},     {"SSN", "123-45-6789"}, {"Rank", "E5"},         {"Rate", "PO2"},   {"DUTYSTN", "NAS"},
        {"UIC", "N0001"},     {"BADGE", "B7"},        {"WPHONE", "555-0100"}, {"NO_DEP", "3"},   {"POB", "Boston"},
        {"Sex", "F"},         {"Hair", "BRO"},        {"EYES", "BLU"},        {"Height", "507"}, {"Weight", "130"},
        {"EXP", "15APR93"},   {"ARR_DATE", "2MAY92"}, {"DEP_DATE", "XX"},     {"ANN_DATE", ""},  {"DLicense", "D123"},
        {"DLicenseSt", "MA"}, {"Marks", "Scar"},      {"OtherInfo", "None"}});
    // Inserting a map merges it into the row, so the hid, street and city set in the loop remain.
    f.housing[0].insert(Values{{"State", "IL"}, {"ZIP", "62701"}, {"HPHONE", "555-0199"}});
    f.housing << Values{{"hid", "101"}, {"STREET", "Second home"}, {"City", "Elsewhere"}};
    // A person without a PID is not imported: the roster check expects eight rows, though nine are
    // written.
    f.persons << Values{{"LName", "No number"}};

    // Only the first two vehicles have an owner in the roster, so two of the five arrive. The
    // second shows that a decal alone is enough to keep a row.
    f.vehicles = {Owned(101, {{"DECAL", "D1"},
                              {"AUTOYEAR", "87"},
                              {"MAKE", "Ford"},
                              {"BODY", "4DR"},
                              {"TAG", "ABC123"},
                              {"TRANSFER", "1MAR93"}}),
                  Owned(102, {{"DECAL", "D2"}}),
                  Owned(999, {{"DECAL", "NOBODY"}}),
                  // A DOS number that equals the new number of the first person owns nothing.
                  Owned(501, {{"DECAL", "NOBODY"}}),
                  {{"DECAL", "NULLPID"}}};
    // The second weapon holds nothing but its owner and is dropped, so one row is expected.
    f.weapons = {Owned(101, {{"REG_NO", "R1"}, {"DATE", "2MAY93"}, {"DESCRIP", "Pistol"}}), Owned(102, {})};
    // A break inside a remark must end up as a single blank: "Call", break, "back" gives "Call
    // back". In the interview below a blank already follows the break, and still only one remains.
    const QByteArray brk = "\x8D\n";
    // Times are read as six or four digits: 143015 gives 14:30:15 and 0930 gives 09:30:00. 2400 is
    // no valid time of day and becomes 23:59:59, while the three digits 930 give Null without
    // losing the row. The date " 3JUN93" is read despite its leading blank.
    f.traffic = {
        Owned(101, {{"DATE", " 3JUN93"}, {"TIME", "143015"}, {"REMARKS", "Call" + brk + "back"}, {"POINTS", "3"}}),
        Owned(101, {{"TIME", "0930"}}), Owned(101, {{"TIME", "2400"}}), Owned(101, {{"TIME", "930"}, {"CIT_NO", "C4"}}),
        Owned(102, {{"REMARKS", "only a remark"}})};
    f.interviews = {Owned(102, {{"TIME", "0930"}, {"REMARKS", "Seen" + brk + " at gate"}}),
                    Owned(999, {{"REMARKS", "nobody"}})};
    WriteFamily(dos.path(), f);

    // The name is given in lower case although the file was written as PERSNNL.dbf, so the choice
    // must not depend on case.
    importFile(dosPath("persnnl.dbf"), {"cmdNo"});

    EXPECT_EQ(messages.size(), 1) << "no question while the five tables are empty";
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
    EXPECT_EQ(live("SELECT BRANCH, BranchOther, Status, RACE, Ethnicity, DOB, Address, City FROM tblPERSONNEL "
                   "ORDER BY PID"),
              expected);
    EXPECT_EQ(live("SELECT PID, LastName, FirstName, SSN, Grade, Rate, DutyStation, UIC, BadgeNo, WorkPhone, NO_DEP, "
                   "POB, SEX, HAIR, EYE, HEIGHT, WEIGHT, Exp_Date, ARR_DATE, DEP_DATE, ANN_DATE, DLICENSE, DLICENSEST, "
                   "MARKS, OTHERINFO, State, Zip, HomePhone FROM tblPERSONNEL WHERE LastName = 'P101'"),
              QStringList{"501|P101|Ann|123-45-6789|E5|PO2|NAS|N0001|B7|555-0100|3|Boston|F|BRO|BLU|507|130|1993-04-15|"
                          "1992-05-02|<null>|<null>|D123|MA|Scar|None|IL|62701|555-0199"});
    // No DOS field feeds Residency. DISTINCT would also return a Null or another value as a second
    // line, so a single R proves it for every person.
    EXPECT_EQ(live("SELECT DISTINCT Residency FROM tblPERSONNEL"), QStringList{"R"});

    // The joins go through the new PID and show the last name, which proves that a row reached the
    // right person. They are left joins so that a row without an owner would show up with a Null
    // name instead of vanishing from the result.
    const struct {
        const char* sql;
        QStringList rows;
    } registers[] = {
        {"SELECT p.LastName, DECAL, VehYear, VehMake, VehStyle, VehStyleOther, VehPlate, TRANSFER FROM tblVEHICLE v "
         "LEFT JOIN tblPERSONNEL p ON p.PID = v.PID ORDER BY VID",
         {"P101|D1|1987|Ford|9|4DR|ABC123|1993-03-01", "P102|D2|<null>|<null>|9|<null>|<null>|<null>"}},
        {"SELECT p.LastName, REG_NO, DATE, DESCRIP, SERIAL_NO, w.REMARKS FROM WEAPONS w LEFT JOIN tblPERSONNEL p ON "
         "p.PID = w.PID ORDER BY WID",
         {"P101|R1|1993-05-02|Pistol|<null>|<null>"}},
        {"SELECT p.LastName, DATE, TIME, CIT_NO, REMARKS, POINTS FROM TRAFFIC t LEFT JOIN tblPERSONNEL p ON p.PID = "
         "t.PID ORDER BY TID",
         {"P101|1993-06-03|1899-12-30 14:30:15|<null>|Call back|3",
          "P101|<null>|1899-12-30 09:30:00|<null>|<null>|<null>",
          "P101|<null>|1899-12-30 23:59:59|<null>|<null>|<null>", "P101|<null>|<null>|C4|<null>|<null>",
          "P102|<null>|<null>|<null>|only a remark|<null>"}},
        {"SELECT p.LastName, TIME, REMARKS FROM INTERVW i LEFT JOIN tblPERSONNEL p ON p.PID = i.PID ORDER BY IID",
         {"P102|1899-12-30 09:30:00|Seen at gate"}},
    };
    for (const auto& r : registers)
        EXPECT_EQ(live(r.sql), r.rows) << r.sql;

    // The tables must have exactly the defined columns in the defined order after the import, so a
    // helper column left behind would fail here.
    for (const char* table : kFamilyTables) {
        const TableDefinition& definition = gTableDefs[size_t(TableIndex(table))];
        QStringList defined;
        for (int c = 0; c < definition.columnCount(); ++c)
            defined << definition.Columns[size_t(c)].Name;
        EXPECT_EQ(live(QString("SELECT name FROM pragma_table_info('%1')").arg(table)), defined) << table;
    }
    EXPECT_EQ(painted.texts.filter("Personnel, Housing").constLast(), kFamilyDone);
    EXPECT_EQ(status(), kImportSuccess);
}

TEST_F(PersonnelImport, ADosDateOfBirthKeepsItsCentury) {
    Family f;
    f.dob = 'D';
    f.persons = {Person(1, "Old"), Person(2, "Empty")};
    f.persons[0]["DOB"] = "19150301";
    // The first of January 1901 stands for an empty date and is expected as Null, while 1915 in
    // the other row keeps its century.
    f.persons[1]["DOB"] = "19010101";
    WriteFamily(dos.path(), f);

    importFile(dosPath("PERSNNL.dbf"), {"cmdNo"});

    EXPECT_EQ(live("SELECT LastName, DOB FROM tblPERSONNEL ORDER BY PID"),
              (QStringList{"Old|1915-03-01", "Empty|<null>"}));
}

TEST_F(PersonnelImport, AVehicleYearGetsItsCenturyOnlyWhenItHasTwoDigits) {
    Family f;
    f.persons = {Person(1, "Owner")};
    // No person refers to this house, and the import must still run without an error.
    f.housing = {{{"hid", "1"}}};
    // The decal repeats the year, so each result line shows its input: 87 becomes 1987, while 1995
    // and the single digit 5 stay as they are and an empty year is Null.
    for (const QByteArray year : {"87", "1995", "5", ""})
        f.vehicles << Owned(1, {{"DECAL", "Y" + year}, {"AUTOYEAR", year}});
    WriteFamily(dos.path(), f);

    importFile(dosPath("VEHICLE.dbf"), {"cmdNo"});

    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
    EXPECT_EQ(live("SELECT DECAL, VehYear FROM tblVEHICLE ORDER BY VID"),
              (QStringList{"Y87|1987", "Y1995|1995", "Y5|5", "Y|<null>"}));
}

class OverwriteQuestion : public PersonnelImport, public ::testing::WithParamInterface<bool> {};

// The old row is in INTERVW alone, so the question must look beyond the personnel table. Yes
// replaces the old rows in favour of the files; No keeps them, imports no person and ends with the
// failure text, but raises no error.
TEST_P(OverwriteQuestion, IsAskedOnceWhenAnyTableHoldsRows) {
    const bool yes = GetParam();
    Family f;
    f.persons = {Person(1, "New")};
    f.interviews = {Owned(1, {{"REMARKS", "new"}})};
    WriteFamily(dos.path(), f);
    onDatabase({"INSERT INTO INTERVW (PID, REMARKS) VALUES (7, 'old')"});

    // The first answer goes to the message that opens every import, the second to the overwrite
    // question. The check below skips that first message for the same reason.
    importFile(dosPath("INTERVW.dbf"), {"cmdNo", yes ? "cmdOK" : "cmdNo"});

    EXPECT_EQ(messages.mid(1), QStringList{kQuestion});
    EXPECT_EQ(live("SELECT REMARKS FROM INTERVW"), QStringList{yes ? "new" : "old"});
    EXPECT_EQ(live("SELECT LastName FROM tblPERSONNEL"), yes ? QStringList{"New"} : QStringList{});
    // "Import of" matches the closing texts only, since the progress lines begin with "Importing".
    EXPECT_EQ(painted.texts.filter("Import of").constLast(), yes ? kFamilyDone : kFamilyFailed);
    EXPECT_TRUE(errors.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Answers, OverwriteQuestion, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Yes" : "No"; });

// One way to make the import fail. A null `leftOut`, `change` or `statement` means that this step
// is skipped; `change` is a plain function pointer, so the lambdas given for it can't capture
// anything.
struct FamilyFailure {
    const char* name;
    const char* leftOut;
    void (*change)(Family&);
    const char* statement; // run on the database before the import
    const char* tag;
};

class PersonnelImportFailure : public PersonnelImport, public ::testing::WithParamInterface<FamilyFailure> {};

TEST_P(PersonnelImportFailure, RollsTheFiveTablesBack) {
    const FamilyFailure& c = GetParam();
    Family f;
    f.persons = {Person(1, "New", 1), Person(2, "Other")};
    f.housing = {{{"hid", "1"}, {"STREET", "Main St"}}};
    f.vehicles = {Owned(1, {{"AUTOYEAR", "87"}})};
    f.weapons = {Owned(1, {{"REG_NO", "R1"}})};
    if (c.change)
        c.change(f);
    WriteFamily(dos.path(), f, c.leftOut);
    // These rows bring up the overwrite question and are what the rollback has to restore. They
    // must be in place before the snapshot is taken.
    onDatabase({"INSERT INTO tblPERSONNEL (PID, LastName) VALUES (7, 'Kept')",
                "INSERT INTO INTERVW (PID, REMARKS) VALUES (7, 'kept')"});
    if (c.statement)
        onDatabase({c.statement});
    const QStringList before = everything();

    // The answers are used in order: opening message, overwrite question, error box. A missing
    // file adds a message before the question, so its answer has to go in at index 1; appended at
    // the end it would shift the others.
    QStringList answers = {"cmdNo", "cmdOK", "error"};
    if (c.leftOut)
        answers.insert(1, "cmdOK");
    importFile(dosPath("PERSNNL.dbf"), answers);

    if (c.leftOut) {
        EXPECT_EQ(messages.value(1),
                  "Data Import: " + dos.path().toLower() + "/WEAPONS.DBF must be exist for import. (7110)");
    }
    EXPECT_EQ(messages.constLast(), kQuestion);
    EXPECT_EQ(errors, QStringList{c.tag});
    EXPECT_EQ(everything(), before);
    EXPECT_EQ(status(), kFamilyFailed);
}

// The SSN of sixteen characters fits its DBF field and 40000 fits six digits, yet both must be
// refused on the way into the table; a signed 16-bit number ends at 32767. The trigger lets
// inserts pass and aborts updates, so that failure comes in a later step and carries another tag.
INSTANTIATE_TEST_SUITE_P(
    Failures, PersonnelImportFailure,
    ::testing::Values(FamilyFailure{"WithoutWeapons", "WEAPONS.dbf", nullptr, nullptr, "MDIMain - CopyPHVWTINew"},
                      FamilyFailure{"SsnOfSixteenCharacters", nullptr,
                                    [](Family& f) { f.persons[1]["SSN"] = "1234567890123456"; }, nullptr,
                                    "MDIMain - CopyPHVWTINew"},
                      FamilyFailure{"DependantsBeyondSixteenBits", nullptr,
                                    [](Family& f) { f.persons[1]["NO_DEP"] = "40000"; }, nullptr,
                                    "MDIMain - CopyPHVWTINew"},
                      FamilyFailure{"ConversionWriteRefused", nullptr, nullptr,
                                    "CREATE TRIGGER refuse BEFORE UPDATE ON tblPERSONNEL BEGIN SELECT RAISE(ABORT, "
                                    "'refused'); END",
                                    "MDIMain - ProcessData"}),
    [](const ::testing::TestParamInfo<FamilyFailure>& info) { return std::string(info.param.name); });

struct PersonnelProgressCase {
    int persons;
    int vehicles;
    int lastRunning; // the running percentages go from 18 to this
};

class FamilyImportProgress : public PersonnelImport, public ::testing::WithParamInterface<PersonnelProgressCase> {};

// The whole list of painted lines is compared, so a skipped, repeated or reordered percentage
// fails. For 44 persons that makes 11 fixed lines, 43 running ones from 18 to 60 and 4 closing
// ones, 58 in all.
TEST_P(FamilyImportProgress, PaintsTheFixedStepsAndTheRunningOnes) {
    const PersonnelProgressCase& c = GetParam();
    Family f;
    for (int i = 1; i <= c.persons; ++i)
        f.persons << Person(i, "P");
    // Vehicle i belongs to person i, so a case needs at least as many persons as vehicles for each
    // to have an owner.
    for (int i = 1; i <= c.vehicles; ++i)
        f.vehicles << Owned(i, {{"DECAL", "D"}});
    WriteFamily(dos.path(), f);

    importFile(dosPath("VEHICLE.dbf"), {"cmdNo"});

    QStringList expected;
    for (int p : {0, 2, 5, 7, 9, 11, 13, 15, 16, 17, 18})
        expected << FamilyProgress(p);
    // 18 is expected twice, first as the last fixed step and then as the first running one, which
    // differs by its second blank.
    for (int p = 18; p <= c.lastRunning; ++p)
        expected << FamilyProgress(p, true);
    for (int p : {95, 97, 98, 100})
        expected << FamilyProgress(p);
    EXPECT_EQ(painted.texts.filter("Importing Personnel"), expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, FamilyImportProgress, ::testing::Values(PersonnelProgressCase{2, 1, 18}, PersonnelProgressCase{44, 0, 60}),
                         [](const ::testing::TestParamInfo<PersonnelProgressCase>& info) {
                             // Test names must be unique within the suite, so a further case needs
                             // a number of persons not used yet.
                             return std::to_string(info.param.persons) + "Persons";
                         });

} // namespace
