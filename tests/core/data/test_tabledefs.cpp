/*
 * Holds the table definitions to fixed names, types, sizes and keys, then builds the tables in a
 * new database file and reads them back. The fixture calls ReadStructureData() before each test to
 * fill the global gTableDefs, which the tests walk by index. The last test sends the definitions
 * through CreateTableSql, StoredColumns and DecodeColumn, expects the same columns to come out,
 * and then tries writes that the created tables must refuse.
 */
#include "core/data/apperror.h"
#include "core/data/maintenance.h"
#include "core/data/tabledefs.h"
#include "core/data/tablesql.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class TableDefs : public ::testing::Test {
protected:
    void SetUp() override { ReadStructureData(); }
};

TEST_F(TableDefs, FortyTablesOfFourHundredEighteenColumnsInDefinitionOrder) {
    const QStringList expected = {"COMMAND",
                                  "COMMLOG",
                                  "DEFAULTS",
                                  "INTERVW",
                                  "JOURNAL",
                                  "LEAVE",
                                  "LOCATION",
                                  "OFFICER",
                                  "QTCL",
                                  "QUICKTXT",
                                  "STATUS",
                                  "tblEnclosure",
                                  "tblICR",
                                  "tblOffense",
                                  "tblPeople",
                                  "tblPeopleArrest",
                                  "tblPeopleDescription",
                                  "tblPeopleOffense",
                                  "tblPERSONNEL",
                                  "tblProperty",
                                  "tblReview",
                                  "tblTypeActivity",
                                  "tblTypeBias",
                                  "tblTypeCircumstance",
                                  "tblTypeCircumstanceExtra",
                                  "tblTypeColor",
                                  "tblTypeCrime",
                                  "tblTypeDrug",
                                  "tblTypeLocation",
                                  "tblTypeLoss",
                                  "tblTypeMake",
                                  "tblTypePeople",
                                  "tblTypeProperty",
                                  "tblTypeRelationship",
                                  "tblTypeUnit",
                                  "tblTypeVictim",
                                  "tblTypeWeapon",
                                  "tblVEHICLE",
                                  "TRAFFIC",
                                  "WEAPONS"};
    QStringList names;
    int columns = 0;
    for (int t = 0; t < kTableCount; ++t) {
        names.append(gTableDefs[t].Name);
        columns += gTableDefs[t].columnCount();
    }
    EXPECT_EQ(names, expected);
    EXPECT_EQ(columns, 418);
    // The entry after the last table is an empty one: index 40 must be readable, with no name and
    // no columns.
    EXPECT_TRUE(gTableDefs[40].Name.isEmpty());
    EXPECT_EQ(gTableDefs[40].columnCount(), 0);
    // Index 12 is tblICR, whose 52 columns fill slots 0 to 51; slot 52 is the empty one that
    // follows them.
    EXPECT_EQ(gTableDefs[12].columnCount(), 52);
    EXPECT_TRUE(gTableDefs[12].Columns[52].Name.isEmpty());
}

// One expected column: its table, its place counted from 0, and its name, type and size. The size
// is compared for adVarWChar only, so the 0 given with other types checks nothing.
struct ColumnCase {
    const char* table;
    int slot;
    const char* name;
    int16_t type;
    int16_t size;
};

TEST_F(TableDefs, ColumnsKeepTheirExactNamesTypesAndSizes) {
    const ColumnCase cases[] = {
        {"COMMAND", 0, "DUTYSTN", adVarWChar, 50},
        {"COMMLOG", 0, "LOG_DATE", adDate, 0},
        {"DEFAULTS", 15, "LOCKALL", adBoolean, 0},
        {"JOURNAL", 5, "INCIDENT", adLongVarWChar, 0},
        {"tblPERSONNEL", 7, "BRANCH", adSmallInt, 0},
        {"tblPERSONNEL", 9, "Status", adSmallInt, 0},
        {"tblPERSONNEL", 39, "OTHERINFO", adVarWChar, 100},
        {"tblVEHICLE", 4, "VehYear", adVarWChar, 4},
        {"tblPeopleArrest", 9, "Dispostion", adVarWChar, 1},
        {"tblPeopleOffense", 12, "Offender01", adInteger, 0},
        {"tblPeopleOffense", 31, "Relationship10", adVarWChar, 2},
        {"tblProperty", 9, "Value", adCurrency, 0},
        {"tblProperty", 16, "DrugQty1", adDouble, 0},
        {"tblICR", 51, "ReferredTo", adSmallInt, 0},
        {"tblEnclosure", 2, "Description", adVarWChar, 255},
        {"tblTypeCrime", 4, "Group", adVarWChar, 1},
        {"WEAPONS", 6, "REMARKS", adVarWChar, 50},
    };
    for (const ColumnCase& c : cases) {
        const int t = TableIndex(c.table);
        // Stops here on an unknown table, since a negative index would read outside gTableDefs
        // below.
        ASSERT_GE(t, 0) << c.table;
        EXPECT_EQ(gTableDefs[t].Name, c.table);
        const ColumnDefinition& col = gTableDefs[t].Columns[c.slot];
        EXPECT_EQ(col.Name, c.name) << c.table << " " << c.slot;
        EXPECT_EQ(col.Type, c.type) << c.name;
        if (c.type == adVarWChar) {
            EXPECT_EQ(col.Size, c.size) << c.name;
        }
    }
}

