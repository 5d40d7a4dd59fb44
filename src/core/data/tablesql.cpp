/*
 * Translates table definitions into SQLite CREATE TABLE and CREATE INDEX statements, and
 * translates the columns of a stored table back into the same type values. The two directions
 * depend on each other: the type words written when a column is declared are the ones matched when
 * it is decoded, so a change to one side needs the same change on the other. Key columns are
 * recognised through IsAutoKey, and a table without such a key gets the surrogate key. The
 * functions return text or structs and run no SQL themselves.
 */
#include "core/data/tablesql.h"
#include "core/data/keyedselect.h"
#include "core/data/listorders.h"

#include <QRegularExpression>
#include <algorithm>

// Doubling inner quotes keeps the name a single identifier: a"b becomes "a""b".
QString QuoteName(const QString& name) {
    QString quoted = name;
    quoted.replace('"', "\"\"");
    return '"' + quoted + '"';
}

QString ColumnDeclaration(const QString& name, int16_t type, int16_t size, bool nullable) {
    const QString q = QuoteName(name);
    QString declaration;
    switch (type) {
    case adVarWChar:
        // SQLite does not enforce the n of TEXT(n), hence the CHECK. For a column SSN of size 11
        // it reads length("SSN") <= 11; a NULL passes, because a CHECK fails on false alone.
        declaration = QString("%1 TEXT(%2) COLLATE NOCASE CHECK(length(%1) <= %2)").arg(q).arg(size);
        break;
    case adLongVarWChar:
        declaration = q + " LONGTEXT COLLATE NOCASE";
        break;
    case adDate:
        declaration = q + " DATETEXT";
        break;
    case adBoolean:
        // Returns at once because NOT NULL is already part of the text; `nullable` has no effect
        // here.
        return q + " INTEGER NOT NULL DEFAULT 0";
    case adInteger:
        declaration = q + " INTEGER";
        break;
    case adSmallInt:
        declaration = q + " SMALLINT";
        break;
    case adDouble:
        declaration = q + " DOUBLE";
        break;
    case adCurrency:
        declaration = q + " CURRENCY";
        break;
    default:
        // An unknown type value yields the bare name, which SQLite accepts as a column without a
        // type.
        declaration = q;
        break;
    }
    return nullable ? declaration : declaration + " NOT NULL";
}

QString AutoKeyDeclaration(const QString& name) {
    // SQLite allows AUTOINCREMENT on exactly INTEGER PRIMARY KEY, so the type word cannot be
    // varied here.
    return QuoteName(name) + " INTEGER PRIMARY KEY AUTOINCREMENT";
}

QString SurrogateKeyDeclaration() {
    return AutoKeyDeclaration(kSurrogateKey);
}

bool HasAutoKey(const TableDefinition& table) {
    for (int c = 0; c < table.columnCount(); ++c) {
        // IsAutoKey expects both names in lower case.
        if (IsAutoKey(table.Name.toLower(), table.Columns[c].Name.toLower()))
            return true;
    }
    return false;
}

QString CreateTableSql(const QString& name, const QStringList& declarations) {
    // The declarations are joined as they come, so their names must already be quoted.
    return "CREATE TABLE " + QuoteName(name) + " (" + declarations.join(", ") + ")";
}

QString CreateTableSql(const TableDefinition& table) {
    QStringList declarations;
    for (int c = 0; c < table.columnCount(); ++c) {
        const ColumnDefinition& col = table.Columns[c];
        if (IsAutoKey(table.Name.toLower(), col.Name.toLower()))
            declarations.append(AutoKeyDeclaration(col.Name));
        else
            declarations.append(ColumnDeclaration(col.Name, col.Type, col.Size, col.Type != adBoolean));
    }
    // Appended last, so the defined columns keep the positions of their slots.
    if (!HasAutoKey(table))
        declarations.append(SurrogateKeyDeclaration());
    return CreateTableSql(table.Name, declarations);
}

