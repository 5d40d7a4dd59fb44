#pragma once
#include "exchange/nibrswriter.h"

#include <QList>
#include <QString>

// Writes the NIBRS file of the reports with those ids for the month and year of submission. The
// reports go in ORI, IncidNo and ReportType order; each is classified by its offenses (OffenseNo
// order): a Group A incident gets its administrative, offense, property, victim, offender and
// arrestee segments, a Group B arrest its arrest segments; persons go in PersonID order. The
// lookups are read once, and the rows of the reports by batches of reports, each table once a batch;
// the reports of the batches read are made side by side on other threads, and given out in order.
//
// Gives the number of reports written. Every report of an id is either written or named: a report
// that the FBI's edits would refuse for its stored data (nibrscheck.h), one that is neither a Group A
// incident nor a Group B arrest, and one with a value too long for its field (the writers' error
// 3163) are left out, and onNote takes one note that names the report and its incident number on a
// line and gives the reason on the next. What a Group A incident is written without, and an
// arrestee left out of the arrestee segments, get a note each. Any other error of a segment goes
// to onSegmentError. The file is written batch by batch beside path and takes its place once
// whole and holding a report; without one, no file is left. Every write is checked, so that a
// failure to create, write or close it throws AppError 75 and leaves an earlier file at path as it
// was. One of the program's own files is refused (userfile.h).
int WriteNibrsFile(const QString& path, const QString& month, const QString& year, const QList<qint64>& incidents,
                   const NibrsWriter::ErrorCallback& onSegmentError, const NibrsWriter::NoteCallback& onNote);

// The marked reports whose ORI is not the nine letters and digits that the FBI takes, each as
// "ICR n (incident number x): ORI", in the file's order.
QStringList NibrsOriFaults(const QList<qint64>& incidents);
