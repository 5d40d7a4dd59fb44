#include "core/data/schema.h"
#include "core/data/apperror.h"
#include "core/data/general.h"
#include "core/data/maintenance.h"
#include "core/data/state.h"
#include "core/data/tablesql.h"
#include "core/data/textindex.h"

#include <QFile>
#include <QSqlQuery>

namespace {

const QString kTemplateAlias = QStringLiteral("template");

const StoredColumn* FindColumn(const QList<StoredColumn>& columns, const QString& name) {
    for (const StoredColumn& c : columns) {
        if (c.name.compare(name, Qt::CaseInsensitive) == 0)
            return &c;
    }
    return nullptr;
}

QList<StoredColumn> DecodedColumns(const QSqlDatabase& db, const QString& schema, const QString& table) {
    QList<StoredColumn> columns;
    for (const ColumnInfo& c : StoredColumns(db, schema, table))
        columns.append(DecodeColumn(c));
    return columns;
}

// Copies the template's rows of a table into it, column by column of the same name.
void CopyFromTemplate(const QSqlDatabase& db, const TableDefinition& def) {
    const QString source = StoredTableName(db, kTemplateAlias, def.Name);
    if (source.isEmpty())
        throw AppError(3078, "The template database has no table '" + def.Name + "'.");
    const QList<StoredColumn> sourceColumns = DecodedColumns(db, kTemplateAlias, source);
    QStringList target, from;
    for (const StoredColumn& c : DecodedColumns(db, "main", def.Name)) {
        const StoredColumn* match = FindColumn(sourceColumns, c.name);
        if (match && c.name.compare(kSurrogateKey, Qt::CaseInsensitive) != 0) {
            target.append(QuoteName(c.name));
            from.append(QuoteName(match->name));
        }
    }
    ExecSql(db, "INSERT INTO main." + QuoteName(def.Name) + " (" + target.join(", ") + ") SELECT " + from.join(", ") +
                    " FROM " + QuoteName(kTemplateAlias) + "." + QuoteName(source));
}

// Brings the columns of an existing table in line with the definition. A missing column is added
// (Null in existing rows, Yes/No False); a text column whose length differs, or that refuses Null,
// is made as defined and keeps its values (text longer than the new length is refused, which
// fails the sync); a column of another type is left as it is; a column that the definition does
// not know is dropped with its data. SQLite changes columns by rebuilding the table: a new table
// is made, the rows are copied with their keys, the old table is dropped and the new one renamed.
void AlignColumns(const QSqlDatabase& db, const TableDefinition& def, const QString& storedName) {
    const QList<StoredColumn> stored = DecodedColumns(db, "main", storedName);
    QStringList declarations, target, from;
    bool rebuild = false;
    bool hasKey = false;
    int kept = 0;
    for (int i = 0; i < def.columnCount(); ++i) {
        const ColumnDefinition& col = def.Columns[i];
        const StoredColumn* s = FindColumn(stored, col.Name);
        const bool asDefined = s == nullptr || (s->type == adVarWChar && !s->nullable) ||
                               (s->type == col.Type && col.Type == adVarWChar && s->size != col.Size);
        if (asDefined) {
            declarations.append(ColumnDeclaration(col.Name, col.Type, col.Size, col.Type != adBoolean));
            rebuild = true;
        } else if (s->type == col.Type) {
            declarations.append(s->primaryKey ? AutoKeyDeclaration(col.Name)
                                              : ColumnDeclaration(col.Name, s->type, s->size, s->nullable));
            hasKey = hasKey || s->primaryKey;
        } else {
            declarations.append(s->declaration);
            hasKey = hasKey || s->primaryKey;
        }
        if (s) {
            target.append(QuoteName(s->type == col.Type || asDefined ? col.Name : s->name));
            from.append(QuoteName(s->name));
            ++kept;
        }
    }
    if (!hasKey) {
        declarations.append(SurrogateKeyDeclaration());
        const StoredColumn* surrogate = FindColumn(stored, kSurrogateKey);
        if (surrogate)
            ++kept;
        else
            rebuild = true;
        target.append(QuoteName(kSurrogateKey));
        from.append(surrogate ? QuoteName(surrogate->name) : "rowid");
    }
    if (kept < stored.size())
        rebuild = true;
    if (!rebuild)
        return;

    const QString work = "vorna_rebuild";
    const qint64 counter = AutoNumberCounter(db, storedName);
    ExecSql(db, CreateTableSql(work, declarations));
    ExecSql(db, "INSERT INTO " + QuoteName(work) + " (" + target.join(", ") + ") SELECT " + from.join(", ") + " FROM " +
                    QuoteName(storedName));
    ExecSql(db, "DROP TABLE " + QuoteName(storedName));
    ExecSql(db, "ALTER TABLE " + QuoteName(work) + " RENAME TO " + QuoteName(def.Name));
    if (counter > AutoNumberCounter(db, def.Name))
        SetAutoNumberCounter(db, def.Name, counter);
}

void SyncTable(const QSqlDatabase& db, const TableDefinition& def) {
    const TableClass tableClass = ClassifyTable(def.Name);
    const QString storedName = StoredTableName(db, "main", def.Name);
    const QString name = "main." + QuoteName(def.Name);
    if (storedName.isEmpty()) {
        ExecSql(db, CreateTableSql(def));
        if (tableClass != TableClass::RecordTable)
            CopyFromTemplate(db, def);
    } else {
        AlignColumns(db, def, storedName);
        if (tableClass == TableClass::LookupTable) {
            ExecSql(db, "DELETE FROM " + name);
            CopyFromTemplate(db, def);
        } else if (tableClass == TableClass::ConfigurationTable &&
                   QueryValue(db, "SELECT count(*) FROM " + name).toLongLong() == 0) {
            CopyFromTemplate(db, def);
        }
    }
    for (const QString& sql : CreateIndexSql(def))
        ExecSql(db, sql);
}

} // namespace

std::optional<SchemaFailure> BuildSchema(const std::function<void(double)>& progress) {
    int tableIndex = kTableCount;
    try {
        const QString templatePath = ProgramFile("stru2000.mdb");
        // Only a database of the program, of this edition or an earlier one, is brought to the
        // definition: nothing is written into another program's file or an export file.
        if (gDbExisted)
            CheckWholeDatabaseFile(gDbPath, RequiredTables::SetUp);
        // The whole sync is one transaction on a connection that holds the file for itself: a
        // failure leaves the database as it was.
        MaintenanceConnection connection(gDbPath, "vorna_schema", true);
        const QSqlDatabase db = connection.db();
        // A database just made from the template holds nothing to keep: the last backup stays.
        if (gDbExisted)
            WriteBackup([&](const QString& work) { ExecSql(db, "VACUUM INTO ?", {work}); });
        AttachDatabase(db, templatePath, kTemplateAlias);
        ExecSql(db, "BEGIN IMMEDIATE");
        try {
            for (tableIndex = 0; tableIndex < kTableCount; ++tableIndex) {
                if (tableIndex % 2 == 0)
                    progress(tableIndex / double(kTableCount));
                SyncTable(db, gTableDefs[tableIndex]);
            }
            EnsureTextIndexes(db);
            ExecSql(db, "COMMIT");
        } catch (...) {
            QSqlQuery(db).exec("ROLLBACK");
            throw;
        }
        progress(1);
        DetachDatabase(db, kTemplateAlias);
        return std::nullopt;
    } catch (const AppError& e) {
        return SchemaFailure{e.number(), e.description(), tableIndex};
    } catch (...) {
        return SchemaFailure{0, QString(), tableIndex};
    }
}
