#pragma once
#include "core/data/apperror.h"

#include <QSqlDatabase>
#include <QString>
#include <functional>

// Rights on tables, enforced by SQLite itself on the shared connection. While the signed-on
// account's hook is set, SQLite asks it, as it prepares each statement, about every table the
// statement reads, inserts into, updates or deletes from, however the statement names it (joins,
// subqueries, common table expressions, quoted names); a refusal fails the statement with the
// "no permission" error of that operation before anything is read or written; a name that the
// statement gives to a common table expression is no table. A statement that replaces conflicting
// rows (REPLACE) needs the delete right as well. For every account the shared
// connection refuses what only the maintenance work does, on connections of its own: attaching
// files, changing the schema, pragmas other than those that describe it, and writing the engine's
// own tables. A text index of a table is read with the read right on its table, whatever names it,
// and written only by the triggers that keep it and by the program's upkeep. Without a hook
// everything is allowed.

enum class TableOp { Select, Insert, Update, Delete };
// Answers whether the signed-on account may do the operation on the table (named as stored).
using TableRightsHook = std::function<bool(const QString& table, TableOp op)>;
void SetTableRightsHook(TableRightsHook hook);

// Asks the hook about one table when `db` is the shared connection, before a statement is
// written; throws the "no permission" error when refused.
void CheckTableRight(const QSqlDatabase& db, const QString& table, TableOp op);

// Puts the rights check on a newly opened shared connection.
void GuardTableRights(const QSqlDatabase& db);

// Tells the rights check, while it lives, the text of the statement being prepared on `db`.
class PreparingStatement {
public:
    PreparingStatement(const QSqlDatabase& db, const QString& sql);
    ~PreparingStatement();
    PreparingStatement(const PreparingStatement&) = delete;
    PreparingStatement& operator=(const PreparingStatement&) = delete;
};

// The program's own upkeep of the text indexes, allowed whatever the account's rights while it lives:
// for the statements of textindex.cpp alone.
class TextIndexUpkeep {
public:
    TextIndexUpkeep();
    ~TextIndexUpkeep();
    TextIndexUpkeep(const TextIndexUpkeep&) = delete;
    TextIndexUpkeep& operator=(const TextIndexUpkeep&) = delete;
};

// The program's reads of the rows of `table` that it chooses to delete (their count, the rows of a
// DELETE's condition), allowed with the delete right on the table while it lives, as the delete
// itself is.
class ReadingToDelete {
public:
    explicit ReadingToDelete(const QString& table);
    ~ReadingToDelete();
    ReadingToDelete(const ReadingToDelete&) = delete;
    ReadingToDelete& operator=(const ReadingToDelete&) = delete;
};

// The error of the statement that the rights check refused last.
AppError RefusedStatementError();
