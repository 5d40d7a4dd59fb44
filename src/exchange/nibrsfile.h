#pragma once
#include "exchange/nibrswriter.h"

#include <QList>
#include <QString>

// Writes the NIBRS file of the reports with those ids for the month and year of submission. The
// reports go in ORI, IncidNo and ReportType order; each is classified by its offenses (OffenseNo
// order): a Group A incident gets its administrative, offense, property, victim, offender and
// arrestee segments, a Group B arrest its arrest segments; persons go in PersonID order. The
// lookups are read once, and the rows of the reports by batches of reports, each table once a batch.
//
// False when no id names a report: no file is written then. Otherwise the file is written anew
// (empty when no report qualifies) report by report beside path, and takes its place once whole;
// every write is checked, so that a failure to create, write or close it throws AppError 75 and
// leaves an earlier file at path as it was. One of the program's own files is refused (userfile.h).
// A segment's own error goes to onSegmentError. A report that the FBI's edits would refuse for its
// stored data (nibrscheck.h) is left out, and onNote takes one note that names it and its incident
// number on a line and gives the reason on the next; an arrestee left out of the arrestee segments
// gets a note of its own.
bool WriteNibrsFile(const QString& path, const QString& month, const QString& year, const QList<qint64>& incidents,
                    const NibrsWriter::ErrorCallback& onSegmentError, const NibrsWriter::NoteCallback& onNote);
