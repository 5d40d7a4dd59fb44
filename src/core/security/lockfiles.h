#pragma once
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

void LockPerAdd(const QString& key);
QString LockPerCheck(const QString& key);
void LockPerRemove(const QString& key);

void UserAdd(const QString& userName);
// The number of log-ins of the user.
int UserCheck(const QString& userName);
// Removes one log-in of the user.
void UserRemove(const QString& userName);

// At a log-in that finds no other workstation using the database: empties both lock files and
// leaves the signed-on-user file with the one line gUserName. The shared connection is open again
// afterwards in every case.
void ClearLockFile();
