#pragma once
#include <QHash>
#include <QString>

// The record-lock files icrlock.txt (ICRs) and perlock.txt (persons) hold one line per record open
// for editing: the record's key, "  from " and the holder's user name. The signed-on-user file
// qmxusers.txt holds one user name per log-in. Keys are compared exactly, user names without regard
// to case. Each routine reports its own errors; a check then answers "" or 0.

void LockAdd(const QString& key);
// The holder of the first lock line of the key; "" when there is none.
QString LockCheck(const QString& key);
// Removes every lock line of the key.
void LockRemove(const QString& key);
// The holder of each key of the ICR lock file by LockCheck's rule, from one reading of the file;
// throws when the file cannot be read.
QHash<QString, QString> IcrLockHolders();

// The lock line of one record, held for a scope. The constructor takes the line unless a line of
// the key is there already, the check and the added line being one step under the file's lock, so
// that two workstations never both take one record; the destructor removes the line it took. When
// the file cannot be used the error is reported and nothing is held.
class RecordLockLine {
public:
    enum class File { Icr, Person };
    RecordLockLine(File file, const QString& key);
    ~RecordLockLine();
    RecordLockLine(const RecordLockLine&) = delete;
    RecordLockLine& operator=(const RecordLockLine&) = delete;

    // True when another line of the key kept this one out.
    bool heldElsewhere() const { return m_heldElsewhere; }
    // The holder of that line.
    QString holder() const { return m_holder; }

private:
    File m_file;
    QString m_key;
    bool m_taken = false;
    bool m_heldElsewhere = false;
    QString m_holder;
};

// The line of one ICR in icrlock.txt.
class IcrLockLine : public RecordLockLine {
public:
    explicit IcrLockLine(const QString& key) : RecordLockLine(File::Icr, key) {}
};

// The line of one person in perlock.txt.
class PersonLockLine : public RecordLockLine {
public:
    explicit PersonLockLine(const QString& key) : RecordLockLine(File::Person, key) {}
};

void LockPerAdd(const QString& key);
QString LockPerCheck(const QString& key);
void LockPerRemove(const QString& key);

void UserAdd(const QString& userName);
// The number of log-ins of the user.
int UserCheck(const QString& userName);
// Removes one log-in of the user.
void UserRemove(const QString& userName);

// At a log-in that finds no other workstation using the database: empties both lock files,
// leaves the signed-on-user file with the one line gUserName and removes the work files of a
// compaction that did not end (RemoveStaleWorkFiles). The shared connection is open again
// afterwards in every case.
void ClearLockFile();
