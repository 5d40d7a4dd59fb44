#pragma once
#include "reports/icrlog.h"
#include "reports/icrselection.h"

#include <QDate>
#include <QList>
#include <QString>
#include <array>

// The monthly crime statistics: per offense code the offense rows of the period and, for each of
// them, the victims and the known and unknown suspects of its ICR, ON BASE or OFF BASE by the
// ICR's location; lines of 132 characters ending in gCrLf.

inline constexpr int kMonthWidth = 132;
inline constexpr int kMonthLinesPerPage = 75;

// The counters of one code: total offenses, then victims, known and unknown suspects ON BASE,
// then the same OFF BASE.
using MonthCells = std::array<qint64, 7>;

struct MonthCountRow {
    QString label; // code, ": ", name and dots to 64 characters
    MonthCells cells{};
};

struct MonthCounts {
    QList<MonthCountRow> rows;
    MonthCells totals{};
};

// An ICR is ON BASE when its location is at most "900", compared character by character.
bool OnBase(const QString& location);

// Counts the offense rows of the ICRs received in the period, by code; the ICRs are found by id in
// the selection and their persons through one index. An offense row whose ICR is not in the
// selection counts among the offenses only; rows without a code count nowhere.
MonthCounts CountMonth(const ICRSelection& selection, const QDate& start, const QDate& end);

struct MonthlyReport {
    LogHeadings headings;
    QString start, end; // the period's dates as shown
    QDate today;
    qsizetype icrCount = 0;
    QString firstSerial = "00000", lastSerial = "00000";
    bool selected = false; // the period has ICRs
    MonthCounts counts;
};

// The whole text; too long a Sent-from or prepared-by text to fit is an error.
QString MonthlyText(const MonthlyReport& report);
