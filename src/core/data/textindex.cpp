#include "core/data/textindex.h"
#include "core/data/database.h"
#include "core/data/dberror.h"
#include "core/data/maintenance.h"
#include "core/data/tablerights.h"
#include "core/data/tablesql.h"
#include "core/data/textfold.h"

#include <QList>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <algorithm>
#include <limits>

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

// The trigger of the event, as the database keeps it. The update trigger follows every update of
// the row, a change of its row id however the statement names the column included, and feeds the
// index when the key or the text changed.
QString TriggerSql(const TextIndex& index, const char* event) {
    const QString head = "CREATE TRIGGER " + QuoteName(Trigger(index, event)) + " AFTER " + QString(event).toUpper() +
                         " ON " + QuoteName(index.table);
    if (qstrcmp(event, "insert") == 0)
        return head + " BEGIN " + Added(index, "new") + " END";
    if (qstrcmp(event, "delete") == 0)
        return head + " BEGIN " + Removed(index, "old") + " END";
    return head + QString(" WHEN old.%1 IS NOT new.%1 OR old.%2 IS NOT new.%2 COLLATE BINARY")
                      .arg(QuoteName(index.key), QuoteName(index.column)) +
           " BEGIN " + Removed(index, "old") + " " + Added(index, "new") + " END";
}

constexpr const char* kEvents[] = {"insert", "delete", "update"};

void DropTriggers(const QSqlDatabase& db, const TextIndex& index) {
    for (const char* event : kEvents)
        ExecSql(db, "DROP TRIGGER IF EXISTS " + QuoteName(Trigger(index, event)));
}

// Gives the tables of the index the content of an empty index, so that an index too damaged to
// open can be dropped.
void Empty(const QSqlDatabase& db, const TextIndex& index) {
    const QString empty = "vorna_empty_index";
    ExecSql(db, "DROP TABLE IF EXISTS temp." + empty);
    ExecSql(db, "CREATE VIRTUAL TABLE temp." + empty + " USING fts5(x)");
    for (const char* store : {"_data", "_idx", "_config", "_docsize"}) {
        ExecSql(db, "DELETE FROM main." + QuoteName(index.name + store));
        ExecSql(db, QString("INSERT INTO main.%1 SELECT * FROM temp.%2")
                        .arg(QuoteName(index.name + store), QuoteName(empty + store)));
    }
    ExecSql(db, "DROP TABLE temp." + empty);
}

void Create(const QSqlDatabase& db, const TextIndex& index) {
    DropTriggers(db, index);
    try {
        ExecSql(db, "DROP TABLE IF EXISTS " + QuoteName(index.name));
    } catch (const AppError&) {
        Empty(db, index);
        ExecSql(db, "DROP TABLE " + QuoteName(index.name));
    }
    // The trigram tokenizer folds the case of every letter, as the search's comparison does.
    ExecSql(db, QString("CREATE VIRTUAL TABLE %1 USING fts5(%2, content=%3, content_rowid=%4, tokenize='trigram')")
                    .arg(QuoteName(index.name), QuoteName(index.column), QuoteName(index.table), QuoteName(index.key)));
    for (const char* event : kEvents)
        ExecSql(db, TriggerSql(index, event));
    ExecSql(db, QString("INSERT INTO %1 (%1) VALUES ('rebuild')").arg(QuoteName(index.name)));
}

// The index and its three triggers, as this program makes them, are all in the database.
bool Complete(const QSqlDatabase& db, const TextIndex& index) {
    if (QueryValue(db, "SELECT count(*) FROM main.sqlite_master WHERE type = 'table' AND name = ?", {index.name})
            .toInt() != 1)
        return false;
    for (const char* event : kEvents) {
        if (QueryValue(db, "SELECT sql FROM main.sqlite_master WHERE type = 'trigger' AND name = ?",
                       {Trigger(index, event)})
                .toString() != TriggerSql(index, event))
            return false;
    }
    return true;
}

const TextIndex* IndexOf(const QString& table) {
    for (const TextIndex& index : TextIndexes()) {
        if (index.table.compare(table, Qt::CaseInsensitive) == 0)
            return &index;
    }
    return nullptr;
}

