#pragma once
#include <QSqlDatabase>
#include <QString>
#include <QVariantList>
#include <optional>

// The text indexes of the database: a trigram index over a long text column that a search looks
// through for a text anywhere in it (the messages of the communications log), so that the search
// reads the few rows that can hold the text rather than every row. An index holds no copy of the
// text: it reads its table's rows, and triggers on the table keep it in step with every insert,
// update and delete, whoever writes them. It belongs to the program's database alone: the template,
// export files and table copies are made from the table definitions and never carry it.

// Makes every text index of the database on `db` afresh, with its triggers, from its table's rows;
// an index that was there is dropped first. A database without the table gets no index.
void CreateTextIndexes(const QSqlDatabase& db);
// Makes afresh the text indexes that are missing or lack a trigger (a table rebuilt by the schema
// sync loses its triggers).
void EnsureTextIndexes(const QSqlDatabase& db);
// The table that a schema object belongs to when it is part of a text index (the index, one of
// the tables SQLite keeps it in, or one of its triggers); empty for any other object.
QString TextIndexedTable(const QString& object);
// True for the tables in which SQLite keeps a text index ("<index>_data", ...); only SQLite's own
// statements read and write them, as they read or write the index.
bool IsTextIndexStore(const QString& object);

// A further condition for a search of `column` of `table` with LIKE `pattern` (its % and _ the
// wildcards, no escape character): the rows whose text holds every run of three or more
// characters between the wildcards, whatever their case, as the text index finds them. It only
// narrows: every row that the LIKE matches meets it, and the LIKE itself still decides. Nothing
// when the column has no complete text index in the database on `db`, or the pattern has no such
// run; the LIKE alone then reads every row.
struct TextIndexCondition {
    QString sql;
    QVariantList binds;
};
std::optional<TextIndexCondition> NarrowedByTextIndex(const QSqlDatabase& db, const QString& table,
                                                      const QString& column, const QString& pattern);
