#pragma once
#include <QList>
#include <QString>
#include <QVariantList>

// The export database: a new database file that opens without user name or password, holding one
// table per part of the export. Each table has the columns of the live table's definition in
// their order, with their declarations and no key, index or hidden row key, and holds the live
// rows that meet its condition.

struct ExportTable {
    QString name;   // the table's name in the file
    QString source; // the live table, a table of the definition
    QString where;  // the condition on the live rows, with its values bound in order
    QVariantList binds;
    // Another table of the same export: when set, this table is made only when that one has rows.
    QString onlyWith;
};

// Writes the tables in order into a new file at path (a table whose `onlyWith` has no rows is left
// out of it). The live rows are read on a connection of
// its own that carries the signed-on account's rights, in one read transaction, so that every
// table comes from one moment of the database. The file is written beside path, read back and
// checked, and only then takes the place of path (replacing an earlier file); on any failure no
// new file is left and an earlier file at path is as it was. Afterwards the lock file beside path
// is removed (DeleteLdbFile). One of the program's own files is refused (userfile.h).
void WriteExportDatabase(const QString& path, const QList<ExportTable>& tables);
