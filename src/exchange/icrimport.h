#pragma once
#include <QSqlDatabase>
#include <QString>

// The reports of an export database attached under `source` to `db`, put into the live database
// of `db` under new keys, each with its reviews, enclosures, offenses with their property, and
// people with their arrest, description and offense-link rows. An initial report replaces every
// live report of its identity (ORI, incident number and report type); a supplemental report
// replaces at most one live supplemental of the same identity, author and receipt that this import
// did not add. A victim's links to offenders name the new keys of the same report's people, or
// nothing. The caller runs it in one transaction. False, and nothing written, when the file holds
// no table of reports or no report; a table of offenses, people or their rows that the file lacks
// is passed over; a live column that a file table lacks throws, and so does a value that its live
// column does not hold (importvalues.h), before anything is written.
bool ImportIcrs(const QSqlDatabase& db, const QString& source);
