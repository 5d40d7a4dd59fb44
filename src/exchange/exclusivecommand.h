#pragma once
#include <QString>
#include <functional>

// The frame of the Tools commands that need the database for this workstation alone (the imports
// of export databases, Compact and Repair). The message line is cleared, the holders of the shared
// connection let go of it and it is closed; `work` runs while no other workstation may use the
// database. While another does, or the file is locked, the command shows "The database is in use
// by another user.  Please wait." (help `helpId`) and `work` does not run or stops; any other
// error of `work` is reported under `commandTag`. However it ends, the shared connection is opened
// again; when that fails the error is reported once and the program ends.
struct ExclusiveCommand {
    QString commandTag;
    int helpId;
    // When set, a database found corrupt as the shared connection is opened again is handed to it,
    // under the exclusive hold, before the connection is opened once more.
    std::function<void()> repairCorrupt;
};

// `work` returns false when it has already ended the program (its own reopening failed): the
// frame then does nothing more.
void RunExclusive(const ExclusiveCommand& command, const std::function<bool()>& work);

// The in-use message of an exclusive command.
void ShowInUseMessage(int helpId);
