#pragma once
#include <QString>

// The orders of the list windows whose ORDER BY is an expression. The database keeps an index for
// each (CreateIndexSql), and SQLite serves an order from an index over expressions only when the
// ORDER BY repeats them: the windows order by these texts as they stand.

// The incident/complaint list: the reports of the years 00 to 49 (2000 to 2049) before those of
// 50 to 99, the newest year first, and within a year the newest serial first.
inline const QString kIcrListOrder =
    QStringLiteral("CASE WHEN substr(IncidNo, 1, 2) < '50' THEN '99' || substr(IncidNo, 1, 2) "
                   "ELSE substr(IncidNo, 1, 2) END DESC, substr(IncidNo, -5) DESC");
// Its "Incident #" heading: the year received, the newest first, then the serial.
inline const QString kIcrYearOrder = QStringLiteral("substr(ReceivedDate, 1, 4) DESC, substr(IncidNo, -5) DESC");
// The housing list's street order: an address that is Null, holds "@" or leads with no number
// but 0 in its first five characters sorts by itself; any other by the seven characters after its
// first blank (the street) followed by that number in at least four digits (the house). Without
// regard to case; Null first.
inline const QString kStreetOrder = QStringLiteral(
    "(CASE WHEN Address IS NULL OR instr(Address, '@') > 0 OR CAST(substr(Address, 1, 5) AS INTEGER) = 0 "
    "THEN Address ELSE substr(Address, instr(Address, ' ') + 1, 7) || "
    "printf('%04d', CAST(substr(Address, 1, 5) AS INTEGER)) END) COLLATE NOCASE");
