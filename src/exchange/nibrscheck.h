#pragma once
#include "exchange/nibrswriter.h"

#include <QByteArray>
#include <QList>
#include <QString>

// What one report gives the NIBRS file: its segments written from its rows (nibrswriter.h), each
// passed through the FBI's edits (nibrsrules.h) before it goes into the file. A segment that breaks
// an edit leaves the whole report out, or, where the FBI takes the rest of the incident, the
// incident is written again without the entry that breaks it.

// An entry that a Group A incident is written without, and why.
struct NibrsEntryLeftOut {
    QString entry;
    QString reason;
};

struct NibrsReportLines {
    QByteArray lines;                 // each followed by CR LF; none when the report is left out
    QList<NibrsEntryLeftOut> without; // what the incident is written without
    QString leftOut;                  // why the report is left out, worded to follow "... is left out of the
                                      // NIBRS file: "; "" when it is written
};

// A Group A incident from the rows that its segment writers take: the report, its offenses,
// property, victims (with "FirstName" and "LastName") and suspects and arrestees, for a
// submission of that month and year.
NibrsReportLines NibrsIncidentLines(const NibrsWriter& writer, const NibrsRow& report, QList<NibrsRow> offenses,
                                    QList<NibrsRow> property, QList<NibrsRow> victims, const QList<NibrsRow>& persons,
                                    const NibrsLookups& lookups, const QString& month, const QString& year);
// A Group B arrest from its arrestees.
NibrsReportLines NibrsArrestLines(const NibrsWriter& writer, const NibrsRow& report, const QList<NibrsRow>& arrestees,
                                  const NibrsLookups& lookups, const QString& month, const QString& year);
// The arrestees among a report's suspects and arrestees.
QList<NibrsRow> NibrsArrestees(const QList<NibrsRow>& persons);
// Why a report that is neither a Group A incident nor a Group B arrest is left out, from its
// offenses.
QString NibrsUnclassifiedLeftOut(const QList<NibrsRow>& offenses, const NibrsLookups& lookups);
