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
// its offenses, property, victims (with "FirstName" and "LastName") and suspects and arrestees.
QString NibrsIncidentLeftOut(const NibrsRow& report, const QList<NibrsRow>& offenses, const QList<NibrsRow>& property,
                             const QList<NibrsRow>& victims, const QList<NibrsRow>& persons,
                             const NibrsLookups& lookups);
// A Group B arrest, from its arrestees.
QString NibrsArrestLeftOut(const QList<NibrsRow>& arrestees);
