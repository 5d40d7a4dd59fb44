#pragma once
#include <QString>
#include <array>
#include <cstdint>

// The built-in definition of the database: 40 tables, each an ordered list of columns with a name,
// an ADO data type value and a size (the length of a text column).

enum AdoType : int16_t {
    adSmallInt = 2,       // integer (16-bit)
    adInteger = 3,        // long (32-bit integer)
    adDouble = 5,         // double
    adCurrency = 6,       // currency
    adDate = 7,           // date/time
    adBoolean = 11,       // Yes/No
    adVarWChar = 130,     // text of Size characters
    adLongVarWChar = 203, // memo
};

struct ColumnDefinition {
    QString Name;
    int16_t Type = 0;
    int16_t Size = 0;
};

struct TableDefinition {
    QString Name;
    std::array<ColumnDefinition, 61> Columns;
    // The columns from slot 0 up to the first empty name.
    int columnCount() const;
};

// Tables 0 to 39 hold the definition; entry 40 stays empty.
inline constexpr int kTableCount = 40;
inline std::array<TableDefinition, 41> gTableDefs;

// How the schema build seeds a table.
enum class TableClass { LookupTable, ConfigurationTable, RecordTable };
TableClass ClassifyTable(const QString& tableName);

// Stores one column of the definition at that table and slot.
void SetFieldDef(int table, int column, const QString& name, int16_t type, int16_t size);
// Fills gTableDefs with the 40 tables.
void ReadStructureData();
// True for the eight autonumber keys, both names given in lower case.
bool IsAutoKey(const QString& table, const QString& column);
// The index of a table of the definition, its name compared without regard to case; -1 if none.
int TableIndex(const QString& name);
