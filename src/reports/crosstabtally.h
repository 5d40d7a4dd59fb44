#pragma once
#include "reports/crosstabheadings.h"

#include <functional>
#include <vector>

// The counts of a crosstab: cell (column, row) from 0; column `columns` holds the row totals, row
// `rows` the column totals, and (columns, rows) the grand total. Counts are 64-bit.
struct TallyMatrix {
    int columns = 0;
    int rows = 0;
    std::vector<qint64> cells;

    TallyMatrix() = default;
    TallyMatrix(int columnCount, int rowCount)
        : columns(columnCount), rows(rowCount), cells(size_t(columnCount + 1) * size_t(rowCount + 1), 0) {}
    qint64& at(int column, int row) { return cells[size_t(row) * size_t(columns + 1) + size_t(column)]; }
    qint64 at(int column, int row) const { return cells[size_t(row) * size_t(columns + 1) + size_t(column)]; }
};

// What one table counts: the two dimensions with the headings in force, the report type and the
// scope.
struct CrosstabChoice {
    int rowDimension = kCrossCrime;
    int columnDimension = kCrossLocation;
    CrosstabHeadings rows;
    CrosstabHeadings columns;
    int reportType = kCrossIncidents;
    bool markedOnly = false;
};

// Crime type is the row or the column: one count stands for an offense row (or, with persons, a
// report's persons carry its first offense's code).
bool CountsOffenses(const CrosstabChoice& choice);
// A person dimension is the row or the column: one count stands for a person.
bool CountsPersons(const CrosstabChoice& choice);

// Counts the reports, offenses or persons of the choice under its headings and adds the totals.
// The data is read once, grouped by the pair of values; progress is called after every fifth
// group read.
TallyMatrix CountCrosstab(const CrosstabChoice& choice, const std::function<void()>& progress = {});