// Takes the triggers of the index away: the index is no longer used and its table is written
// without it, until it is made afresh.
void MarkIncomplete(const QSqlDatabase& db, const TextIndex& index) {
    const TextIndexUpkeep upkeep;
    DropTriggers(db, index);
}

// The texts that the index, which folds the case of each letter alone, may hold where the search
// finds the folded text `run`: a letter that the search folds otherwise may stand for what it folds
// to, and at either end of the run for a part of it (ß for the "s" that begins or ends it). None
// when there are more than `most`.
std::optional<QStringList> IndexedForms(const QString& run, qsizetype most) {
    const QList<FoldedOtherwise>& letters = LettersFoldedOtherwise();
    QStringList forms;
    bool tooMany = false;
    const std::function<void(qsizetype, const QString&)> from = [&](qsizetype at, const QString& form) {
        const QStringView rest = QStringView(run).mid(at);
        if (tooMany || rest.isEmpty()) {
            tooMany = tooMany || forms.size() == most;
            if (!tooMany)
                forms.append(form);
            return;
        }
        from(at + 1, form + run[at]);
        for (const FoldedOtherwise& letter : letters) {
            if (rest.startsWith(letter.folded))
                from(at + letter.folded.size(), form + letter.letter);
            else if (QStringView(letter.folded).startsWith(rest))
                from(run.size(), form + letter.letter);
        }
    };
    from(0, QString());
    for (const FoldedOtherwise& letter : letters) {
        for (qsizetype part = 1; part < letter.folded.size(); ++part) {
            if (run.startsWith(QStringView(letter.folded).mid(part)))
                from(letter.folded.size() - part, letter.letter);
        }
    }
    if (tooMany)
        return std::nullopt;
    forms.removeDuplicates();
    return forms;
}

qsizetype Characters(const QString& text) {
    return text.toUcs4().size();
}

// The query of the index for a folded run between the wildcards: a phrase of each of its forms,
// any of which the row's text holds. A long run, or one with too many forms, is looked for as its
// two halves; a form shorter than three characters cannot be looked for, and its run narrows
// nothing. A few queries narrow enough: the runs after them are left to the LIKE.
void AddQuery(const QString& run, QStringList& queries) {
    constexpr qsizetype kMostForms = 64;
    constexpr qsizetype kLongestRun = 32;
    constexpr qsizetype kMostQueries = 8;
    const qsizetype length = Characters(run);
    if (length < 3 || queries.size() == kMostQueries)
        return;
    const auto forms = length <= kLongestRun ? IndexedForms(run, kMostForms) : std::nullopt;
    if (forms && std::all_of(forms->cbegin(), forms->cend(), [](const QString& f) { return Characters(f) >= 3; })) {
        QStringList phrases;
        for (const QString& form : *forms)
            phrases << '"' + QString(form).replace('"', "\"\"") + '"';
        queries << (phrases.size() == 1 ? phrases.front() : "(" + phrases.join(" OR ") + ")");
        return;
    }
    if (length < 6)
        return;
    const QList<uint> points = run.toUcs4();
    const qsizetype half = points.size() / 2;
    AddQuery(QString::fromUcs4(reinterpret_cast<const char32_t*>(points.constData()), half), queries);
    AddQuery(QString::fromUcs4(reinterpret_cast<const char32_t*>(points.constData()) + half, points.size() - half),
             queries);
}

// The queries of the index that every row the pattern matches meets: one for each run of three or
// more characters between the wildcards, folded as the search folds it.
QStringList Phrases(const QString& pattern) {
    QStringList queries;
    for (const QString& run : pattern.split(QRegularExpression("[%_]"), Qt::SkipEmptyParts))
        AddQuery(FoldedText(run).toCaseFolded(), queries);
    return queries;
}

} // namespace

void CreateTextIndexes(const QSqlDatabase& db) {
    const TextIndexUpkeep upkeep;
    for (const TextIndex& index : TextIndexes()) {
        if (!StoredTableName(db, "main", index.table).isEmpty())
            Create(db, index);
    }
}

void EnsureTextIndexes(const QSqlDatabase& db) {
    const TextIndexUpkeep upkeep;
    for (const TextIndex& index : TextIndexes()) {
        if (!StoredTableName(db, "main", index.table).isEmpty() && !Complete(db, index))
            Create(db, index);
    }
}

