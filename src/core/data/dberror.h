#pragma once
#include "core/data/apperror.h"

#include <QString>

class QSqlError;

// The database errors that the windows answer by number, with the engine's numbers.
inline constexpr int kErrDiskFull = 61;          // no room left on the disk for a file being written
inline constexpr int kErrFileLocked = 70;        // the database file cannot be opened (permission denied)
inline constexpr int kErrDatabase = 3000;        // any other database error; the engine's text describes it
inline constexpr int kErrNoCurrentRecord = 3021; // a recordset stands before its first or after its last row
inline constexpr int kErrBadLogin = 3029;        // not a valid account name or password
inline constexpr int kErrCorrupt = 3049;         // the database file is corrupt or not a database
inline constexpr int kErrNoPermission = 3033;    // the account may not use that object
inline constexpr int kErrNoSuchTable = 3078;     // a statement names a table that the file lacks
inline constexpr int kErrNoInsertPermission = 3107;
inline constexpr int kErrNoUpdatePermission = 3108;
inline constexpr int kErrNoDeletePermission = 3109;
inline constexpr int kErrNoReadPermission = 3112;
inline constexpr int kErrTextTooLong = 3163; // a text longer than its column; it is never cut
inline constexpr int kErrDeleted = 3167;     // the row was deleted by another user
inline constexpr int kErrChanged = 3197;     // the row was changed by another user since it was read
inline constexpr int kErrLocked = 3260;      // the row or table is locked by another user
inline constexpr int kErrInUse = 3356;       // the database is opened exclusively by another user

// The data layer's error for a failed statement: busy or locked past the busy timeout is
// kErrLocked, a corrupt file or one that is no database kErrCorrupt, a failed length check of a
// text column kErrTextTooLong (naming `table` when given and the column), a missing table
// kErrNoSuchTable, a file that cannot be opened or written kErrFileLocked, no room on the disk
// kErrDiskFull, a statement that the rights check refused its own error; anything else
// kErrDatabase with the engine's text.
AppError DbErrorFrom(const QSqlError& error, const QString& table = {});
