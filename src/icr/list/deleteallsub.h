#pragma once
#include "core/data/database.h"

#include <QString>
#include <QVariantList>
#include <QtGlobal>

// Deletes the rows of the other ICR tables that belong to the report: its review comments,
// enclosures, the property of its offenses, its offenses, and its people with their arrest,
// description and offense-link rows. The caller runs it in the transaction that deletes the
// report's own row; the first statement that fails throws.
void DeleteAllSub(qint64 incidId);

// The same for every report whose IncidID is in `idSet`, an SQL set ("(?)" or a subquery) whose
// values are bound in `binds`, on the shared connection or on `db`.
void DeleteAllSubIn(const QString& idSet, const QVariantList& binds, const QSqlDatabase& db = Db());

// Deletes the reports of the set themselves, then their rows as DeleteAllSubIn does; the caller
// runs it in a transaction.
void DeleteIncidents(const QString& idSet, const QVariantList& binds, const QSqlDatabase& db = Db());
