/*
 * Turns a failed SQLite statement into an AppError with a number that callers can test.
 * DbErrorFrom goes by the primary result code and reads the message text only where the code is
 * too general, for a length check and for a missing table.
 */
#include "core/data/dberror.h"
#include "core/data/tablerights.h"

#include <QRegularExpression>
#include <QSqlError>

namespace {
// Primary result codes of SQLite.
constexpr int kSqlitePerm = 3, kSqliteBusy = 5, kSqliteLocked = 6, kSqliteReadOnly = 8, kSqliteCorrupt = 11,
              kSqliteFull = 13, kSqliteCantOpen = 14, kSqliteConstraint = 19, kSqliteAuth = 23, kSqliteNotADb = 26;

AppError TooLongError(const QString& text, const QString& table) {
    // From length("NAME") <= 30 this takes NAME and 30, with or without quotes or brackets around
    // the column.
    static const QRegularExpression check(QStringLiteral(R"(length\(\s*["\[`]?(\w+)["\]`]?\s*\)\s*<=\s*(\d+))"),
                                          QRegularExpression::CaseInsensitiveOption);
    const auto m = check.match(text);
    QString where = m.captured(1);
    if (!table.isEmpty())
        where += QStringLiteral(" of table ") + table;
    return AppError(kErrTextTooLong, QStringLiteral("The text for the field %1 is too long: it may hold at most %2 "
                                                    "characters.")
                                         .arg(where, m.captured(2)));
}
} // namespace

AppError DbErrorFrom(const QSqlError& error, const QString& table) {
    // An extended code keeps its primary code in the low byte: 2067, a unique constraint, gives
    // 19.
    const int code = error.nativeErrorCode().toInt() & 0xff;
    const QString text = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    switch (code) {
    case kSqliteBusy:
    case kSqliteLocked:
        return AppError(kErrLocked, QStringLiteral("Couldn't update; currently locked."));
    case kSqliteCorrupt:
    case kSqliteNotADb:
        return AppError(kErrCorrupt, QStringLiteral("The database is corrupt or is not a database: ") + text);
    case kSqliteFull:
        return AppError(kErrDiskFull, QStringLiteral("Disk full: ") + text);
    case kSqlitePerm:
    case kSqliteReadOnly:
    case kSqliteCantOpen:
        return AppError(kErrFileLocked, QStringLiteral("Permission denied: ") + text);
    case kSqliteAuth:
        return RefusedStatementError();
    case kSqliteConstraint:
        if (text.contains(QStringLiteral("CHECK constraint failed"), Qt::CaseInsensitive) &&
            text.contains(QStringLiteral("length"), Qt::CaseInsensitive))
            return TooLongError(text, table);
        // Other constraints, such as a duplicate key, leave the switch and become kErrDatabase
        // with the engine's text.
        break;
    default:
        // SQLite reports a missing table under its general error code, so only the message tells
        // it apart.
        if (text.startsWith(QStringLiteral("no such table"), Qt::CaseInsensitive))
            return AppError(kErrNoSuchTable, text);
    }
    return AppError(kErrDatabase, text);
}
