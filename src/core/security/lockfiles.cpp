/*
 * Keeps track of who has which record open, and who is signed on, in three shared text files. A
 * lock line reads key, two blanks, "from" and the holder; a user line is the name in lower case,
 * one for each sign-on. The Lock and User routines report their errors and go on, so a file that
 * cannot be reached does not stop the caller's work. RecordLockLine ties a lock line to the life
 * of an object, and ClearLockFile resets the files when this workstation is alone.
 */
#include "core/security/lockfiles.h"
#include "core/data/database.h"
#include "core/data/dberror.h"
#include "core/data/errorreport.h"
#include "core/data/state.h"
#include "core/security/databaseswap.h"
#include "core/security/presencelock.h"
#include "core/security/session.h"
#include "core/security/sharedlinefile.h"

#include <QScopeGuard>

namespace {

const QString kIcrLocks = QStringLiteral("icrlock.txt");
const QString kPersonLocks = QStringLiteral("perlock.txt");
const QString kUsers = QStringLiteral("qmxusers.txt");

// The key of a lock line: the text before its first blank.
QString KeyOf(const QString& line) {
    return line.section(' ', 0, 0);
}

// The holder of a lock line: the text after the first "from" and the blank behind it.
QString HolderOf(const QString& line) {
    // In "1234  from smith" the word starts at 6, so the holder is taken from 11: four letters and
    // one blank further on.
    const int from = line.indexOf("from");
    return from < 0 ? QString() : line.mid(from + 5);
}

// Appends without looking for the key, so a key can stand in the file more than once;
// RecordLockLine looks first.
void AddLock(const QString& file, const QString& key, const QString& tag) {
    try {
        SharedLineFile(file).append(key.trimmed() + "  from " + gUserName);
    } catch (...) {
        ReportError(tag);
    }
}

// An empty result means that no line has the key, but also that the file could not be read or the
// line names no holder.
QString CheckLock(const QString& file, const QString& key, const QString& tag) {
    try {
        for (const QString& line : SharedLineFile(file).read()) {
            if (KeyOf(line) == key)
                return HolderOf(line);
        }
    } catch (...) {
        ReportError(tag);
    }
    return QString();
}

// Drops every line with the key, whoever holds it, and writes the others again in the standard
// form. Callers must therefore be sure that the lock is their own.
void RemoveLock(const QString& file, const QString& key, const QString& tag) {
    try {
        SharedLineFile(file).rewrite([&](const QStringList& lines) {
            QStringList kept;
            for (const QString& line : lines) {
                if (KeyOf(line) != key)
                    kept.append(KeyOf(line).trimmed() + "  from " + HolderOf(line).trimmed());
            }
            return kept;
        });
    } catch (...) {
        ReportError(tag);
    }
}

} // namespace

void LockAdd(const QString& key) {
    AddLock(kIcrLocks, key, "ModICR - LockAdd");
}
QString LockCheck(const QString& key) {
    return CheckLock(kIcrLocks, key, "ModICR - LockCheck");
}
void LockRemove(const QString& key) {
    RemoveLock(kIcrLocks, key, "ModICR - LockRemove");
}

// Reads the file once for many lookups. The first line of a key counts, as in LockCheck, but an
// error goes to the caller instead of being reported here.
QHash<QString, QString> IcrLockHolders() {
    QHash<QString, QString> holders;
    for (const QString& line : SharedLineFile(kIcrLocks).read()) {
        const QString key = KeyOf(line);
        if (!holders.contains(key))
            holders.insert(key, HolderOf(line));
    }
    return holders;
}

