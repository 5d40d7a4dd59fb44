/*
 * Holds the layout of the database tables as a constant list and copies it into the shared
 * gTableDefs, from which the lookups here take table names and columns. ReadStructureData has to
 * run first: TableIndex and columnCount read what it filled in. ClassifyTable and IsAutoKey work
 * from fixed name lists of their own and do not need it. A new table or column therefore starts in
 * Definition, and a new table may also need an entry in one of those lists.
 */
#include "core/data/tabledefs.h"
#include "core/data/apperror.h"
#include "core/data/errorreport.h"

#include <vector>

namespace {

// One column as written in the list below. It is a plain aggregate, so the small functions that
// follow can build it from a name, and each of them fixes the type that goes with it. That keeps a
// type and its size from being combined wrongly by hand.
struct Col {
    // Points to a string literal, which lives as long as the program; SetFieldDef receives it as a
    // QString.
    const char* name;
    int16_t type;
    // The greatest number of characters of a text column; 0 for the other types, whose size
    // follows from the type.
    int16_t size;
};

// The only builder that takes a size. A width has to fit the codes written to the column: IncidNo
// has 12 characters for two digits of the year, five of the UIC and five of the serial.
constexpr Col Text(const char* name, int16_t size) {
    return {name, adVarWChar, size};
}
// For text without a declared width, such as the narrative of a report or the statement of a
// person.
constexpr Col Memo(const char* name) {
    return {name, adLongVarWChar, 0};
}
// Serves for dates and for times of day alike: StartDate and StartTime are two columns of this
// same type.
constexpr Col Date(const char* name) {
    return {name, adDate, 0};
}
constexpr Col YesNo(const char* name) {
    return {name, adBoolean, 0};
}
// A 32-bit number, used for the row identifiers and for the columns that refer to them. Both sides
// of such a link, for example IncidID in tblICR and in tblOffense, have to keep this type, or
// large identifiers would not fit on one side.
constexpr Col Long(const char* name) {
    return {name, adInteger, 0};
}
// A 16-bit number, at most 32767. It suits codes, counts and sort orders but is too small for a
// row identifier that keeps growing.
constexpr Col Int(const char* name) {
    return {name, adSmallInt, 0};
}
// Used for the drug quantities, which may have fractions.
constexpr Col Double(const char* name) {
    return {name, adDouble, 0};
}
// A fixed-point amount with four decimals, so that money values are not rounded as binary
// fractions would be.
constexpr Col Currency(const char* name) {
    return {name, adCurrency, 0};
}

// A table with its columns in definition order. The position of a column in the vector becomes its
// position in gTableDefs, and the vector lets each table have its own number of columns.
struct Table {
    const char* name;
    std::vector<Col> columns;
};

// The tables in definition order; the position of a table is its index.
const std::vector<Table>& Definition() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Positions matter: COMMAND is 0 and tblICR is 12, and a table put in between shifts
    // the index of all that follow. The number of entries has to agree with kTableCount, the limit
    // of the search in TableIndex. Tables that belong together share a column name: IncidID ties
    // offenses, people, enclosures and reviews to a report, OffenseID ties property to an offense,
    // and PersonID ties the arrest, description and offense details to a person.
    static const std::vector<Table> tables = {
        {"COMMAND", {Text("DUTYSTN", 50), Text("UIC", 5)}},
        {"COMMLOG", {Date("LOG_DATE"), Date("LOG_TIME"), Text("UNIT_TO", 8), Text("UNIT_FR", 8), Text("MESSAGE", 250)}},
        {"DEFAULTS",
         {Text("SENT_FROM", 35), Text("VIA", 35), Text("SENT_TO", 35), Text("DIST_TO2", 35), Text("DIST_TO3", 35),
          Text("CLHEAD1", 17), Text("CLHEAD2", 40), Text("CALLSIGN", 20), YesNo("SECONDS"), YesNo("DOWONDJ"),
          YesNo("ULDJ"), YesNo("DJCODE"), YesNo("USEBCN"), Date("LOCKDATE"), Date("LOCKTIME"), YesNo("LOCKALL")}},
        {"INTERVW",
         {Long("IID"), Long("PID"), Date("DATE"), Date("TIME"), Text("SITUATION", 40), Text("REASON", 54),
          Text("OFFICER", 27), Text("REMARKS", 60), Text("INTERVWAT", 20)}},
        {"JOURNAL",
         {Date("JRN_DATE"), Date("JRN_TIME"), Text("ENTRY", 3), Text("BCN", 8), Text("SQN", 17), Memo("INCIDENT"),
          Memo("ACTION")}},
        {"LEAVE",
         {Date("DATE"), Date("TIME"), Text("SSN", 4), Text("RANK", 8), Text("LNAME", 15), Text("FNAME", 15), Int("IO"),
          Int("DAYS"), Int("TYPE"), Int("SN"), Text("LEAVECTRL", 11)}},
        {"LOCATION", {Text("CODE", 3), Text("PLACE", 30)}},
        {"OFFICER",
         {Text("LNAME", 15), Text("FNAME", 15), Text("USERID", 7), Text("RATE", 8), Text("BRANCH", 5), Text("SSN", 11),
          Text("DUTYSTN", 30), Text("UIC", 5), Text("POSITION", 30), YesNo("SUPER"), Text("BadgeNo", 10),
          Text("MI", 1)}},
        {"QTCL", {Text("CODE", 10), Text("TEXT", 250)}},
        {"QUICKTXT", {Text("CODE", 10), Memo("TEXT"), Int("TYPE")}},
        {"STATUS", {Text("CODE", 1), Text("TEXT", 50)}},
        {"tblEnclosure", {Long("IncidID"), Int("EnclNo"), Text("Description", 255)}},
        {"tblICR",
         {Long("IncidID"),
          Text("Author", 7),
          Text("Password", 128), // a one-way hash of the report password
          Text("ICRstatus", 1),
          Text("ORI", 9),
          Text("IncidNo", 12),
          Int("ReportType"),
          Date("ReceivedDate"),
          Date("ReceivedTime"),
          Int("ReceivedHow"),
          Text("ReceivedOther", 12),
          Date("StartDate"),
          Date("StartTime"),
          Date("EndDate"),
          Date("EndTime"),
          Text("ICRlocation", 3),
          Text("Weather", 6),
          Text("WeatherOther", 10),
          Int("Lighting"),
          YesNo("US"),
          Int("VehStatus"),
          Text("VehYear", 4),
          Text("VehMake", 15),
          Text("VehModel", 15),
          Int("VehStyle"),
          Text("VehStyleOther", 15),
          Text("VehColor", 10),
          Text("VehPlate", 12),
          Text("VehState", 2),
          Text("VehVIN", 21),
          Text("VehOwner", 30),
          Text("VehMarks", 30),
          Memo("Narrative"),
          Text("OfficialReporting", 50),
          Date("OfficialReportingDate"),
          Text("OfficialApproving", 50),
          Date("OfficialApprovingDate"),
          Int("IncidentStatus"),
          Int("Cleared"),
          Date("ClearedDate"),
          Text("Case", 20),
          Text("RefSpecify", 20),
          YesNo("DisCO"),
          YesNo("DisLegal"),
          YesNo("DisFamily"),
          YesNo("DisEO"),
          YesNo("DisMH"),
          YesNo("DisDAPA"),
          YesNo("DisOther"),
          Text("DisSpecify", 12),
          Date("SubmittedDate"),
          Int("ReferredTo")}},
        {"tblOffense",
         {Long("IncidID"),
          Long("OffenseID"),
          Int("OffenseNo"),
          Text("Basis", 1),
          Text("OffenseCode", 3),
          Text("OffenseDescription", 100),
          Text("AC", 1),
          YesNo("Alcohol"),
          YesNo("Drugs"),
          YesNo("Computers"),
          Int("Bias"),
          Int("Location"),
          Text("Address", 100),
          YesNo("OnBoard"),
          Text("Entered", 2),
          YesNo("Force"),
          Text("EntryMethod", 6),
          Text("EntryMethodOther", 15),
          Int("Condition"),
          Text("Tools", 6),
          Text("ToolsOther", 15),
          Int("Activity1"),
          Int("Activity2"),
          Int("Activity3"),
          Text("ActivityOther", 20),
          Text("Weapon1", 3),
          Text("Weapon2", 3),
          Text("Weapon3", 3),
          Text("WeaponOther", 20),
          Text("Circumstance1", 2),
          Text("Circumstance2", 2),
          Text("AddlCircumstances", 1)}},
        {"tblPeople", {Long("IncidID"),         Long("PersonID"),  Text("SequenceNo", 3),   Text("Type", 1),
                       Text("OtherType", 1),    YesNo("DD2701"),   Text("LastName", 25),    Text("FirstName", 25),
                       Text("MiddleName", 25),  Text("SSN", 15),   Text("Grade", 15),       Int("Branch"),
                       Text("BranchOther", 12), Int("Status"),     Text("StatusOther", 12), Text("DutyStation", 100),
                       Text("BadgeNo", 10),     Text("UIC", 5),    Text("WorkPhone", 20),   Text("Address", 75),
                       Text("City", 25),        Text("State", 8),  Text("Zip", 10),         Text("Hair", 5),
                       Text("Eye", 5),          Text("Height", 5), Text("Weight", 5),       Date("DOB"),
                       Text("POB", 20),         Text("Age1", 2),   Text("Age2", 2),         Text("Alias", 30),
                       Text("Sex", 1),          Text("Race", 1),   Text("Ethnicity", 1),    Text("Residency", 1),
                       Memo("Remarks"),         Memo("Statement"), Memo("Waiver"),          Int("Incidents"),
                       YesNo("StatementYes"),   YesNo("WaiverYes")}},
        {"tblPeopleArrest",
         {Long("PersonID"), Text("ArrestNo", 12), Date("ArrestDate"), Text("Type", 1), Text("Multiple", 1),
          Text("OffenseCode", 3), Text("ArmedWith1", 3), Text("ArmedWith2", 3), Text("ArmedWithOther", 30),
          Text("Dispostion", 1)}},
        {"tblPeopleDescription",
         {Long("PersonID"),
          Text("Hair", 4),
          Text("HairOther", 15),
          Text("HairStyle", 4),
          Text("HairStyleOther", 15),
          Text("FacialHair", 6),
          Text("FacialHairOther", 15),
          Text("Build", 2),
          Text("Complexion", 4),
          Text("ComplexionOther", 15),
          Text("Appearance", 6),
          Text("AppearanceOther", 15),
          Text("Marks", 6),
          Text("MarksDescription", 50),
          Text("Location", 6),
          Text("LocationOther", 15),
          Text("Dress", 6),
          Text("DressOther", 15),
          Text("Speech", 4),
          Text("SpeechOther", 15),
          Text("Hands", 2),
          Text("Demeanor", 6),
          Text("DemeanorOther", 15)}},
        {"tblPeopleOffense",
         {Long("PersonID"),          Text("Injury", 10),        Text("Offense01", 3),      Text("Offense02", 3),
          Text("Offense03", 3),      Text("Offense04", 3),      Text("Offense05", 3),      Text("Offense06", 3),
          Text("Offense07", 3),      Text("Offense08", 3),      Text("Offense09", 3),      Text("Offense10", 3),
          Long("Offender01"),        Long("Offender02"),        Long("Offender03"),        Long("Offender04"),
          Long("Offender05"),        Long("Offender06"),        Long("Offender07"),        Long("Offender08"),
          Long("Offender09"),        Long("Offender10"),        Text("Relationship01", 2), Text("Relationship02", 2),
          Text("Relationship03", 2), Text("Relationship04", 2), Text("Relationship05", 2), Text("Relationship06", 2),
          Text("Relationship07", 2), Text("Relationship08", 2), Text("Relationship09", 2), Text("Relationship10", 2)}},
        {"tblPERSONNEL",
         {Long("PID"),
          Text("LastName", 25),
          Text("FirstName", 25),
          Text("MiddleName", 25),
          Text("SSN", 15),
          Text("Grade", 15),
          Text("Rate", 8),
          Int("BRANCH"),
          Text("BranchOther", 12),
          Int("Status"),
          Text("DutyStation", 100),
          Text("UIC", 5),
          Text("BadgeNo", 10),
          Text("WorkPhone", 20),
          Text("Address", 75),
          Text("City", 25),
          Text("State", 8),
          Text("Zip", 10),
          Text("HomePhone", 12),
          Text("Residency", 1),
          Int("NO_DEP"),
          Date("DOB"),
          Text("POB", 20),
          Text("RACE", 1),
          Text("Ethnicity", 1),
          Text("Alias", 30),
          Text("SEX", 1),
          Text("HAIR", 5),
          Text("EYE", 5),
          Text("HEIGHT", 5),
          Text("WEIGHT", 5),
          Date("Exp_Date"),
          Date("ARR_DATE"),
          Date("DEP_DATE"),
          Date("ANN_DATE"),
          Text("DLICENSE", 17),
          Text("DLICENSEST", 2),
          Text("AutoInsurance", 75),
          Text("MARKS", 45),
          Text("OTHERINFO", 100)}},
        {"tblProperty",
         {Long("OffenseID"),
          Text("PropertyCode", 2),
          Int("LossType"),
          Int("Qty"),
          Text("PropertyDescription", 30),
          Text("MakeModel", 20),
          Text("Size", 8),
          Text("Serial", 15),
          Text("Color", 8),
          Currency("Value"),
          Text("SU", 1),
          Text("Owner", 1),
          Text("Disposition", 1),
          Date("Recovered"),
          Int("QtyRecovered"),
          Text("Drug1", 1),
          Double("DrugQty1"),
          Text("DrugUnits1", 2),
          Text("Drug2", 1),
          Double("DrugQty2"),
          Text("DrugUnits2", 2),
          Text("Drug3", 1),
          Double("DrugQty3"),
          Text("DrugUnits3", 2)}},
        {"tblReview", {Long("IncidID"), Date("RevDate"), Text("Reviewer", 7), Memo("Comment")}},
        {"tblTypeActivity", {Int("Code"), Text("Description", 40), Text("ExportCode", 2)}},
        {"tblTypeBias", {Int("Code"), Text("Description", 30), Text("ExportCode", 2), Text("NIBRSDescription", 35)}},
        {"tblTypeCircumstance", {Text("OffenseCode", 3), Text("Code", 2), Text("Description", 50)}},
        {"tblTypeCircumstanceExtra", {Text("OffenseCode", 3), Text("Code", 1), Text("Description", 80)}},
        {"tblTypeColor", {Text("Code", 3), Text("Description", 6)}},
        {"tblTypeCrime",
         {Int("SortOrder"), Text("Code", 3), Text("CrimeCategory", 45), Text("Offense", 45), Text("Group", 1),
          YesNo("InfoType"), YesNo("InfoWeapon"), YesNo("InfoProperty"), Text("CrimeAgainst", 25),
          YesNo("VictimRelationship")}},
        {"tblTypeDrug", {Text("Code", 1), Text("Description", 30)}},
        {"tblTypeLocation",
         {Int("Code"), Text("Description", 40), Text("ExportCode", 2), Text("NIBRSDescription", 35)}},
        {"tblTypeLoss", {Text("Code", 3), Text("AC", 1), Int("LossType"), Text("Description", 20)}},
        {"tblTypeMake", {Text("MAKE", 15)}},
        {"tblTypePeople", {Int("SortOrder"), Text("Type", 1), Text("Description", 16)}},
        {"tblTypeProperty", {Text("Code", 2), Text("Description", 30)}},
        {"tblTypeRelationship", {Text("Code", 2), Text("Description", 40)}},
        {"tblTypeUnit", {Text("Code", 2), Text("Description", 20), Int("SortOrder")}},
        {"tblTypeVictim", {Text("Code", 1), Text("Description", 25), Text("ExportCode", 1)}},
        {"tblTypeWeapon",
         {Int("SortOrder"), Text("Code", 3), Text("Description", 40), YesNo("OffenderUsed"), YesNo("ArmedWith")}},
        {"tblVEHICLE",
         {Long("VID"), Long("PID"), Text("DECAL", 8), Text("EXPIRE", 4), Text("VehYear", 4), Text("VehMake", 15),
          Text("VehModel", 15), Int("VehStyle"), Text("VehStyleOther", 15), Text("VehColor", 10), Text("VehPlate", 12),
          Text("VehState", 2), Text("VehVIN", 21), Date("TRANSFER")}},
        {"TRAFFIC",
         {Long("TID"), Long("PID"), Date("DATE"), Date("TIME"), Text("CIT_NO", 20), Text("OFFENSE", 25),
          Text("LOCATION", 25), Text("REMARKS", 250), Text("OFFICER", 25), Int("POINTS")}},
        {"WEAPONS",
         {Long("WID"), Long("PID"), Text("REG_NO", 15), Date("DATE"), Text("DESCRIP", 15), Text("SERIAL_NO", 20),
          Text("REMARKS", 50)}},
    };
    return tables;
}

} // namespace

