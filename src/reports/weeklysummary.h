#pragma once
#include "reports/icrlog.h"
#include "reports/icrselection.h"

#include <QDate>
#include <QList>
#include <QString>

// The weekly ICR summary: 77 characters to the line, lines ending in gCrLf. The routing header
// and the period, offense statistics (one row a code with its number of offenses, and the total)
// and one entry a selected ICR under the name of its weekday, each with its incident number, the
// description of its first offense and the first paragraph of its narrative; the prepared-by line
// and the site name at the right edge close it.

inline constexpr int kWeekWidth = 77;
inline constexpr int kWeekLinesPerPage = 55;

// One row of the statistics: the offenses of one code (blank and missing codes make one row).
struct OffenseTally {
    QString code;
    QString name;
    qint64 count = 0;
};

struct WeekEntry {
    QString incidNo;
    QDate received;
    QString narrative;
    QString firstDescription;
};

struct WeeklyReport {
    LogHeadings headings;
    QString start, end; // the period's dates as shown
    QDate today;
    QString firstSerial = "00000", lastSerial = "00000";
    bool selected = false; // the period has ICRs
    QList<OffenseTally> tallies;
    qint64 total = 0;
    QList<WeekEntry> entries;
    QString siteName;
};

// The offenses of the selected ICRs by code and the first offense of each, read from the database.
WeeklyReport ReadWeeklyReport(const ICRSelection& selection);

// The entry line of an ICR: its incident number, two blanks and the description, which is cut
// once at its last blank, comma or colon when it fills the line.
QString WeekEntryLine(const QString& incidNo, const QString& description);
// The narrative lines under an entry whose incident number has that length.
QStringList GetNarrative(const QString& narrative, int incidNoLength);
// The whole text; too long a Sent-from, prepared-by or site name to fit the line is an error.
QString WeeklyText(const WeeklyReport& report);
