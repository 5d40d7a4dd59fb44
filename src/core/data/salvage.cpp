#include "core/data/salvage.h"
#include "core/data/database.h"
#include "core/data/dberror.h"
#include "core/data/maintenance.h"
#include "core/data/tabledefs.h"
#include "core/data/textindex.h"

#include <QScopeGuard>
#include <QSqlError>
#include <QSqlRecord>
#include <limits>
#include <optional>

namespace {

const QString kSource = QStringLiteral("vorna_salvage_source");
const QString kTarget = QStringLiteral("vorna_salvage_target");

QString Quoted(QString name) {
    return '"' + name.replace('"', "\"\"") + '"';
}

QSqlQuery Exec(const QString& connection, const QString& sql, const QVariantList& binds = {}) {
    QSqlQuery query = PrepareBound(QSqlDatabase::database(connection, false), sql, binds);
    if (!query.exec())
        throw DbErrorFrom(query.lastError());
    return query;
}

struct SchemaEntry {
    QString type, name, sql;
};

// One table's rows, read in row-id order past damaged pages.
class TableCopy {
public:
    explicit TableCopy(const QString& table) : m_name(table), m_table(Quoted(table)) {
        bool rowidAlias = false;
        QSqlQuery info = Exec(kSource, "PRAGMA table_info(" + m_table + ")");
        int keyColumns = 0;
        while (info.next()) {
            m_columns.append(Quoted(info.value(1).toString()));
            if (info.value(5).toInt() > 0) {
                ++keyColumns;
                rowidAlias = info.value(2).toString().compare("INTEGER", Qt::CaseInsensitive) == 0;
            }
        }
        // The row id is copied as well unless an INTEGER PRIMARY KEY column already carries it.
        m_withRowid = !(rowidAlias && keyColumns == 1);
        QStringList targets = m_columns;
        if (m_withRowid)
            targets.prepend("rowid");
        m_insert = "INSERT INTO " + m_table + " (" + targets.join(", ") + ") VALUES (" +
                   QStringList(targets.size(), "?").join(", ") + ")";
    }

    // Copies the readable rows; what could not be read when any was skipped.
    std::optional<LostRows> run() {
        const std::optional<qint64> held = heldRows();
        qint64 after = std::numeric_limits<qint64>::min();
        bool skipped = false;
        for (;;) {
            if (copyFrom(after))
                break;
            skipped = true;
            // The row after `after` cannot be read: skip the row alone when its key can be read,
            // else the damaged page it lies on.
            const auto next = nextRowid(after);
            if (!next)
                after = pastDamage(after);
            else if (*next == kNone)
                break;
            else
                after = *next;
            if (after == std::numeric_limits<qint64>::max())
                break;
        }
        if (held && *held > m_copied)
            return LostRows{m_name, *held - m_copied, *held};
        if (skipped && !held)
            return LostRows{m_name, -1, -1};
        return std::nullopt;
    }

private:
    static constexpr qint64 kNone = std::numeric_limits<qint64>::min();

    // Copies the rows after the row id; true at the end of the table, false at a damaged row, with
    // `after` moved to the last row copied.
    bool copyFrom(qint64& after) {
        QSqlQuery rows(QSqlDatabase::database(kSource, false));
        rows.setForwardOnly(true);
        const QString columns = "rowid" + (m_columns.isEmpty() ? QString() : ", " + m_columns.join(", "));
        if (!rows.prepare("SELECT " + columns + " FROM " + m_table + " WHERE rowid > ? ORDER BY rowid"))
            throw DbErrorFrom(rows.lastError());
        rows.addBindValue(after);
        if (!rows.exec())
            return false;
        while (rows.next()) {
            QVariantList values;
            for (int i = m_withRowid ? 0 : 1; i < rows.record().count(); ++i)
                values.append(rows.value(i));
            Exec(kTarget, m_insert, values);
            after = rows.value(0).toLongLong();
            ++m_copied;
        }
        return !rows.lastError().isValid();
    }

    // The number of rows the damaged file holds, as SQLite counts them (over an index of the table
    // when there is one, which a damaged page of the table itself leaves whole); nothing when
    // that cannot be read either.
    std::optional<qint64> heldRows() {
        QSqlQuery count(QSqlDatabase::database(kSource, false));
        if (count.exec("SELECT count(*) FROM " + m_table) && count.next())
            return count.value(0).toLongLong();
        return std::nullopt;
    }

    // The first row id after `after`: kNone at the end of the table, nothing when unreadable.
    std::optional<qint64> nextRowid(qint64 after) {
        QSqlQuery key(QSqlDatabase::database(kSource, false));
        key.setForwardOnly(true);
        key.prepare("SELECT rowid FROM " + m_table + " WHERE rowid > ? ORDER BY rowid LIMIT 1");
        key.addBindValue(after);
        if (!key.exec())
            return std::nullopt;
        if (key.next())
            return key.value(0).toLongLong();
        if (key.lastError().isValid())
            return std::nullopt;
        return kNone;
    }

