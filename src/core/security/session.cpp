#include "core/security/session.h"
#include "core/data/database.h"
#include "core/data/dberror.h"
#include "core/data/general.h"
#include "core/data/maintenance.h"
#include "core/data/state.h"
#include "core/data/textindex.h"
#include "core/security/cleanend.h"
#include "core/security/presencelock.h"
#include "core/security/workgroup.h"

#include <QDeadlineTimer>
#include <QScopeGuard>
#include <QThread>

namespace {

quint32 RightOf(TableOp op) {
    switch (op) {
    case TableOp::Select:
        return Rights::Read;
    case TableOp::Insert:
        return Rights::Insert;
    case TableOp::Update:
        return Rights::Update;
    case TableOp::Delete:
        break;
    }
    return Rights::Delete;
}

bool TableAllowed(const QString& table, TableOp op) {
    return gCatalog && gCatalog->Allows(table, RightOf(op));
}

// Joins the workstations using the database, waiting out another's short exclusive hold (the
// clearing of the lock files at a log-in).
void JoinPresence() {
    const QDeadlineTimer deadline(BusyTimeout());
    while (!gPresence.join(gAppPath)) {
        if (deadline.hasExpired())
            throw AppError(kErrInUse, "The database is opened exclusively by another user.");
        QThread::msleep(50);
    }
}

// The pages of the file are checked unless the file is as the last clean end left it: after a run
// that did not end cleanly by the full check, which also finds an index that lacks rows of its table.
void CheckIntegrity(bool untouched) {
    if (gUncleanEnd || !untouched) {
        QSqlQuery check = Query(gUncleanEnd ? "PRAGMA integrity_check(1)" : "PRAGMA quick_check(1)");
        if (!check.next() || check.value(0).toString() != "ok")
            throw AppError(kErrCorrupt, "The database is corrupt: " + check.value(0).toString());
        check.finish();
    }
    CheckWholeDatabase(Db(), gDbPath);
    gUncleanEnd = false;
}

// A text index marked incomplete is made afresh by the first station that signs on alone; until
// then the searches read every row.
void MakeTextIndexesWhole() {
    if (TextIndexesComplete(Db()) || !gPresence.tryExclusive(gAppPath))
        return;
    const auto shared = qScopeGuard([] { gPresence.join(gAppPath); });
    try {
        Transaction transaction(Db());
        EnsureTextIndexes(Db());
        transaction.Commit();
    } catch (const AppError&) {
        // The database is written by another program at the moment: a later sign-on makes it.
    }
}

} // namespace

void OpenSession(const QString& loginName, const QString& password) {
    CloseSharedConnection();
    gCatalog.reset();
    try {
        auto catalog = std::make_unique<Workgroup>(ProgramFile("trelkano.mdw"));
        catalog->SignOn(loginName, password);
        if (!FileExists(gDbPath))
            throw AppError(3024, "Could not find file '" + gDbPath + "'.");
        JoinPresence();
        const bool untouched = UntouchedSinceCleanEnd();
        OpenSharedConnection(gDbPath);
        CheckIntegrity(untouched);
        MakeTextIndexesWhole();
        gCatalog = std::move(catalog);
        SetTableRightsHook(TableAllowed);
    } catch (...) {
        CloseSharedConnection();
        gPresence.leave();
        throw;
    }
}

void ReopenSharedConnection() {
    JoinPresence();
    OpenSharedConnection(gDbPath);
}

void CloseSession() {
    const bool signedOn = gCatalog && Db().isOpen();
    CloseSharedConnection();
    // The last workstation to leave checks the file for the next sign-on, sharing it meanwhile.
    if (signedOn && gPresence.tryExclusive(gAppPath)) {
        gPresence.join(gAppPath);
        NoteCleanEnd();
    }
    gCatalog.reset();
    gPresence.leave();
}
