#include "core/data/textindex.h"
#include "core/data/maintenance.h"
#include "core/data/tablesql.h"

#include <QList>
#include <QRegularExpression>
#include <QStringList>

namespace {

// One text index: the table, its key (the row id) and the indexed column. SQLite keeps the index
// in tables named after it ("<name>_data", ...); its triggers are "<name>_insert", "_delete" and
// "_update".
struct TextIndex {
    QString table;
    QString key;
    QString column;
    QString name;
};

const QList<TextIndex>& TextIndexes() {
    static const QList<TextIndex> indexes = {{"COMMLOG", kSurrogateKey, "MESSAGE", "COMMLOG_text"}};
    return indexes;
}

QString Trigger(const TextIndex& index, const char* event) {
    return index.name + "_" + event;
}

// The statements that write the row's text into the index or take it out, for a trigger.
QString Added(const TextIndex& index, const char* row) {
    return QString("INSERT INTO %1 (rowid, %2) VALUES (%3.%4, %3.%2);")
        .arg(QuoteName(index.name), QuoteName(index.column), row, QuoteName(index.key));
}

QString Removed(const TextIndex& index, const char* row) {
    return QString("INSERT INTO %1 (%1, rowid, %2) VALUES ('delete', %3.%4, %3.%2);")
        .arg(QuoteName(index.name), QuoteName(index.column), row, QuoteName(index.key));
}

void Create(const QSqlDatabase& db, const TextIndex& index) {
    const QString table = QuoteName(index.table);
    for (const char* event : {"insert", "delete", "update"})
        ExecSql(db, "DROP TRIGGER IF EXISTS " + QuoteName(Trigger(index, event)));
    ExecSql(db, "DROP TABLE IF EXISTS " + QuoteName(index.name));
    // The trigram tokenizer folds the case of every letter, which narrows at least as far as a
    // LIKE that folds only the English letters: the LIKE keeps the last word.
    ExecSql(db, QString("CREATE VIRTUAL TABLE %1 USING fts5(%2, content=%3, content_rowid=%4, tokenize='trigram')")
                    .arg(QuoteName(index.name), QuoteName(index.column), QuoteName(index.table), QuoteName(index.key)));
    ExecSql(db, "CREATE TRIGGER " + QuoteName(Trigger(index, "insert")) + " AFTER INSERT ON " + table + " BEGIN " +
                    Added(index, "new") + " END");
    ExecSql(db, "CREATE TRIGGER " + QuoteName(Trigger(index, "delete")) + " AFTER DELETE ON " + table + " BEGIN " +
                    Removed(index, "old") + " END");
    ExecSql(db, "CREATE TRIGGER " + QuoteName(Trigger(index, "update")) + " AFTER UPDATE OF " +
                    QuoteName(index.column) + ", " + QuoteName(index.key) + " ON " + table + " BEGIN " +
                    Removed(index, "old") + " " + Added(index, "new") + " END");
    ExecSql(db, QString("INSERT INTO %1 (%1) VALUES ('rebuild')").arg(QuoteName(index.name)));
}

// The index and its three triggers are all in the database.
bool Complete(const QSqlDatabase& db, const TextIndex& index) {
    return QueryValue(db,
                      "SELECT count(*) FROM main.sqlite_master WHERE (type = 'table' AND name = ?) OR "
                      "(type = 'trigger' AND name IN (?, ?, ?))",
                      {index.name, Trigger(index, "insert"), Trigger(index, "delete"), Trigger(index, "update")})
               .toInt() == 4;
}

// The runs of three or more characters between the wildcards, each as a phrase of the index's
// query language (a quoted text, its own quotes doubled).
QStringList Phrases(const QString& pattern) {
    QStringList phrases;
    for (const QString& run : pattern.split(QRegularExpression("[%_]"), Qt::SkipEmptyParts)) {
        if (run.toUcs4().size() >= 3)
            phrases << '"' + QString(run).replace('"', "\"\"") + '"';
    }
    return phrases;
}

} // namespace

void CreateTextIndexes(const QSqlDatabase& db) {
    for (const TextIndex& index : TextIndexes()) {
        if (!StoredTableName(db, "main", index.table).isEmpty())
            Create(db, index);
    }
}

void EnsureTextIndexes(const QSqlDatabase& db) {
    for (const TextIndex& index : TextIndexes()) {
        if (!StoredTableName(db, "main", index.table).isEmpty() && !Complete(db, index))
            Create(db, index);
    }
}

QString TextIndexedTable(const QString& object) {
    for (const TextIndex& index : TextIndexes()) {
        if (object.compare(index.name, Qt::CaseInsensitive) == 0 ||
            object.startsWith(index.name + "_", Qt::CaseInsensitive))
            return index.table;
    }
    return {};
}

bool IsTextIndexStore(const QString& object) {
    for (const TextIndex& index : TextIndexes()) {
        for (const char* store : {"_data", "_idx", "_config", "_docsize"})
            if (object.compare(index.name + store, Qt::CaseInsensitive) == 0)
                return true;
    }
    return false;
}

std::optional<TextIndexCondition> NarrowedByTextIndex(const QSqlDatabase& db, const QString& table,
                                                      const QString& column, const QString& pattern) {
    for (const TextIndex& index : TextIndexes()) {
        if (index.table.compare(table, Qt::CaseInsensitive) != 0 ||
            index.column.compare(column, Qt::CaseInsensitive) != 0)
            continue;
        const QStringList phrases = Phrases(pattern);
        if (phrases.isEmpty() || !Complete(db, index))
            return std::nullopt;
        return TextIndexCondition{
            QString("%1 IN (SELECT rowid FROM %2 WHERE %2 MATCH ?)").arg(QuoteName(index.key), QuoteName(index.name)),
            {phrases.join(" AND ")}};
    }
    return std::nullopt;
}