// Counts the columns in use by walking to the first one without a name, since Columns can have
// more places than the table needs. COMMAND, with DUTYSTN and UIC, gives 2. Columns must be filled
// from 0 without a gap, because any named column behind an empty one would not be counted.
int TableDefinition::columnCount() const {
    int n = 0;
    // The size is tested first, so a table that uses its last place ends the loop without a read
    // past the end.
    while (n < int(Columns.size()) && !Columns[n].Name.isEmpty())
        ++n;
    return n;
}

// Sorts a table into one of three classes by its name alone, without asking whether such a table
// is defined. The prefix decides first, then the fixed list, and whatever is left counts as a
// record table. A new configuration table has to be added to the list, or it is treated as holding
// records.
TableClass ClassifyTable(const QString& tableName) {
    // The list search below is case-sensitive, so the name is brought to capitals once; "Officer"
    // and "OFFICER" then give the same class.
    const QString name = tableName.toUpper();
    // Catches tblTypeCrime and the other code tables by prefix, so a further table named this way
    // needs no entry anywhere here.
    if (name.startsWith("TBLTYPE"))
        return TableClass::LookupTable;
    static const QStringList configuration = {"COMMAND", "DEFAULTS", "LOCATION", "OFFICER", "QTCL", "STATUS"};
    if (configuration.contains(name))
        return TableClass::ConfigurationTable;
    // Also the answer for QUICKTXT, and for a name that is unknown or empty.
    return TableClass::RecordTable;
}