bool TextIndexesComplete(const QSqlDatabase& db) {
    for (const TextIndex& index : TextIndexes()) {
        if (!StoredTableName(db, "main", index.table).isEmpty() && !Complete(db, index))
            return false;
    }
    return true;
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

bool IsTextIndexTrigger(const QString& object) {
    for (const TextIndex& index : TextIndexes()) {
        for (const char* event : kEvents)
            if (object.compare(Trigger(index, event), Qt::CaseInsensitive) == 0)
                return true;
    }
    return false;
}

std::optional<TextIndexCondition> NarrowedByTextIndex(const QSqlDatabase& db, const QString& table,
                                                      const QString& column, const QString& pattern) {
    const TextIndex* index = IndexOf(table);
    if (!index || index->column.compare(column, Qt::CaseInsensitive) != 0)
        return std::nullopt;
    const QStringList phrases = Phrases(pattern);
    if (phrases.isEmpty() || !Complete(db, *index))
        return std::nullopt;
    return TextIndexCondition{QString("%1 IN (SELECT rowid FROM %2 WHERE %2 MATCH ?)")
                                  .arg(QuoteName(index->key), QuoteName(index->name)),
                              {phrases.join(" AND ")}};
}

bool SetAsideDamagedTextIndex(const QSqlDatabase& db, const QString& table, const AppError& error) {
    const TextIndex* index = IndexOf(table);
    if (!index || error.number() != kErrCorrupt || !Complete(db, *index))
        return false;
    try {
        MarkIncomplete(db, *index);
    } catch (const AppError&) {
        // Another station writes at the moment: the search fails now, and a later one marks it.
        return false;
    }
    return true;
}

QSqlQuery ExecWrite(const QSqlDatabase& db, const QString& sql, const QVariantList& binds, const QString& table) {
    try {
        QSqlQuery write = PrepareBound(db, sql, binds);
        if (write.exec())
            return write;
        throw DbErrorFrom(write.lastError(), table);
    } catch (const AppError& e) {
        if (!SetAsideDamagedTextIndex(db, table, e))
            throw;
    }
    QSqlQuery write = PrepareBound(db, sql, binds);
    if (!write.exec())
        throw DbErrorFrom(write.lastError(), table);
    return write;
}

void ExecPreparedWrite(const QSqlDatabase& db, QSqlQuery& write, const QString& table) {
    if (write.exec())
        return;
    const AppError error = DbErrorFrom(write.lastError(), table);
    // The statement is prepared afresh by SQLite once the index's triggers are gone.
    if (!SetAsideDamagedTextIndex(db, table, error))
        throw error;
    if (!write.exec())
        throw DbErrorFrom(write.lastError(), table);
}

void FeedTextIndexAfter(const QSqlDatabase& db, const QString& table, const std::function<void()>& write) {
    const TextIndex* index = IndexOf(table);
    if (!index || !Complete(db, *index)) {
        write();
        return;
    }
    QVariant last;
    {
        const TextIndexUpkeep upkeep;
        last = QueryValue(db, QString("SELECT max(%1) FROM %2").arg(QuoteName(index->key), QuoteName(table)));
        ExecSql(db, "DROP TRIGGER " + QuoteName(Trigger(*index, "insert")));
    }
    write();
    const TextIndexUpkeep upkeep;
    ExecSql(db, QString("INSERT INTO %1 (rowid, %2) SELECT %3, %2 FROM %4 WHERE %3 > ?")
                    .arg(QuoteName(index->name), QuoteName(index->column), QuoteName(index->key), QuoteName(table)),
            {last.isNull() ? QVariant(std::numeric_limits<qint64>::min()) : last});
    ExecSql(db, TriggerSql(*index, "insert"));
}

void RebuildTextIndexAfter(const QSqlDatabase& db, const QString& table, const std::function<void()>& write) {
    const TextIndex* index = IndexOf(table);
    if (!index || !Complete(db, *index)) {
        write();
        return;
    }
    MarkIncomplete(db, *index);
    write();
    const TextIndexUpkeep upkeep;
    Create(db, *index);
}
