/*
 * Runs work that needs the database file to itself: the shared connection is closed, the work done
 * under exclusive use, and the connection opened again, with a repair if the file proves corrupt.
 */
#include "exchange/exclusivecommand.h"
#include "core/data/database.h"
#include "core/data/dberror.h"
#include "core/data/errorreport.h"
#include "core/security/databaseswap.h"
#include "core/security/presencelock.h"
#include "core/security/session.h"
#include "core/ui/frmMsgBox.h"
#include "core/ui/windowroutines.h"

#include <QCoreApplication>

namespace {

void ReopenOrRepair(const ExclusiveCommand& command) {
    try {
        ReopenSharedConnection();
    } catch (const AppError& e) {
        if (!command.repairCorrupt || e.number() != kErrCorrupt)
            throw;
        // The repair needs exclusive use, so the connection is closed first, and the inner block
        // gives that use up before the second opening. A second failure goes to the caller.
        CloseSharedConnection();
        {
            const ExclusiveUse alone;
            command.repairCorrupt();
        }
        ReopenSharedConnection();
    }
}

} // namespace

void ShowInUseMessage(int helpId) {
    frmMsgBox box;
    box.Display("The database is in use by another user.  Please wait.", "Data Alert", helpId, false, false, false,
                false);
}

void RunExclusive(const ExclusiveCommand& command, const std::function<bool()>& work) {
    ShowStatus(QString());
    ReleaseConnectionHolders();
    CloseSharedConnection();
    try {
        const ExclusiveUse alone;
        // A false result also skips the reopening below, so the shared connection stays closed on
        // return.
        if (!work())
            return;
    } catch (const AppError& e) {
        HourglassOff();
        ShowStatus(QString());
        if (e.number() == kErrInUse || e.number() == kErrFileLocked)
            ShowInUseMessage(command.helpId);
        else
            ReportError(command.commandTag);
    } catch (...) {
        HourglassOff();
        ShowStatus(QString());
        ReportError(command.commandTag);
    }
    // Reached after a reported error too, with the exclusive use already released by the end of
    // its block.
    try {
        ReopenOrRepair(command);
    } catch (...) {
        // Without the shared connection no window of the program can work.
        HourglassOff();
        ReportError(command.commandTag);
        QCoreApplication::exit(1);
    }
}