// Writes one column of the shared definitions, replacing what stood at that place. The name of the
// table is not set here; ReadStructureData does that itself before it adds the columns.
void SetFieldDef(int table, int column, const QString& name, int16_t type, int16_t size) {
    // The table index is tested before it is used to reach Columns, so the order of the conditions
    // matters. The sizes are cast to int because a negative index compared with an unsigned size
    // would turn into a huge number. A table with more columns than Columns has places ends up
    // here too.
    if (table < 0 || table >= int(gTableDefs.size()) || column < 0 || column >= int(gTableDefs[table].Columns.size()))
        throw AppError(9, "Subscript out of range");
    gTableDefs[table].Columns[column] = {name, type, size};
}

// Copies the constant list into gTableDefs, table by table and column by column, keeping both
// orders. Running it again writes the same values to the same places. An exception goes no further
// than this function, so the caller does not learn of a failure from it; the tables copied before
// the failure stay filled in and the later ones are left as they were.
void ReadStructureData() {
    try {
        const auto& tables = Definition();
        for (int t = 0; t < int(tables.size()); ++t) {
            gTableDefs[t].Name = tables[t].name;
            for (int c = 0; c < int(tables[t].columns.size()); ++c) {
                const Col& col = tables[t].columns[c];
                // The range check inside stops a definition that has outgrown the shared array
                // before anything is written beyond it.
                SetFieldDef(t, c, col.name, col.type, col.size);
            }
        }
    } catch (...) {
        // Called inside the handler, while the exception is still the current one.
        ReportError("MStart - ReadStructureData");
    }
}

