#pragma once
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>
#include <functional>
#include <optional>

class AppError;


// The text indexes of the database: a trigram index over a long text column that a search looks
// through for a text anywhere in it (the messages of the communications log), so that the search
// reads the few rows that can hold the text rather than every row. An index holds no copy of the
// text: it reads its table's rows, and triggers on the table keep it in step with every insert,
// update and delete, whoever writes them. It belongs to the program's database alone: the template,
// export files and table copies are made from the table definitions and never carry it.

// Makes every text index of the database on `db` afresh, with its triggers, from its table's rows;
// an index that was there is dropped first. A database without the table gets no index.
void CreateTextIndexes(const QSqlDatabase& db);
// Makes afresh the text indexes that are missing, marked incomplete or lack a trigger as this
// program makes it (a table rebuilt by the schema sync loses its triggers).
void EnsureTextIndexes(const QSqlDatabase& db);
// False when a text index of the database is missing or was marked incomplete.
bool TextIndexesComplete(const QSqlDatabase& db);
// The table that a schema object belongs to when it is part of a text index (the index, one of
// the tables SQLite keeps it in, or one of its triggers); empty for any other object.
QString TextIndexedTable(const QString& object);
// True for the tables in which SQLite keeps a text index ("<index>_data", ...).
bool IsTextIndexStore(const QString& object);

// True for the triggers that keep a text index.
bool IsTextIndexTrigger(const QString& object);

// A further condition for a search of `column` of `table` with LIKE `pattern` (its % and _ the
// wildcards, no escape character): the rows whose text holds every run of three or more
// characters between the wildcards, folded as vorna_fold folds them, as the text index finds them
// (a run that the index cannot tell with few enough texts narrows nothing). It only
// narrows: every row that the LIKE matches meets it, and the LIKE itself still decides. Nothing
// when the column has no complete text index in the database on `db`, or the pattern has no such
// run; the LIKE alone then reads every row. A damaged index is met by the search's read itself.
struct TextIndexCondition {
    QString sql;
    QVariantList binds;
};
std::optional<TextIndexCondition> NarrowedByTextIndex(const QSqlDatabase& db, const QString& table,
                                                      const QString& column, const QString& pattern);
// After a read of `table` narrowed by its text index failed with `error`: when the error is the
// damage of the file and the table's index is in use, the index is marked incomplete (no longer
// used nor written until it is made afresh) and true says to read again, every row. False leaves
// the error the caller's.
bool SetAsideDamagedTextIndex(const QSqlDatabase& db, const QString& table, const AppError& error);

// Prepares and runs the statement that writes rows of `table` on `db`, and gives it back run. When
// it fails on a damaged text index of the table, the index is marked incomplete and the statement
// runs again without it. Throws the statement's error.
QSqlQuery ExecWrite(const QSqlDatabase& db, const QString& sql, const QVariantList& binds, const QString& table);
// Runs again the prepared statement `write` that writes rows of `table` on `db`, with the values
// bound to it, as ExecWrite runs a statement. Throws the statement's error.
void ExecPreparedWrite(const QSqlDatabase& db, QSqlQuery& write, const QString& table);

// Runs `write`, which adds rows to `table` (with row ids above those it holds) inside the caller's
// transaction, and then feeds the new rows to the table's text index in one statement, instead of
// one row at a time as they are written.
void FeedTextIndexAfter(const QSqlDatabase& db, const QString& table, const std::function<void()>& write);

// Runs `write`, which empties `table` and fills it anew inside the caller's transaction, without
// the table's text index, and then makes the index afresh from the new rows in one statement.
void RebuildTextIndexAfter(const QSqlDatabase& db, const QString& table, const std::function<void()>& write);
