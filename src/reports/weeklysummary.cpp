/*
 * Produces the weekly summary in two steps: ReadWeeklyReport turns a selection of ICRs into
 * offense tallies and entries, and WeeklyText formats a filled report without touching the
 * database. The entries keep the selection's order of receipt, on which the weekday headings in
 * the text depend. WeekEntryLine and GetNarrative both measure with Room, so a description and the
 * narrative below it share one left edge.
 */
#include "reports/weeklysummary.h"
#include "core/data/apperror.h"
#include "core/data/blanks.h"
#include "core/data/database.h"
#include "core/data/dberror.h"
#include "core/data/general.h"
#include "core/data/idset.h"
#include "core/data/state.h"
#include "print/textwrap.h"
#include "print/vbround.h"
#include "reports/RoutingBlock.h"

#include <QHash>
#include <QLocale>
#include <QSqlError>
#include <QSqlQuery>
#include <map>

namespace {

// The room after an incident number of that length and its two blanks.
int Room(qsizetype incidNoLength) {
    // The minimum of 1 matters to WrapParagraph, whose loop would not end with a width of 0.
    return std::max(1, kWeekWidth - 2 - int(incidNoLength));
}

// The callback gets each row in turn. A read that fails part-way ends the loop like the last row
// does, so the error is checked afterwards and thrown with the table's name.
template <class Row> void WeeklyReadRows(const QString& sql, const QVariantList& binds, const QString& table, Row row) {
    QSqlQuery rows = Query(sql, binds);
    while (rows.next())
        row(rows);
    if (rows.lastError().isValid())
        throw DbErrorFrom(rows.lastError(), table);
}

// The text preceded by the blanks that make it end in the last column.
QString RightAligned(const QString& text, const QString& what) {
    // A longer text would make the count of blanks negative, so it is refused here with a message
    // that names the text.
    if (text.size() > kWeekWidth)
        throw AppError(5, QString("The %1 is longer than the line of %2 characters.").arg(what).arg(kWeekWidth));
    return QString(kWeekWidth - text.size(), u' ') + text;
}

QString WeeklyCentred(const QString& text, int minimum) {
    return QString(std::max(minimum, VbRound((kWeekWidth - text.size()) / 2.0)), u' ') + text;
}

} // namespace

WeeklyReport ReadWeeklyReport(const ICRSelection& selection) {
    WeeklyReport report;
    report.firstSerial = selection.firstSerial;
    report.lastSerial = selection.lastSerial;
    report.selected = !selection.rows.isEmpty();
    // An empty selection has no ids for the IN lists; it returns with its serials and runs no
    // query.
    if (!report.selected)
        return report;
    const IdSet set = BoundIdSet(selection.Ids());
    // Offenses without a code, Null or blank, are one row with their number.
    std::map<QString, qint64> counts;
    // The database groups by the stored code, but the map's key is the trimmed one, so several
    // groups can meet in one entry. If "12" has 2 rows and "12 " has 3, the addition gives 5; an
    // assignment would lose the first group.
    WeeklyReadRows("select OffenseCode, count(*) from tblOffense where IncidID IN " + set.sql +
                 " group by OffenseCode order by OffenseCode",
             set.binds, "tblOffense",
             [&](QSqlQuery& row) { counts[TrimBlanks(NullToEmpty(row.value(0)))] += row.value(1).toLongLong(); });
    for (const auto& [code, count] : counts) {
        OffenseTally tally{code, {}, count};
        WeeklyReadRows("select Offense from tblTypeCrime where Code = ?", {code}, "tblTypeCrime", [&](QSqlQuery& row) {
            // The first name that is not blank is kept. A code missing from tblTypeCrime is still
            // tallied, with an empty name.
            if (tally.name.isEmpty())
                tally.name = TrimBlanks(NullToEmpty(row.value(0)));
        });
        report.tallies << tally;
        report.total += count;
    }
    QHash<qint64, QString> firstDescription;
    WeeklyReadRows("select IncidID, OffenseDescription from tblOffense where IncidID IN " + set.sql +
                 " order by IncidID, OffenseNo, rowid",
             set.binds, "tblOffense", [&](QSqlQuery& row) {
                 const qint64 id = row.value(0).toLongLong();
                 // The query sorts each ICR's offenses by number and then by rowid, so the first
                 // row met holds the description to print. Later rows are ignored even when that
                 // first description is empty.
                 if (!firstDescription.contains(id))
                     firstDescription.insert(id, NullToEmpty(row.value(1)));
             });
    for (const SelectedICR& icr : selection.rows)
        report.entries << WeekEntry{icr.incidNo, icr.received, icr.narrative, firstDescription.value(icr.id)};
    return report;
}