// Tells whether the column is the table's own row identifier, as opposed to a reference to another
// table. Both names must be given in lower case, since the pairs are compared exactly: "tblicr"
// with "incidid" is found, "tblICR" with "IncidID" is not.
bool IsAutoKey(const QString& table, const QString& column) {
    // Table and column are matched as a pair because the same column name recurs elsewhere: pid is
    // the key of tblpersonnel but only a reference in traffic, weapons, intervw and tblvehicle. A
    // new table with a key of its own needs a pair here.
    static const QList<QPair<QString, QString>> keys = {
        {"tblicr", "incidid"}, {"tbloffense", "offenseid"}, {"tblpeople", "personid"}, {"tblpersonnel", "pid"},
        {"traffic", "tid"},    {"intervw", "iid"},          {"tblvehicle", "vid"},     {"weapons", "wid"}};
    return keys.contains({table, column});
}

// Finds a table's position in gTableDefs by going through the names in order and stopping at the
// first match. The result is the index that SetFieldDef takes: "tblicr" gives 12 with the present
// order. Since it depends on that order, an index should be looked up afresh and not stored for
// later versions of the definitions.
int TableIndex(const QString& name) {
    for (int t = 0; t < kTableCount; ++t) {
        // The definitions mix spellings such as TRAFFIC and tblICR, so case is ignored here,
        // unlike in IsAutoKey.
        if (gTableDefs[t].Name.compare(name, Qt::CaseInsensitive) == 0)
            return t;
    }
    // No valid position, so a caller has to test for it before using the result as an index.
    return -1;
}
