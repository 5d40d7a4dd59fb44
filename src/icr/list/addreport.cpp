/*
 * Inserts a new report with its first values and repeats the whole attempt while the database is
 * locked. Each pass opens its own transaction, makes a number, fills the row through the list's
 * recordset and commits. A failed pass first puts the recordset back in order, then either pauses
 * for the next pass or throws the error on.
 */
#include "icr/list/addreport.h"
#include "core/data/clock.h"
#include "core/data/database.h"
#include "core/data/dbdates.h"
#include "core/data/dberror.h"
#include "core/data/programdefaults.h"
#include "core/data/recordset.h"
#include "core/data/state.h"
#include "core/data/storedcodes.h"
#include "core/security/sitedata.h"
#include "icr/list/icrnumbering.h"

#include <QThread>

namespace {

constexpr int kRepetitions = 5;
constexpr int kPauseMs = 100;
constexpr int kUnderInvestigation = 1;
constexpr int kClearedNotApplicable = 6;
constexpr int kAuthorLength = 7;

} // namespace

bool AddReportRow(Recordset& rs, QString& incidNo) {
    // The loop ends only by return or throw. Attempts run from 0 to 5, so there are at most six
    // tries with five pauses of 100 ms between them.
    for (int attempt = 0;; ++attempt) {
        bool inserted = false;
        try {
            Transaction transaction;
            incidNo = GetIncidentNo();
            if (incidNo.isEmpty())
                return false;
            if (gORI.isEmpty())
                gORI = "ORI";
            const QDateTime now = Clock::now();
            rs.AddNew();
            rs.setField("ORI", gORI);
            rs.setField("IncidNo", incidNo);
            rs.setField("ReportType", int(kInitialReport));
            // Received and begun now, each a date or a time of day to the minute, as the editor shows them.
            const QString date = DateToStored(now.date());
            // Seconds are dropped: 14:37:52 is stored as 14:37.
            const QVariant time = TimeToStored(QTime(now.time().hour(), now.time().minute()));
            rs.setField("ReceivedDate", date);
            rs.setField("ReceivedTime", time);
            rs.setField("StartDate", date);
            rs.setField("StartTime", time);
            rs.setField("US", true);
            rs.setField("IncidentStatus", kUnderInvestigation);
            rs.setField("Cleared", kClearedNotApplicable);
            rs.setField("Author", gUserName.left(kAuthorLength));
            rs.Update();
            // Set between Update and Commit, so the handler can tell a row already inserted from
            // one still being filled.
            inserted = true;
            transaction.Commit();
            return true;
        } catch (const AppError& e) {
            // Ends the AddNew that may still be pending, so the next pass starts from a recordset
            // that is not in the middle of a new row.
            rs.CancelUpdate();
            // The row of a transaction that was rolled back leaves the recordset again.
            if (inserted)
                rs.Requery();
            // Only a lock is worth another try; any other error, or a lock on the last attempt,
            // goes to the caller.
            if (e.number() != kErrLocked || attempt == kRepetitions)
                throw;
            QThread::msleep(kPauseMs);
        }
    }
}
