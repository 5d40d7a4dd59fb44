/*
 * Derives the next incident number from a prefix of date and site and the highest number stored
 * under that prefix.
 */
#include "icr/list/icrnumbering.h"
#include "core/data/apperror.h"
#include "core/data/clock.h"
#include "core/data/database.h"
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/data/storedcodes.h"
#include "core/security/sitedata.h"

QString GetIncidentNo() {
    try {
        // The padding changes the global itself: "123" becomes "00123", while a longer value is
        // not cut.
        gUIC = gUIC.rightJustified(5, '0');
        const QString prefix = IncidentNumberPrefix(Clock::today(), gUIC);
        QSqlQuery highest = Query("SELECT IncidNo FROM tblICR WHERE substr(IncidNo, 1, 7) = ? COLLATE NOCASE "
                                  "ORDER BY IncidNo DESC LIMIT 1",
                                  {prefix});
        const QString stored = highest.next() ? NullToEmpty(highest.value(0)) : QString();
        highest.finish();
        const QString next = NextIncidentNumber(prefix, stored);
        // Thrown inside the try, so a full range takes the same path as a database error:
        // reported, then an empty result.
        if (next.isEmpty())
            throw AppError(6, "Every incident number from " + prefix + "00001 to " + prefix + "99999 is taken.");
        return next;
    } catch (...) {
        ReportError("ModICR - GetIncidentNo");
        return QString();
    }
}
