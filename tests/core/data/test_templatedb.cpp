/*
 * Checks the rows that the template database stru2000.mdb carries. A first pass counts the rows of
 * each defined table; a second runs queries that return one value each and compares it with a
 * known entry. ReadStructureData() has to run first, because the loop takes its table names from
 * gTableDefs.
 */
#include "support/programfolder.h"

#include "core/data/maintenance.h"
#include "core/data/tabledefs.h"

namespace {

class TemplateDatabase : public ProgramTest {};

TEST_F(TemplateDatabase, HoldsTheCodeListsAndTheStartingRows) {
    ReadStructureData();
    MaintenanceConnection connection(folder->file("stru2000.mdb"), "template_test");
    const QSqlDatabase db = connection.db();

    // Lookup tables that no public code list or program list fills stay empty.
    const QStringList empty = {"tblTypeColor", "tblTypeMake"};
    for (int t = 0; t < kTableCount; ++t) {
        const QString& name = gTableDefs[t].Name;
        // The name is put into the statement as a quoted identifier, since a table name cannot be
        // bound as a parameter.
        const int rows = QueryValue(db, "SELECT count(*) FROM \"" + name + "\"").toInt();
        // DEFAULTS is tested by name before the class is asked, because it holds one row where the
        // other tables outside the lookup class must be empty.
        if (name == "DEFAULTS")
            EXPECT_EQ(rows, 1);
        else if (ClassifyTable(name) == TableClass::LookupTable && !empty.contains(name))
            EXPECT_GT(rows, 0) << name.toStdString();
        else
            EXPECT_EQ(rows, 0) << name.toStdString();
    }

    // Several facts are joined in one value: AProperty1 for code 220 is Group A, CrimeAgainst
    // Property and InfoProperty 1. Group is quoted because it is an SQL keyword. Where order
    // counts, a subquery sorts the rows before group_concat joins them, so CVWSOAP checks
    // SortOrder as well as the types.
    const std::pair<const char*, QVariant> facts[] = {
        {"SELECT Description FROM tblTypeVictim WHERE Code = 'I'", "Individual"},
        {"SELECT ExportCode FROM tblTypeLocation WHERE Code = 5", "14"},
        {"SELECT ExportCode FROM tblTypeLocation WHERE Code = 17", "19"},
        {"SELECT count(*) FROM tblTypeLocation", 31},
        {"SELECT Description FROM tblTypeProperty WHERE Code = '10'", "Drugs/Narcotics"},
        {"SELECT count(*) FROM tblTypeProperty", 42},
        {"SELECT \"Group\" || CrimeAgainst || InfoProperty FROM tblTypeCrime WHERE Code = '220'", "AProperty1"},
        {"SELECT \"Group\" FROM tblTypeCrime WHERE Code = '90D'", "B"},
        {"SELECT InfoWeapon || InfoType FROM tblTypeCrime WHERE Code = '13A'", "11"},
        {"SELECT group_concat(Type, '') FROM (SELECT Type FROM tblTypePeople ORDER BY SortOrder)", "CVWSOAP"},
        {"SELECT count(*) FROM tblTypeRelationship WHERE Code IN ('HR', 'VO', 'SE', 'ST')", 4},
        {"SELECT count(*) FROM tblTypeRelationship", 26},
        {"SELECT group_concat(Code, ',') FROM (SELECT Code FROM tblTypeUnit ORDER BY SortOrder LIMIT 4)",
         "GM,KG,OZ,LB"},
        {"SELECT OffenderUsed || ArmedWith FROM tblTypeWeapon WHERE Code = '11A'", "11"},
        {"SELECT OffenderUsed || ArmedWith FROM tblTypeWeapon WHERE Code = '01'", "01"},
        {"SELECT OffenderUsed || ArmedWith FROM tblTypeWeapon WHERE Code = '99'", "10"},
        {"SELECT count(*) FROM tblTypeCircumstance WHERE OffenseCode = '13A' AND Code = '07'", 0},
        {"SELECT Description FROM tblTypeCircumstance WHERE OffenseCode = '09A' AND Code = '07'", "Mercy Killing"},
        {"SELECT count(*) FROM tblTypeCircumstanceExtra WHERE OffenseCode = '09C'", 7},
        {"SELECT Code FROM tblTypeBias WHERE ExportCode = '88'", 88},
        {"SELECT group_concat(LossType, ',') FROM (SELECT LossType FROM tblTypeLoss WHERE Code = '220' AND AC = 'C' "
         "ORDER BY LossType)",
         "1,5,7,8"},
        {"SELECT group_concat(LossType, ',') FROM (SELECT LossType FROM tblTypeLoss WHERE Code = '35A' AND AC = 'A' "
         "ORDER BY LossType)",
         "1,8"},
        {"SELECT Description FROM tblTypeLoss WHERE Code = '250' AND AC = 'C' AND LossType = 3",
         "Counterfeited/Forged"},
        {"SELECT count(*) FROM tblTypeLoss WHERE Code IN (SELECT Code FROM tblTypeCrime WHERE InfoProperty = 0)", 0},
        {"SELECT CLHEAD1 || '/' || CLHEAD2 FROM DEFAULTS", "LAW ENFORCEMENT/COMMUNICATIONS LOG"},
    };
    // Both sides are compared as text, so a value such as 31 matches whether the database returns
    // it as a number or as text.
    for (const auto& [sql, expected] : facts)
        EXPECT_EQ(QueryValue(db, sql).toString(), expected.toString()) << sql;
}

} // namespace
