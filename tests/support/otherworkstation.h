#pragma once
#include "support/childtest.h"

// Another workstation on the program folder: a child process that signs on as admin (its presence
// held, its shared connection open) and works until it is stopped.
//   Idle:  stays signed on without a transaction; says "ready" once signed on.
//   Write: in sessions of 20 rows, each signed on anew, adds rows to COMMLOG and says the MESSAGE of
//          each row once it is committed; a session refused because the database is in use is
//          tried again. The account needs the rights to read and insert COMMLOG.
class OtherWorkstation : public ChildTest {
public:
    enum class Work { Idle, Write };
    OtherWorkstation(const QString& programFolder, Work work);
};

// An administrator at another workstation: signs on as admin, takes the user out of the group as
// the Users window does (with no group, deletes the user), says "done" and stays signed on until
// it is stopped.
class AdministratorWorkstation : public ChildTest {
public:
    AdministratorWorkstation(const QString& programFolder, const QString& user, const QString& group = {});
};
