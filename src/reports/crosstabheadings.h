#pragma once
#include "core/data/idset.h"

#include <QDate>
#include <QList>
#include <QStringList>
#include <optional>

// The ten ways the crosstab can divide its counts, numbered as the window's row boxes.
enum CrosstabDimension {
    kCrossLocation,
    kCrossCrime,
    kCrossDate,
    kCrossTime,
    kCrossUicCase,
    kCrossAge,
    kCrossRace,
    kCrossSex,
    kCrossRank,
    kCrossUicInd,
};

// The report types 0 to 6 count the persons of one type (Suspects ... All People); 7 counts
// reports or offenses without persons.
constexpr int kCrossIncidents = 7;

QString CrosstabCaption(int dimension);
QString TallyTitle(int reportType);
bool IsPersonDimension(int dimension);
// Whether a person of that type letter counts under the report type: every person for All People
// and Incidents; else not one without a letter; for Suspects offenders and arrestees ("O", "A");
// else that type's letter alone. The letter is compared as given.
bool PersonTypeFilter(int reportType, const QString& type);

// The headings of one dimension, in table order. Date headings keep the first and last day each
// stands for.
struct CrosstabHeadings {
    QStringList texts;
    QList<QDate> first, last;
    int count() const { return int(texts.size()); }
};

// Age bands, races and sexes, the same whatever the data.
CrosstabHeadings FixedHeadings(int dimension);
// A location or crime code as it is grouped: padded with leading blanks to three characters, its
// first grouping + 1 characters kept and the rest written "*".
QString CrossCode(const QString& value, int grouping);

// The builders read the data afresh. Those over a record set give nothing when it is empty, and
// the dimension keeps the headings it had.
std::optional<CrosstabHeadings> ReadCrossHeader(int dimension, int grouping);
// Days, weeks or blocks over the received dates of the reports (the marked ones in marked scope);
// no headings when none has a date.
CrosstabHeadings ReadHeader_Date(int grouping, bool isColumn, bool markedOnly);
CrosstabHeadings ReadHeader_Time(int grouping);
std::optional<CrosstabHeadings> ReadHeader_UIC();
std::optional<CrosstabHeadings> ReadHeader_Rank(int reportType);
std::optional<CrosstabHeadings> ReadHeader_UICInd(int reportType);

// The marked reports, for SQL: the ids whose flag in the marks is set.
IdSet MarkedIdSet();
