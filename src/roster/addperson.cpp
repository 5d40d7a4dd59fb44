/*
 * Adds one person row to the caller's recordset and tries again while the database is locked.
 * There is one first attempt and up to five more, so the pauses alone can hold the calling thread
 * for half a second.
 */
#include "roster/addperson.h"
#include "core/data/clock.h"
#include "core/data/dberror.h"
#include "core/data/recordset.h"
#include "core/security/sitedata.h"

#include <QThread>

namespace {

constexpr int kRepetitions = 5;
constexpr int kPauseMs = 100;
constexpr int kDutyStationLength = 100;

QVariant NullWhenEmpty(const QString& text) {
    return text.isEmpty() ? QVariant() : QVariant(text);
}

} // namespace

void AddPersonRow(Recordset& rs) {
    for (int attempt = 0;; ++attempt) {
        try {
            rs.AddNew();
            rs.setField("DutyStation", NullWhenEmpty(gSiteName.left(kDutyStationLength)));
            rs.setField("UIC", NullWhenEmpty(gUIC));
            rs.setField("ARR_DATE", Clock::today());
            rs.Update();
            return;
        } catch (const AppError& e) {
            // Drops the pending row before either path, so a retry's AddNew starts afresh and a
            // rethrow leaves no half-filled row.
            rs.CancelUpdate();
            if (e.number() != kErrLocked || attempt == kRepetitions)
                throw;
            QThread::msleep(kPauseMs);
        }
    }
}
