#pragma once
// One whole Group A incident and one whole Group B arrest, as the NIBRS writers take their rows,
// and for each rule of the export's edit table a change that breaks it.
#include "exchange/nibrswriter.h"

#include <QList>
#include <functional>

// The rows of one report. The lookups are those of the template database.
struct NibrsIncident {
    bool groupB = false;
    NibrsRow report;
    QList<NibrsRow> offenses, property, victims, persons;
};

const NibrsLookups& NibrsTemplateLookups();
NibrsIncident WholeIncident();
NibrsIncident WholeArrest();

struct NibrsRuleCase {
    int rule;
    QString what;
    std::function<void(NibrsIncident&)> change;
    bool groupB = false;
};
// The cases, for a submission of June 2031.
const QList<NibrsRuleCase>& NibrsRuleCases();
inline const QString kCaseMonth = "06", kCaseYear = "2031";
