#pragma once
#include "core/data/tabledefs.h"

#include <QStringList>

struct ColumnInfo;

// The SQLite form of the definition. A text column is TEXT(n) COLLATE NOCASE with a check of its
// length, so that longer text is refused rather than cut; a memo is LONGTEXT COLLATE NOCASE; a
// date/time is DATETEXT holding ISO text; a Yes/No is INTEGER NOT NULL DEFAULT 0; a long is
// INTEGER, an integer SMALLINT, a double DOUBLE; a currency is CURRENCY holding whole
// ten-thousandths. An autonumber key is INTEGER PRIMARY KEY AUTOINCREMENT. A table without a key
// carries the hidden key vorna_rowid, which is none of the definition's columns.

inline const QString kSurrogateKey = QStringLiteral("vorna_rowid");

QString QuoteName(const QString& name);

// The declaration of a column for CREATE TABLE. Yes/No columns are never nullable.
QString ColumnDeclaration(const QString& name, int16_t type, int16_t size, bool nullable);
QString AutoKeyDeclaration(const QString& name);
QString SurrogateKeyDeclaration();
// True when the table has one of the eight autonumber keys.
bool HasAutoKey(const TableDefinition& table);
// CREATE TABLE for a table of the definition.
QString CreateTableSql(const TableDefinition& table);
QString CreateTableSql(const QString& name, const QStringList& declarations);
// CREATE INDEX IF NOT EXISTS for the link columns of a table, the orders of its list window and its
// look-ups.
QStringList CreateIndexSql(const TableDefinition& table);

// A column of a stored table as the database declares it.
struct ColumnInfo {
    QString name;
    QString declaredType;
    bool notNull = false;
    QString defaultValue;
    bool primaryKey = false;
};
// A stored column read back into the definition's terms.
struct StoredColumn {
    QString name;
    int16_t type = 0; // the ADO type value; 0 when the declared type is none of the definition's
    int16_t size = 0;
    bool nullable = true;
    bool primaryKey = false;
    QString declaration; // the column's declaration as stored, for a copy of the table
};
StoredColumn DecodeColumn(const ColumnInfo& column);
