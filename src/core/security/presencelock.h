#pragma once
#include <QString>

// A workstation's presence in the program folder: every running program that uses the database
// holds a shared lock on the presence file "presence.lck"; a workstation may use the database
// exclusively only while no other holds one. The locks are open-file-description locks, so they
// go with the process when it ends, however it ends. The file is created readable and writable
// for everybody; an account that may only read it still joins.
class PresenceLock {
public:
    PresenceLock() = default;
    ~PresenceLock();
    PresenceLock(const PresenceLock&) = delete;
    PresenceLock& operator=(const PresenceLock&) = delete;

    // Takes (or goes back to) the shared lock; false while another workstation holds the
    // database exclusively.
    bool join(const QString& programFolder);
    // Makes this workstation's lock exclusive; false, keeping the lock it had, while another
    // workstation is present.
    bool tryExclusive(const QString& programFolder);
    void leave();
    // True while this workstation holds the lock, shared or exclusive.
    bool present() const { return m_held; }

private:
    bool lock(const QString& programFolder, short type);
    QString m_folder;
    int m_fd = -1;
    bool m_readOnly = false;
    bool m_held = false;
};

// This program's presence.
inline PresenceLock gPresence;

// The database for this workstation alone while it lives: the presence lock held exclusively, for
// work that replaces or rebuilds the database file (the schema build, the repair, compaction,
// imports). Taking it throws the "in use" error (3356) while another workstation is present;
// afterwards this workstation's presence is what it was before.
class ExclusiveUse {
public:
    ExclusiveUse();
    ~ExclusiveUse();
    ExclusiveUse(const ExclusiveUse&) = delete;
    ExclusiveUse& operator=(const ExclusiveUse&) = delete;

private:
    bool m_wasPresent;
};
