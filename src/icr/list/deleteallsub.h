#pragma once
#include <QtGlobal>

// Deletes the rows of the other ICR tables that belong to the report: its review comments,
// enclosures, the property of its offenses, its offenses, and its people with their arrest,
// description and offense-link rows. The caller runs it in the transaction that deletes the
// report's own row; the first statement that fails throws.
void DeleteAllSub(qint64 incidId);
