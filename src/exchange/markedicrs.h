#pragma once
#include "core/data/idset.h"
#include "exchange/ExportDatabase.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

// The marked ICRs that the ICR utilities work on: the ids whose flag in gICRMarks is True (an id
// beyond the array is unmarked).

// The marked ids in ascending order.
QList<qint64> MarkedIncidents();

// The tables of the ICR export in their order: the reports of the set with their reviews,
// enclosures, offenses and people, the property of those offenses and the arrest, description and
// offense-link rows of those people. The property table is made only when there are offenses, the
// three person tables only when there are people, as the imports of other installations expect.
QList<ExportTable> ICRExportTables(const IdSet& incidents);

// The marked reports that a deletion left alone because a workstation holds them open: each id
// written with a blank before it (" 5"), and their holders in the same order.
struct SkippedReports {
    QStringList ids;
    QStringList holders;
};

// Deletes every marked report that has no line in the ICR lock file, with all its rows, in one
// transaction on the shared connection that also reads the lock file and the highest remaining
// IncidID. After the commit both mark arrays are cleared, the skipped reports' marks too, and
// cover the ids up to that highest id plus 1000. On any failure nothing is deleted and the marks
// stay as they were.
SkippedReports DeleteMarkedICRs();

// "Records of ICR#  5,  7 are currently open for use by ANN, BOB.  They cannot be deleted."
QString SkippedReportsMessage(const SkippedReports& skipped);