namespace {

// The orders in which the list windows show the tables that grow without end, and the look-ups of
// a person by SSN, each with the name of the index that serves it.
struct IndexedOrder {
    const char* table;
    const char* index;
    QString orderBy;
};
// A table may have several entries, and each gives one index. Table names are matched here with
// exact case.
const IndexedOrder kIndexedOrders[] = {
    {"COMMLOG", "ix_COMMLOG_date", "LOG_DATE, LOG_TIME"},
    {"COMMLOG", "ix_COMMLOG_time", "LOG_TIME, LOG_DATE"},
    {"JOURNAL", "ix_JOURNAL_date", "JRN_DATE, JRN_TIME"},
    {"JOURNAL", "ix_JOURNAL_time", "JRN_TIME, JRN_DATE"},
    {"tblICR", "ix_tblICR_list", kIcrListOrder},
    {"tblICR", "ix_tblICR_year", kIcrYearOrder},
    {"tblICR", "ix_tblICR_type", "ReportType DESC, IncidNo"},
    {"tblICR", "ix_tblICR_status", "ICRstatus, IncidNo DESC"},
    {"tblICR", "ix_tblICR_start", "StartDate DESC, StartTime DESC"},
    {"tblICR", "ix_tblICR_starttime", "StartTime DESC, StartDate DESC"},
    {"tblICR", "ix_tblICR_number", "IncidNo DESC"},
    {"tblICR", "ix_tblICR_location", "ICRlocation, IncidNo"},
    {"tblICR", "ix_tblICR_author", "Author, IncidNo"},
    {"tblPERSONNEL", "ix_tblPERSONNEL_name", "LastName, FirstName"},
    {"tblPERSONNEL", "ix_tblPERSONNEL_street", kStreetOrder},
    {"LEAVE", "ix_LEAVE_name", "LNAME, FNAME"},
    {"LEAVE", "ix_LEAVE_date", "DATE, TIME"},
    {"tblPERSONNEL", "ix_tblPERSONNEL_SSN", "SSN"},
    {"tblPeople", "ix_tblPeople_SSN", "SSN"},
};

// The columns of an index that gives the rows in that order, the key last: an order whose every
// term descends reads the index backwards; any other keeps each term's direction.
QString IndexColumns(const QString& orderBy) {
    const std::vector<OrderTerm> terms = ParseOrderBy(orderBy);
    // "StartDate DESC, StartTime DESC" gives the columns StartDate, StartTime, read backwards.
    // "ReportType DESC, IncidNo" mixes directions and so keeps its DESC.
    const bool allDesc = std::all_of(terms.begin(), terms.end(), [](const OrderTerm& t) { return t.desc; });
    QStringList columns;
    for (const OrderTerm& t : terms)
        columns << t.expr + (t.desc && !allDesc ? " DESC" : "");
    return columns.join(", ");
}

} // namespace

QStringList CreateIndexSql(const TableDefinition& table) {
    static const QStringList links = {"IncidID", "OffenseID", "PersonID", "PID"};
    QStringList sql;
    for (int c = 0; c < table.columnCount(); ++c) {
        const QString& column = table.Columns[c].Name;
        // A link column that is the table's own autonumber key is skipped, since the primary key
        // already serves that look-up.
        if (links.contains(column) && !IsAutoKey(table.Name.toLower(), column.toLower())) {
            // IF NOT EXISTS goes by the index name alone: an index already stored under it stays
            // as it is, even when its columns differ.
            sql.append("CREATE INDEX IF NOT EXISTS " + QuoteName("ix_" + table.Name + "_" + column) + " ON " +
                       QuoteName(table.Name) + " (" + QuoteName(column) + ")");
        }
    }
    for (const IndexedOrder& order : kIndexedOrders) {
        if (table.Name == order.table) {
            sql.append("CREATE INDEX IF NOT EXISTS " + QuoteName(order.index) + " ON " + QuoteName(table.Name) + " (" +
                       IndexColumns(order.orderBy) + ")");
        }
    }
    return sql;
}

StoredColumn DecodeColumn(const ColumnInfo& column) {
    StoredColumn stored{column.name, 0, 0, !column.notNull, column.primaryKey, {}};
    const QString declared = column.declaredType.trimmed().toUpper();
    // Matched against the trimmed, upper-case declaration, so "text (20)" decodes as text of size
    // 20.
    static const QRegularExpression text(R"(^TEXT\s*\(\s*(\d+)\s*\)$)");
    if (const auto m = text.match(declared); m.hasMatch()) {
        stored.type = adVarWChar;
        stored.size = int16_t(m.captured(1).toInt());
    } else if (declared == "LONGTEXT" || declared == "TEXT") {
        stored.type = adLongVarWChar;
    } else if (declared == "DATETEXT") {
        stored.type = adDate;
    } else if (declared == "INTEGER") {
        // Yes/No and long share the word INTEGER; NOT NULL together with default 0 tells them
        // apart. An INTEGER that is NOT NULL without that default stays a long.
        const bool yesNo = column.notNull && column.defaultValue == "0" && !column.primaryKey;
        stored.type = yesNo ? adBoolean : adInteger;
    } else if (declared == "SMALLINT") {
        stored.type = adSmallInt;
    } else if (declared == "DOUBLE") {
        stored.type = adDouble;
    } else if (declared == "CURRENCY") {
        stored.type = adCurrency;
    }

    // The declaration is rebuilt from the decoded type, so the collation and length check return
    // although ColumnInfo does not carry them.
    if (stored.primaryKey && stored.type == adInteger)
        stored.declaration = AutoKeyDeclaration(column.name);
    else if (stored.type != 0)
        stored.declaration = ColumnDeclaration(column.name, stored.type, stored.size, stored.nullable);
    else {
        // Type 0: the declared type, NOT NULL and default are passed on as the database reported
        // them, with the type in its original case.
        stored.declaration = QuoteName(column.name) + (declared.isEmpty() ? "" : " " + column.declaredType) +
                             (column.notNull ? " NOT NULL" : "") +
                             (column.defaultValue.isEmpty() ? "" : " DEFAULT " + column.defaultValue);
    }
    return stored;
}