QString WeekEntryLine(const QString& incidNo, const QString& description) {
    const int room = Room(incidNo.size());
    QString desc = description;
    // A description that fills the room is cut once; what is left wraps in the printing.
    if (desc.size() >= room) {
        // The second line is indented by the number's length plus two, which puts it under the
        // start of the description. Without a break point p is 0, and the whole description moves
        // to that second line.
        const qsizetype p = BreakAfter(desc, room);
        desc = desc.left(p) + gCrLf + QString(incidNo.size() + 2, u' ') + desc.mid(p);
    }
    return incidNo + "  " + desc;
}

QStringList GetNarrative(const QString& narrative, int incidNoLength) {
    if (narrative.isEmpty())
        return {};
    QString text = PrintedLineBreaks(narrative);
    // Only the first paragraph is used: the text up to the first gCrLf, or all of it when there is
    // none.
    const qsizetype end = text.indexOf(gCrLf);
    if (end >= 0)
        text = TrimBlanks(text.left(end));
    QStringList lines = WrapParagraph(text, Room(incidNoLength));
    for (QString& line : lines)
        line.prepend(QString(incidNoLength + 2, u' '));
    return lines;
}

QString WeeklyText(const WeeklyReport& r) {
    QString t = RoutingHeader(r.headings, kWeekWidth, r.today);
    t += WeeklyCentred("( " + r.start + " - " + r.end + " )", 0) + gCrLf;
    t += QString(kWeekWidth, u'-') + gCrLf;
    t += "Following is a summary of ICRs " + r.firstSerial + " thru " + r.lastSerial + "." + gCrLf;
    t += "General statistics:" + gCrLf;
    for (const OffenseTally& tally : r.tallies) {
        const QString head = "  " + tally.code + " - " + tally.name;
        const QString tail = "    " + QString::number(tally.count);
        // The dots fill the line so that the count ends in its last column. At least one is kept
        // when the code and name are long, and the line then grows beyond the width.
        const qsizetype dots = std::max<qsizetype>(1, kWeekWidth - head.size() - tail.size());
        t += head + QString(dots, u'.') + tail + gCrLf;
    }
    // The three dashes stand in the last three columns, above the end of the total.
    t += QString(kWeekWidth - 3, u' ') + "---" + gCrLf;
    const QString label = r.selected ? "Total # of Offenses in this report:" : "  Total # of Offenses in this report:";
    const QString value = QString::number(r.selected ? r.total : 0);
    t += label + QString(kWeekWidth - label.size() - value.size(), u' ') + value + gCrLf;
    QString weekday;
    const QLocale locale = QLocale::system();
    for (qsizetype i = 0; i < r.entries.size(); ++i) {
        const WeekEntry& e = r.entries[i];
        const QString day = locale.dayName(e.received.dayOfWeek(), QLocale::LongFormat);
        // A heading is printed when the day's name differs from that of the entry before, so
        // reports of one day share a heading because the entries come in order of receipt. The
        // first entry needs its own test, as there is no earlier name to compare.
        if (i == 0 || day != weekday)
            t += day + gCrLf;
        weekday = day;
        t += WeekEntryLine(e.incidNo, e.firstDescription) + gCrLf;
        for (const QString& line : GetNarrative(e.narrative, int(e.incidNo.size())))
            t += line + gCrLf;
    }
    t += gCrLf;
    t += RightAligned("Prepared by: " + r.headings[RoutingBlock::PreparedBy], "prepared-by text") + gCrLf;
    t += RightAligned(TrimBlanks(r.siteName), "site name");
    // The site name is the last line and gets no line break; blanks at the end of the whole text
    // are removed.
    return TrimBlanksRight(t);
}