    // The smallest row id past a damaged page, found by doubling the step and then halving it.
    qint64 pastDamage(qint64 base) {
        const qint64 max = std::numeric_limits<qint64>::max();
        auto readable = [&](qint64 step) { return nextRowid(base + step).has_value(); };
        qint64 bad = 0, good = 1;
        while (!readable(good)) {
            bad = good;
            if (good > (max - base) / 2)
                return max;
            good *= 2;
        }
        while (good - bad > 1) {
            const qint64 mid = bad + (good - bad) / 2;
            (readable(mid) ? good : bad) = mid;
        }
        return base + good;
    }

    QString m_name;
    QString m_table;
    QStringList m_columns;
    qint64 m_copied = 0;
    bool m_withRowid = true;
    QString m_insert;
};

// The schema's tables, indexes and triggers; the text indexes are made afresh from the rows copied.
QList<SchemaEntry> ReadSchema() {
    QList<SchemaEntry> schema;
    QSqlQuery query = Exec(kSource, "SELECT type, name, sql FROM sqlite_master WHERE sql IS NOT NULL ORDER BY rowid");
    while (query.next()) {
        const QString name = query.value(1).toString();
        if (TextIndexedTable(name).isEmpty())
            schema.append({query.value(0).toString(), name, query.value(2).toString()});
    }
    if (query.lastError().isValid())
        throw DbErrorFrom(query.lastError());
    return schema;
}

// The autonumber counters, as far as they can be read.
void CopySequences() {
    QSqlQuery sequences(QSqlDatabase::database(kSource, false));
    if (!sequences.exec("SELECT name, seq FROM sqlite_sequence"))
        return;
    Exec(kTarget, "DELETE FROM sqlite_sequence");
    while (sequences.next())
        Exec(kTarget, "INSERT INTO sqlite_sequence (name, seq) VALUES (?, ?)",
             {sequences.value(0), sequences.value(1)});
}

// Copies every readable row of the source connection's file into a new file.
QList<LostRows> CopyReadableRows(const QString& target) {
    QList<LostRows> lost;
    const QList<SchemaEntry> schema = ReadSchema();
    OpenConnection(kTarget, target);
    const auto closeTarget = qScopeGuard([] { CloseConnection(kTarget); });
    Transaction transaction(QSqlDatabase::database(kTarget, false));
    bool sequences = false;
    for (const SchemaEntry& entry : schema) {
        if (entry.type != "table")
            continue;
        if (entry.name.startsWith("sqlite_", Qt::CaseInsensitive)) {
            sequences = sequences || entry.name.compare("sqlite_sequence", Qt::CaseInsensitive) == 0;
            continue;
        }
        Exec(kTarget, entry.sql);
        if (const std::optional<LostRows> table = TableCopy(entry.name).run())
            lost.append(*table);
    }
    if (sequences)
        CopySequences();
    for (const SchemaEntry& entry : schema) {
        if (entry.type != "table")
            Exec(kTarget, entry.sql);
    }
    CreateTextIndexes(QSqlDatabase::database(kTarget, false));
    QSqlQuery version = Exec(kSource, "PRAGMA user_version");
    if (version.next())
        Exec(kTarget, "PRAGMA user_version = " + QString::number(version.value(0).toLongLong()));
    transaction.Commit();
    return lost;
}

} // namespace

QList<LostRows> RepairDatabaseFile(const QString& path, const QString& work,
                                   const std::function<void(QList<LostRows>&)>& beforeSwap) {
    // An empty file is refused unopened: its first write transaction would make it a new database.
    CheckDatabaseFileHeader(path);
    OpenConnection(kSource, path, OpenMode::Exclusive);
    const auto closeSource = qScopeGuard([] { CloseConnection(kSource); });
    CheckWholeDatabase(QSqlDatabase::database(kSource, false), path);
    QList<LostRows> lost = CopyReadableRows(work);
    if (beforeSwap)
        beforeSwap(lost);
    ReplaceDatabaseFile(work, path);
    return lost;
}

QList<LostRows> RowsLostSince(const QString& before, const QString& after) {
    MaintenanceConnection connection(after, "vorna_rows_lost");
    const QSqlDatabase db = connection.db();
    AttachDatabaseReadOnly(db, before, "before");
    QList<LostRows> lost;
    for (int i = 0; i < kTableCount; ++i) {
        const QString table = Quoted(gTableDefs[i].Name);
        const qint64 held = QueryValue(db, "SELECT count(*) FROM before." + table).toLongLong();
        const qint64 kept = QueryValue(db, "SELECT count(*) FROM main." + table).toLongLong();
        if (held > kept)
            lost.append({gTableDefs[i].Name, held - kept, held});
    }
    DetachDatabase(db, "before");
    return lost;
}
