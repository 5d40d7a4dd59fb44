/*
 * Works on the reports the user has marked, where a report's IncidID is its index in the shared
 * mark list. It turns the marks into ids, builds the row conditions for exporting a set of
 * reports, and deletes the marked reports that nobody holds open. The deletion hands back the held
 * reports, from which the message to the user is made.
 */
#include "exchange/markedicrs.h"
#include "core/data/database.h"
#include "core/data/state.h"
#include "core/security/lockfiles.h"
#include "icr/list/deleteallsub.h"

QList<qint64> MarkedIncidents() {
    QList<qint64> ids;
    for (size_t id = 0; id < gICRMarks.size(); ++id) {
        if (gICRMarks[id])
            ids << qint64(id);
    }
    return ids;
}

QList<ExportTable> ICRExportTables(const IdSet& incidents) {
    // The set's SQL stands exactly once in each condition, so the same binds serve every table.
    // Conditions through an offense or person read the live parent rows when the query runs, so
    // those rows must still be there.
    const QString byIncident = "IncidID IN " + incidents.sql;
    const QString byOffense = "OffenseID IN (SELECT OffenseID FROM main.tblOffense WHERE " + byIncident + ")";
    const QString byPerson = "PersonID IN (SELECT PersonID FROM main.tblPeople WHERE " + byIncident + ")";
    const QVariantList& binds = incidents.binds;
    return {
        {"tblICR", "tblICR", byIncident, binds, {}},
        {"tblReview", "tblReview", byIncident, binds, {}},
        {"tblEnclosure", "tblEnclosure", byIncident, binds, {}},
        {"tblProperty", "tblProperty", byOffense, binds, "tblOffense"},
        {"tblOffense", "tblOffense", byIncident, binds, {}},
        {"tblPeopleArrest", "tblPeopleArrest", byPerson, binds, "tblPeople"},
        {"tblPeopleDescription", "tblPeopleDescription", byPerson, binds, "tblPeople"},
        {"tblPeopleOffense", "tblPeopleOffense", byPerson, binds, "tblPeople"},
        {"tblPeople", "tblPeople", byIncident, binds, {}},
    };
}

SkippedReports DeleteMarkedICRs() {
    SkippedReports skipped;
    Transaction transaction;
    // Read once, inside the write transaction, so that little time passes between check and deletion.
    const QHash<QString, QString> holders = IcrLockHolders();
    QList<qint64> doomed;
    for (qint64 id : MarkedIncidents()) {
        const QString holder = holders.value(QString::number(id));
        if (holder.isEmpty()) {
            doomed << id;
        } else {
            // The two lists grow together, so an id and its holder share an index. The leading
            // blank adds to the message's own, giving "ICR#  12,  15".
            skipped.ids << " " + QString::number(id);
            skipped.holders << holder;
        }
    }
    if (!doomed.isEmpty()) {
        const IdSet set = BoundIdSet(doomed);
        DeleteIncidents(set.sql, set.binds);
    }
    QSqlQuery highest = Query("SELECT MAX(IncidID) FROM tblICR");
    // MAX over an empty table returns one Null row, which becomes 0.
    const qint64 top = highest.next() ? highest.value(0).toLongLong() : 0;
    highest.finish();
    transaction.Commit();
    // Both lists are resized and every mark is cleared, those of skipped reports too. With a
    // highest id of 250 they get 1251 entries, indexes 0 to 1250. This follows the commit, so an
    // error before it leaves the marks as they were.
    gICRMarks.assign(size_t(top) + 1001, false);
    gICRQueryMarks.assign(gICRMarks.size(), false);
    return skipped;
}

QString SkippedReportsMessage(const SkippedReports& skipped) {
    return "Records of ICR# " + skipped.ids.join(", ") + " are currently open for use by " +
           skipped.holders.join(", ") + ".  They cannot be deleted.";
}
