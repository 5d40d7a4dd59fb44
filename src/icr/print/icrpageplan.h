#pragma once
#include <QChar>
#include <QList>
#include <QString>

// A person that a page of the plan names: the type letter (C, W, S, V, A, O) and the person's rank
// among the report's persons of that type in SequenceNo order, 1 for the first.
struct PlanPerson {
    QChar type;
    int ordinal = 0;
    bool operator==(const PlanPerson&) const = default;
};

// An entry of the ICR page plan, describing one page from page 5 on: its text, a letter for the
// kind of sheet followed by a two-digit number ("N02", "V03", "F02", "P02") or by up to four person
// codes ("C02W02W03S01"), and the persons that it names. An ordinal above 99 takes three digits in
// the text; the persons say who is meant.
struct PlanEntry {
    QString text;
    QList<PlanPerson> persons;

    // The kind of sheet; null for an empty entry.
    QChar kind() const { return text.isEmpty() ? QChar() : text.at(0); }
    // The number that follows the letter of a narrative, offense or property entry.
    int number() const { return text.mid(1).toInt(); }
};

// The plan of one printed report: entry k describes page k; entries 0 to 4 stay empty.
using PagePlan = QList<PlanEntry>;
