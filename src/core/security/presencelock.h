#pragma once
#include <QString>

// A workstation's presence in the program folder: every running program that uses the database
// holds a shared lock on the presence file "presence.lck"; a workstation may use the database
// exclusively only while no other holds one. The locks are open-file-description locks, so they
// go with the process when it ends, however it ends.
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

private:
    bool lock(const QString& programFolder, short type);
    QString m_folder;
    int m_fd = -1;
};

// This program's presence.
inline PresenceLock gPresence;
