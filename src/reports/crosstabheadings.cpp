/*
 * Supplies the row and column headings of the crosstab reports: fixed lists, distinct values read
 * from the tables, or blocks of days and hours. Readers of distinct values share DistinctOf, which
 * maps each row to a heading and then sorts and removes repeats. Their result is empty as an
 * optional when the query found no row, which differs from a list without headings. Date headings
 * also carry the first and last day of each block, at the same index as the text.
 */
#include "reports/crosstabheadings.h"
#include "core/data/database.h"
#include "core/data/general.h"
#include "core/data/state.h"
#include "print/vbround.h"

#include <QSet>
#include <QSqlQuery>
#include <algorithm>
#include <functional>

namespace {

// Distinct values sorted by their character codes (blanks before "*", "*" before digits, digits
// before letters), whatever the columns' collation.
CrosstabHeadings Sorted(QStringList values) {
    // Sorting must come first, because std::unique removes only neighbouring repeats.
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    return {values, {}, {}};
}

// The distinct texts that map gives for the rows of the query; nothing when the query has no row.
// The queries read distinct values by their character codes, so that values differing only in
// case stay apart.
std::optional<CrosstabHeadings> DistinctOf(const QString& sql,
                                           const std::function<std::optional<QString>(const QSqlQuery&)>& map) {
    QSqlQuery q = Query(sql);
    QStringList values;
    bool any = false;
    while (q.next()) {
        // Set before map decides, so rows that are all filtered out give an empty list, not
        // nullopt.
        any = true;
        if (const std::optional<QString> value = map(q))
            values.append(*value);
    }
    if (!any)
        return std::nullopt;
    return Sorted(values);
}

QString DayText(const QDate& day) {
    return day.toString("MM" + gDateSep + "dd" + gDateSep + "yy");
}

// The type is read along with the column because the filter needs it. A grade held by both a "V"
// and a "W" person therefore comes back as two rows, which DistinctOf merges into one heading. An
// incidents report skips the filter, and a Null value becomes an empty heading.
std::optional<CrosstabHeadings> PersonHeadings(const QString& column, int reportType) {
    return DistinctOf("select distinct " + column + " collate binary, Type collate binary from tblPeople",
                      [reportType](const QSqlQuery& q) -> std::optional<QString> {
                          if (reportType != kCrossIncidents && !PersonTypeFilter(reportType, NullToEmpty(q.value(1))))
                              return std::nullopt;
                          return NullToEmpty(q.value(0));
                      });
}

} // namespace

// A number outside the list gives an empty string, as value() does not fail on a bad index.
QString CrosstabCaption(int dimension) {
    static const QStringList kCaptions = {"Location", "Crime type", "Date", "Time", "UIC (case)",
                                          "Age",      "Race",       "Sex",  "Rank", "UIC (ind)"};
    return kCaptions.value(dimension);
}

QString TallyTitle(int reportType) {
    static const QStringList kTitles = {"Tally of Suspects",   "Tally of Victims",  "Tally of Complainants",
                                        "Tally of Witnesses",  "Tally of Sponsors", "Tally of Officers",
                                        "Tally of All People", "Tally of Incidents"};
    return kTitles.value(reportType);
}

// Depends on the order of the dimension numbers: the person dimensions must stay together at the
// end, from kCrossAge on.
bool IsPersonDimension(int dimension) {
    return dimension >= kCrossAge;
}

bool PersonTypeFilter(int reportType, const QString& type) {
    // One letter for each report type, in the order of TallyTitle: type 1, victims, takes "V". The
    // blanks at 6 and 7 let everybody through. Numbers outside the range are clamped, so 9 acts as
    // 7 and -1 as 0.
    const QChar letter = QStringLiteral("OVCWSP  ").at(std::clamp(reportType, 0, 7));
    if (letter == ' ')
        return true;
    if (type.isEmpty())
        return false;
    // Suspects are the one report that takes two types, "O" and "A"; the others need an exact
    // match.
    if (letter == 'O')
        return type == "O" || type == "A";
    return type == letter;
}

// These headings keep the order written here and do not go through Sorted. Other dimensions get an
// empty result, as their headings are read from the data.
CrosstabHeadings FixedHeadings(int dimension) {
    switch (dimension) {
    case kCrossAge:
        return {{" 0-13", "14-17", "18-21", "22-25", "26-35", "36-54", "55-99", "Unk"}, {}, {}};
    case kCrossRace:
        return {{"White", "Black", "AmerInd", "Asian", "Unknown"}, {}, {}};
    case kCrossSex:
        return {{"Male", "Female", "Unknown"}, {}, {}};
    default:
        return {};
    }
}

// Right-aligns the code in three characters, keeps the first grouping + 1 and fills up with "*".
// "7A" becomes " 7A", giving " 7A" for grouping 2, " 7*" for 1 and " **" for 0. Codes longer than
// three characters are cut, so "ABCD" counts as "ABC".
QString CrossCode(const QString& value, int grouping) {
    const QString trimmed = value.trimmed();
    const QString padded = QString(std::max<qsizetype>(0, 3 - trimmed.size()), ' ') + trimmed;
    return padded.left(grouping + 1) + QString(2 - grouping, '*');
}