RecordLockLine::RecordLockLine(File file, const QString& key) : m_file(file), m_key(key.trimmed()) {
    try {
        // Search and addition happen within one update; LockCheck followed by LockAdd would leave
        // a gap in which another workstation could add the same key.
        SharedLineFile(m_file == File::Icr ? kIcrLocks : kPersonLocks).update([this](const QStringList& lines) {
            for (const QString& line : lines) {
                if (KeyOf(line) == m_key) {
                    m_heldElsewhere = true;
                    m_holder = HolderOf(line);
                    return lines;
                }
            }
            m_taken = true;
            return lines + QStringList{m_key + "  from " + gUserName};
        });
    } catch (...) {
        // The flag was set before the file was written. Were it left set after a failed write, the
        // destructor would remove lines with this key that may belong to someone else.
        m_taken = false;
        ReportError(m_file == File::Icr ? "ModICR - LockAdd" : "ICR - LockPerAdd");
    }
}

// Only a line that this object added is removed, because the removal goes by key and would also
// delete another holder's line. The removal routines catch their own errors, so none leaves the
// destructor.
RecordLockLine::~RecordLockLine() {
    if (!m_taken)
        return;
    if (m_file == File::Icr)
        LockRemove(m_key);
    else
        LockPerRemove(m_key);
}

void LockPerAdd(const QString& key) {
    AddLock(kPersonLocks, key, "ICR - LockPerAdd");
}
QString LockPerCheck(const QString& key) {
    return CheckLock(kPersonLocks, key, "ICR - LockPerCheck");
}
void LockPerRemove(const QString& key) {
    RemoveLock(kPersonLocks, key, "ICR - LockPerRemove");
}

void UserAdd(const QString& userName) {
    try {
        SharedLineFile(kUsers).append(userName.toLower());
    } catch (...) {
        ReportError("ModICR - UserAdd");
    }
}

// Counts the sign-ons under the name, so a user at two workstations gives 2; a file that cannot be
// read gives 0.
int UserCheck(const QString& userName) {
    try {
        int count = 0;
        for (const QString& line : SharedLineFile(kUsers).read()) {
            if (line.compare(userName, Qt::CaseInsensitive) == 0)
                ++count;
        }
        return count;
    } catch (...) {
        ReportError("ModICR - UserCheck");
        return 0;
    }
}

void UserRemove(const QString& userName) {
    try {
        SharedLineFile(kUsers).rewrite([&](const QStringList& lines) {
            QStringList kept;
            bool removed = false;
            for (const QString& line : lines) {
                // Only the first match goes: with two lines for the same user, the other sign-on
                // stays counted.
                if (!removed && line.compare(userName, Qt::CaseInsensitive) == 0)
                    removed = true;
                else
                    kept.append(line.toLower());
            }
            return kept;
        });
    } catch (...) {
        ReportError("ModICR - UserRemove");
    }
}

namespace {

// Empties the lock files, and removes the work files of a compaction that did not end, when this
// workstation alone uses the database.
void ClearWhenAlone() {
    // Both guards end with the function in reverse order: the exclusive connection closes first,
    // then the exclusive use is given up. The files are emptied while both hold.
    const ExclusiveUse alone;
    const QString connection = QStringLiteral("vorna_clear");
    OpenConnection(connection, gDbPath, OpenMode::Exclusive);
    const auto closeIt = qScopeGuard([&] { CloseConnection(connection); });
    SharedLineFile(kIcrLocks).replace({});
    SharedLineFile(kPersonLocks).replace({});
    // The current user's own line is written back, as this session goes on.
    SharedLineFile(kUsers).replace({gUserName});
    RemoveStaleWorkFiles();
}

// The errors that mean another workstation uses the database or its files: the clearing is skipped.
bool InUseElsewhere(int number) {
    return number == kErrInUse || number == kErrFileLocked || number == 53;
}

} // namespace

void ClearLockFile() {
    // This workstation's own shared connection would stand in the way of opening the database
    // exclusively, so it is closed first.
    CloseSharedConnection();
    try {
        ClearWhenAlone();
    } catch (const AppError& e) {
        if (!InUseElsewhere(e.number()))
            ReportError("Start - ClearLockFile");
    } catch (...) {
        ReportError("Start - ClearLockFile");
    }
    // Reached after success, a skipped clearing or a reported error alike, since the program needs
    // its shared connection again in each case.
    try {
        ReopenSharedConnection();
    } catch (...) {
        ReportError("Start - ClearLockFile");
    }
}
