#pragma once
#include <QSqlDatabase>

// The rights check of tablerights.h on a connection of the program's own that has attached other
// files after it opened, for copies out of the database on the signed-on account's behalf: the
// tables of its main database are checked as on the shared connection, while what a statement
// does in the attached files (making their tables, writing them) is allowed. Attaching and
// detaching are refused from then on.
void GuardMainTableRights(const QSqlDatabase& db);
