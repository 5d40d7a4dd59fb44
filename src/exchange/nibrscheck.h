#pragma once
#include "exchange/nibrswriter.h"

#include <QList>
#include <QString>

// What keeps a report out of the NIBRS file: a state program runs the FBI's edits on the file and
// refuses a whole incident for one error, so an incident whose stored data cannot make a valid
// segment is left out and named instead. Each check gives the first reason it finds, worded to
// follow "... is left out of the NIBRS file: ", or "" when nothing keeps the report out.
//
// A Group A incident, from the rows that its segment writers take (nibrswriter.h): the report,
// its offenses, property, victims (with "FirstName" and "LastName") and suspects and arrestees,
// for a submission of that month and year.
QString NibrsIncidentLeftOut(const NibrsRow& report, const QList<NibrsRow>& offenses, const QList<NibrsRow>& property,
                             const QList<NibrsRow>& victims, const QList<NibrsRow>& persons,
                             const NibrsLookups& lookups, const QString& month, const QString& year);

// An entry that a Group A incident is written without, and why.
struct NibrsEntryLeftOut {
    QString entry;
    QString reason;
};
// Takes out of a Group A incident's rows what its file is written without, where the FBI's edits
// take the rest of the incident: an offense not of group A (with its property and the victims'
// links to it) and a criminal activity or weapon that its offense takes none of.
QList<NibrsEntryLeftOut> NibrsLeaveOutEntries(QList<NibrsRow>& offenses, QList<NibrsRow>& property,
                                              QList<NibrsRow>& victims, const NibrsLookups& lookups);
// A Group B arrest, from its arrestees.
QString NibrsArrestLeftOut(const QList<NibrsRow>& arrestees);
// A report that is neither a Group A incident nor a Group B arrest, from its offenses.
QString NibrsUnclassifiedLeftOut(const QList<NibrsRow>& offenses, const NibrsLookups& lookups);
