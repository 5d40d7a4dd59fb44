#pragma once
#include <QList>
#include <QString>
#include <functional>

// The rows of one table that a repair could not read: `lost` of the `held` rows that the damaged
// file counted, both -1 when it could not count them.
struct LostRows {
    QString table;
    qint64 lost, held;
};

// Repairs a damaged database file in place: every row that can still be read goes into the new
// file `work` with the same tables, indexes, views and triggers (the rows of damaged pages are
// skipped, the rest keep their row ids), and the new file then takes the damaged one's name; the
// damaged file's journal goes with it, so that it is never played back into the new file. The
// damaged file is held exclusively from its first read until the new file is in its place, so
// that no connection writes to it meanwhile (kErrInUse when another holds it); the caller makes
// sure first that no other workstation has it open at all. Throws the data layer's errors,
// kErrCorrupt when not even the file's list of tables can be read, kErrNoProgramDatabase when it
// is empty, cut short or lacks tables of the definition (another program's database, an export
// file): the file is then left as it was and `work` may hold a part. Returns the tables whose rows
// were not all recovered. `beforeSwap` is given them when `work` is complete, before it takes the
// damaged file's name.
QList<LostRows> RepairDatabaseFile(const QString& path, const QString& work,
                                   const std::function<void(QList<LostRows>&)>& beforeSwap = {});

// Per table of the definition, the rows that the database file `after` lacks against the file
// `before` (both whole databases of the program).
QList<LostRows> RowsLostSince(const QString& before, const QString& after);
