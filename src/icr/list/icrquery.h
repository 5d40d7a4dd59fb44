#pragma once
#include "core/ui/listquery.h"

#include <QDate>
#include <QString>
#include <array>
#include <optional>
#include <vector>

// The ICR query without its window: the filters, the selection they make, and how the reports it
// finds combine with the marked ICRs. Report identifiers, bounds and counts are full width.

// What the query dialog's filters hold. An empty text, an invalid date, 0 or no value sets no
// condition.
struct IcrQueryFilters {
    // the report
    QDate from, to;   // the received date, both days included
    QString location; // 1 or 2 characters: contained in the location code; 3: that code
    // the crime code of an offense
    QString group, category, crimesAgainst; // crimesAgainst: contained in the code's text
    // the offense
    QString basis;
    bool hate = false, alcohol = false, drugs = false, computers = false;
    qint64 amount = 0; // whole dollars that the offense's property values add up to at least
    // one person of the report
    QString involvement, uic, sex, race, ethnicity;
    int branch = 0, status = 0;
    // Years, compared with the person's age code as a number: "NN", "NB" and "BB" (under one
    // year) are 0, one or two digits their number ("99" is 99); "00" (unknown) lies in no range.
    std::optional<int> ageFrom, ageTo;
};

// True when any filter sets a condition.
bool HasAnyFilter(const IcrQueryFilters& filters);

// The identifiers of the reports found, each once, in ascending order: the report meets the
// report conditions, one of its offenses meets every offense, crime-code and property condition,
// and one of its persons every person condition. Every value is bound.
RecordSource IcrQuerySource(const IcrQueryFilters& filters);
std::vector<qint64> FindIcrReports(const IcrQueryFilters& filters);

// The found set after a query: every element false, the bound kept unless the largest identifier
// found lies beyond it (then that identifier plus 1000), and the found reports true.
void SetFoundMarks(std::vector<bool>& found, const std::vector<qint64>& ids);

// The ways of combining the found reports with the marks.
enum class MarkCommand { Replace, None, Union, NoChange, Intersect, Exclude };

struct CombinationButton {
    QString caption;
    MarkCommand command;
};
// The combination buttons (the four below the found count) for a query with or without filters
// when markedBefore reports were marked; an empty place is a hidden button.
std::array<std::optional<CombinationButton>, 4> CombinationButtons(bool allReports, qint64 markedBefore);

// Combines: the marks first grow to the found set's bound, keeping every mark.
void CombineMarks(std::vector<bool>& marks, const std::vector<bool>& found, MarkCommand command);

// The number of marked reports.
qint64 CountMarks(const std::vector<bool>& marks);