TEST_F(TableDefs, AutoKeysAndTableClasses) {
    const std::pair<const char*, const char*> keys[] = {
        {"tblicr", "incidid"}, {"tbloffense", "offenseid"}, {"tblpeople", "personid"}, {"tblpersonnel", "pid"},
        {"traffic", "tid"},    {"intervw", "iid"},          {"tblvehicle", "vid"},     {"weapons", "wid"}};
    for (const auto& [table, column] : keys)
        EXPECT_TRUE(IsAutoKey(table, column)) << table;
    // IsAutoKey compares exactly and expects lower case, so callers lower both names first; the
    // same key in its stored spelling is not recognised.
    EXPECT_FALSE(IsAutoKey("tblICR", "IncidID"));
    // A key column counts only with its own table: pid belongs to tblpersonnel and incidid to
    // tblicr.
    EXPECT_FALSE(IsAutoKey("tblpeople", "pid"));
    EXPECT_FALSE(IsAutoKey("tbloffense", "incidid"));

    // The three counts must add up to the 40 tables: 16 + 6 + 18. The 16 lookup tables are as many
    // as the names that begin with tblType.
    int lookup = 0, configuration = 0, record = 0;
    for (int t = 0; t < kTableCount; ++t) {
        switch (ClassifyTable(gTableDefs[t].Name)) {
        case TableClass::LookupTable:
            ++lookup;
            break;
        case TableClass::ConfigurationTable:
            ++configuration;
            break;
        case TableClass::RecordTable:
            ++record;
            break;
        }
    }
    EXPECT_EQ(lookup, 16);
    EXPECT_EQ(configuration, 6);
    EXPECT_EQ(record, 18);
    EXPECT_EQ(ClassifyTable("QUICKTXT"), TableClass::RecordTable);
    // Here the case of the name does not matter, unlike in IsAutoKey.
    EXPECT_EQ(ClassifyTable("qtcl"), TableClass::ConfigurationTable);
    EXPECT_EQ(ClassifyTable("tbltypecrime"), TableClass::LookupTable);
}

// Every table created from the definition reads back as the definition, refuses text longer than
// its column, compares text without regard to case and never holds Null in a Yes/No column.
TEST_F(TableDefs, CreatedTablesMatchTheDefinitionAndEnforceIt) {
    // Declared before the connection and so destroyed after it: the folder outlives the connection
    // to the file in it.
    QTemporaryDir dir;
    MaintenanceConnection connection(dir.filePath("t.mdb"), "tabledefs");
    const QSqlDatabase db = connection.db();
    for (int t = 0; t < kTableCount; ++t) {
        const TableDefinition& def = gTableDefs[t];
        ExecSql(db, CreateTableSql(def));
        const QList<ColumnInfo> stored = StoredColumns(db, "main", def.Name);
        // A table without an auto key gets one more column, kSurrogateKey, after the defined ones.
        // The stored count is then one higher, and the slots of the defined columns do not shift.
        const bool keyless = !HasAutoKey(def);
        ASSERT_EQ(stored.size(), def.columnCount() + (keyless ? 1 : 0)) << def.Name.toStdString();
        if (keyless) {
            EXPECT_EQ(stored.last().name, kSurrogateKey);
        }
        for (int c = 0; c < def.columnCount(); ++c) {
            const StoredColumn s = DecodeColumn(stored[c]);
            EXPECT_EQ(s.name, def.Columns[c].Name);
            EXPECT_EQ(s.type, def.Columns[c].Type) << s.name.toStdString();
            EXPECT_EQ(s.size, def.Columns[c].Size) << s.name.toStdString();
            EXPECT_EQ(s.primaryKey, IsAutoKey(def.Name.toLower(), s.name.toLower()));
        }
    }

    // TEXT holds 50 characters: a text of exactly 50 goes in, and one of 51 is refused with
    // kErrTextTooLong.
    ExecSql(db, "INSERT INTO STATUS (CODE, TEXT) VALUES ('a', ?)", {QString(50, 'x')});
    try {
        ExecSql(db, "INSERT INTO STATUS (CODE, TEXT) VALUES ('b', ?)", {QString(51, 'x')});
        // Reached only if the insert did not throw.
        ADD_FAILURE() << "a text longer than its column was stored";
    } catch (const AppError& e) {
        EXPECT_EQ(e.number(), kErrTextTooLong);
    }
    // The row was stored with the code a; finding it as A shows that the comparison ignores case.
    EXPECT_EQ(QueryValue(db, "SELECT count(*) FROM STATUS WHERE CODE = 'A'").toInt(), 1);

    ExecSql(db, "INSERT INTO OFFICER (LNAME) VALUES ('Smith')");
    EXPECT_EQ(QueryValue(db, "SELECT SUPER FROM OFFICER").toInt(), 0);
    // An update to Null is refused with an error, so code that clears a Yes/No column must write
    // 0.
    EXPECT_THROW(ExecSql(db, "UPDATE OFFICER SET SUPER = NULL"), AppError);
}

} // namespace