// Any dimension other than kCrossLocation reads the offense codes. Several codes can fall into one
// group, and the repeats are removed after the mapping.
std::optional<CrosstabHeadings> ReadCrossHeader(int dimension, int grouping) {
    const QString sql = dimension == kCrossLocation
                            ? "select distinct ICRlocation collate binary from tblICR where ReportType<>2"
                            : "select distinct OffenseCode collate binary from tblOffense";
    return DistinctOf(sql, [grouping](const QSqlQuery& q) { return CrossCode(NullToEmpty(q.value(0)), grouping); });
}

CrosstabHeadings ReadHeader_Date(int grouping, bool isColumn, bool markedOnly) {
    const IdSet marked = markedOnly ? MarkedIdSet() : IdSet{};
    QSqlQuery q = Query("select min(substr(ReceivedDate, 1, 10)), max(substr(ReceivedDate, 1, 10)) from tblICR "
                        "where ReportType <> 2 and ReceivedDate is not null" +
                            (markedOnly ? " and IncidID in " + marked.sql : QString()),
                        marked.binds);
    CrosstabHeadings headings;
    if (!q.next())
        return headings;
    // min and max return a row even when no incident matches; their Nulls then become invalid
    // dates and the result is empty.
    const QDate firstDay = QDate::fromString(q.value(0).toString(), Qt::ISODate);
    QDate lastDay = QDate::fromString(q.value(1).toString(), Qt::ISODate);
    if (!firstDay.isValid() || !lastDay.isValid())
        return headings;
    // The cap keeps one far-off date from producing a huge number of headings.
    lastDay = std::min(lastDay, QDate(2050, 1, 1));
    // Periods of less than ten days between first and last are listed day by day whatever the
    // grouping: nine days apart gives ten headings, each with the same first and last day.
    if (grouping == 0 || firstDay.daysTo(lastDay) < 10) {
        for (QDate d = firstDay; d <= lastDay; d = d.addDays(1)) {
            headings.texts.append(DayText(d));
            headings.first.append(d);
            headings.last.append(d);
        }
        return headings;
    }
    // Weeks for grouping 1; otherwise 30 days for rows and about a quarter of the period for
    // columns, so 100 days make blocks of 25. At least ten days remain at this point, and a
    // quarter of that rounds to 2 or more, so the loop moves forward.
    const qint64 block = grouping == 1 ? 7 : !isColumn ? 30 : VbRound(firstDay.daysTo(lastDay) / 4.0);
    for (QDate d = firstDay; d <= lastDay; d = d.addDays(block)) {
        // Blocks after the first begin the day after the previous one ended, so no day belongs to
        // two. Weeks from 1 March run 1-8, 9-15 and 16-22: the first is one day longer, and the
        // last may end after lastDay.
        const QDate from = d == firstDay ? d : d.addDays(1);
        const QDate to = d.addDays(block);
        headings.texts.append(DayText(from) + "-" + DayText(to));
        headings.first.append(from);
        headings.last.append(to);
    }
    return headings;
}

// Gives 24, 8 or 4 blocks for grouping 0, 1 or any other value. With three hours, h = 6 gives 900
// - 41 = 859 and the heading "0600-0859"; the day's last block is written as ending at 2400.
CrosstabHeadings ReadHeader_Time(int grouping) {
    const int hours = grouping == 0 ? 1 : grouping == 1 ? 3 : 6;
    CrosstabHeadings headings;
    for (int h = 0; h < 24; h += hours) {
        const int end = (h + hours) * 100 - 41; // the block's last minute, hh59
        headings.texts.append(
            QString("%1-%2").arg(h * 100, 4, 10, QChar('0')).arg(end == 2359 ? 2400 : end, 4, 10, QChar('0')));
    }
    return headings;
}

std::optional<CrosstabHeadings> ReadHeader_UIC() {
    // Takes the third to seventh characters of the incident number: "AB12345X" gives "12345". The
    // order of the query does not matter, since the headings are sorted afterwards.
    return DistinctOf("select IncidNo from tblICR where ReportType<>2 order by IncidID",
                      [](const QSqlQuery& q) { return NullToEmpty(q.value(0)).mid(2, 5); });
}

std::optional<CrosstabHeadings> ReadHeader_Rank(int reportType) {
    return PersonHeadings("Grade", reportType);
}

std::optional<CrosstabHeadings> ReadHeader_UICInd(int reportType) {
    return PersonHeadings("UIC", reportType);
}

// A position in gICRMarks is itself the incident id, so marks at 3 and 8 give the ids 3 and 8. The
// sql of the returned set works only together with its binds, and ReadHeader_Date passes both to
// its query.
IdSet MarkedIdSet() {
    QList<qint64> ids;
    for (size_t id = 0; id < gICRMarks.size(); ++id) {
        if (gICRMarks[id])
            ids.append(qint64(id));
    }
    return BoundIdSet(ids);
}
