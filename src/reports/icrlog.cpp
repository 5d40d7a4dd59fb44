/*
 * Builds the text of the ICR log and supplies line-breaking and heading routines that the weekly
 * and monthly summaries use too. SortMarkArray turns marks into report ids in order of receipt,
 * and BuildIcrLog takes such a list and puts one entry per report between LogHeader and
 * LogClosing. For each id, ReportEntry reads the rows and passes the pieces through OffenseLines,
 * AddressLines and FirstParagraphLines into a LogEntry, whose Width sets where they break.
 * AddPeople writes to the same LogEntry, so the order of the calls is the order of the printed
 * lines.
 */
#include "reports/icrlog.h"
#include "core/data/apperror.h"
#include "core/data/blanks.h"
#include "core/data/database.h"
#include "core/data/dberror.h"
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/data/idset.h"
#include "core/data/state.h"
#include "core/ui/inputroutines.h"
#include "print/textwrap.h"
#include "print/vbround.h"
#include "reports/RoutingBlock.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {

// The date at the end of the From line.
constexpr int kDateWidth = 10;

QString Rule() {
    return QString(kLogWidth, u'-');
}

// Code "6" prints the text in branchOther. A code that the table lacks is printed as it stands,
// because the lookup falls back to the code itself.
QString Branch(const QString& branch, const QString& branchOther) {
    static const QHash<QString, QString> services{
        {"1", "USA"}, {"2", "USN"}, {"3", "USAF"}, {"4", "USMC"}, {"5", "USCG"}};
    if (branch == "6")
        return branchOther;
    return services.value(branch, branch);
}

} // namespace

qsizetype BreakAfter(QStringView text, int width) {
    // Starting at the smaller of width and text length keeps the index inside a short text; an
    // empty text starts at -1 and gives 0. For "Smith, John" and width 8 the search begins at the
    // "J", finds the blank at index 6 and returns 7, so the blank stays with the left part.
    for (qsizetype i = std::min<qsizetype>(width, text.size()) - 1; i >= 0; --i) {
        const QChar c = text.at(i);
        if (c == u' ' || c == u',' || c == u':')
            return i + 1;
    }
    return 0;
}

QStringList WrapParagraph(QString paragraph, int width) {
    QStringList lines;
    // Given a width of at least 1, each pass removes at least one character, because n becomes
    // width when there is no break point. Without that fallback a long word would keep the loop
    // running for ever.
    while (paragraph.size() > width) {
        qsizetype n = BreakAfter(paragraph, width);
        if (n == 0)
            n = width;
        // Only the printed copy loses its leading blanks. They still count toward the width when
        // the cut is chosen, so such a line can come out shorter than it could be.
        lines << TrimBlanksLeft(paragraph.left(n));
        paragraph.remove(0, n);
    }
    return lines << TrimBlanksLeft(paragraph);
}

int SentFromRoom(int width) {
    return width - kDateWidth - int(RoutingBlock::PrintedLabel(RoutingBlock::SentFrom).size());
}

QString RoutingHeader(const LogHeadings& headings, int width, const QDate& today) {
    const QString from =
        headings[0].isEmpty() ? QString() : RoutingBlock::PrintedLabel(RoutingBlock::SentFrom) + headings[0];
    const int fromWidth = width - kDateWidth;
    // leftJustified pads a short text but does not cut a long one, so this check is what keeps the
    // date in its columns. With a width of 77 the label and the From text together may take 67
    // characters.
    if (from.size() > fromWidth)
        throw AppError(5, QString("The Sent from text is longer than %1 characters: no room is left for the date.")
                              .arg(SentFromRoom(width)));
    QString header = from.leftJustified(fromWidth, u' ') + FormatNew(today.toString(Qt::ISODate), gDateFormat) + gCrLf;
    for (const RoutingBlock::Box box :
         {RoutingBlock::Via, RoutingBlock::SentTo, RoutingBlock::Copy1, RoutingBlock::Copy2})
        if (!headings[box].isEmpty())
            header += RoutingBlock::PrintedLabel(box) + headings[box] + gCrLf;
    const QString& title = headings[RoutingBlock::Title];
    // A title of 21 characters on a line of 77 gets 28 blanks. A title as wide as the line or
    // wider would give zero or a negative count, so one blank is the minimum.
    const int blanks = std::max(1, VbRound((width - title.size()) / 2.0));
    return header + gCrLf + QString(blanks, u' ') + title + gCrLf;
}

QString LogHeader(const LogHeadings& headings, const QDate& today) {
    return RoutingHeader(headings, kLogWidth, today) + Rule();
}

QString LogClosing(int count, const QString& preparedBy) {
    const QString counted = "Number of reports listed: " + QString::number(count);
    const QString prepared = "Prepared by: " + preparedBy;
    const qsizetype room = kLogWidth - counted.size();
    // The blanks push the prepared-by text to the right edge: a count of 12 makes 28 characters
    // and leaves room for 49, so a text of 19 gets 30 blanks. A text longer than the room follows
    // after two blanks and runs past the edge.
    const qsizetype blanks = prepared.size() > room ? 2 : room - prepared.size();
    // An entry that has item lines already ends in a line break, so the first gCrLf leaves an
    // empty line before the rule.
    return gCrLf + Rule() + gCrLf + counted + QString(blanks, u' ') + prepared + gCrLf;
}

QString PersonText(const QString& lastName, const QString& firstName, const QString& grade, const QString& branch,
                   const QString& branchOther) {
    // For example "Doe", "Jane", "SGT" and branch "1" give "Doe, Jane/SGT USA". Empty parts drop
    // out together with their separators, except the slash.
    QString text = lastName;
    if (!firstName.isEmpty())
        text += ", " + firstName;
    text += "/";
    text += grade;
    if (!branch.isEmpty())
        text += " " + Branch(branch, branchOther);
    return text;
}

// The two added blanks are the gap after the number, so all items start in the same column. A
// number of 13 characters gives an indent of 15 and an item width of 62.
LogEntry::LogEntry(const QString& incidNo) : m_text(incidNo), m_indent(int(incidNo.size()) + 2) {}

void LogEntry::AddLine(const QString& item) {
    // The first item continues the line that holds the incident number and needs only the gap;
    // later ones start a new line and need the full indent.
    m_text += (m_first ? QString(2, u' ') : QString(m_indent, u' ')) + item + gCrLf;
    m_first = false;
}

QStringList OffenseLines(const QString& offense, int width) {
    QString rest = offense;
    QStringList lines;
    // A first and a second line are cut off; a third takes whatever is left.
    for (int cut = 0; cut < 2 && rest.size() > width; ++cut) {
        // Unlike WrapParagraph there is no fallback to a cut at width: without a break point n is
        // 0, an empty line is added and the rest stays whole. The last line can therefore be
        // longer than width.
        const qsizetype n = BreakAfter(rest, width);
        lines << rest.left(n);
        rest.remove(0, n);
    }
    return lines << rest;
}

QStringList AddressLines(const QString& address, int width) {
    const QString text = TrimHardReturn(TrimBlanks(address));
    if (text.isEmpty())
        return {};
    // Only one line is given: what follows the break point of a long address is left out.
    return {text.size() <= width ? text : text.left(BreakAfter(text, width))};
}

QStringList FirstParagraphLines(const QString& narrative, int width) {
    const QString text = TrimHardReturn(PrintedLineBreaks(narrative));
    if (text.isEmpty())
        return {};
    // The paragraph ends at the first gCrLf; a narrative without one is a single paragraph. The
    // search depends on PrintedLineBreaks having run first.
    const qsizetype end = text.indexOf(gCrLf);
    return WrapParagraph(TrimBlanks(end < 0 ? text : text.left(end)), width);
}

void AddPeople(LogEntry& entry, const QString& label, qint64 incidId, const QString& type) {
    try {
        QSqlQuery rows = Query("Select LastName, Firstname, Grade, Branch, Branchother from tblPeople"
                               " where Type = ? and IncidId = ?",
                               {type, incidId});
        while (rows.next()) {
            const auto value = [&](const char* column) { return NullToEmpty(rows.value(column)); };
            entry.AddLine(label + PersonText(value("LastName"), value("Firstname"), value("Grade"), value("Branch"),
                                             value("Branchother")));
        }
        // next() returns false at the end of the rows and on a failure alike, so the error has to
        // be asked for after the loop. The throw lands in the handler below, which lets
        // ReportEntry go on with the next type.
        if (rows.lastError().isValid())
            throw DbErrorFrom(rows.lastError(), "tblPeople");
    } catch (...) {
        ReportError("ICRLog - AddPeople");
    }
}

QList<qint64> SortMarkArray(const std::vector<bool>& marks) {
    QList<qint64> marked;
    // The position in the vector is the report's id: a mark at index 5 selects IncidID 5.
    for (std::size_t id = 0; id < marks.size(); ++id)
        if (marks[id])
            marked << qint64(id);
    QList<qint64> ids;
    // With nothing marked there is no id to put in the IN list, so the query is skipped.
    if (marked.isEmpty())
        return ids;
    const IdSet set = BoundIdSet(marked);
    // The order of the result comes from this query and not from the ids, and a marked id without
    // a row in tblICR drops out.
    QSqlQuery rows = Query(
        "Select IncidID from tblICR where IncidID IN " + set.sql + " ORDER by ReceivedDate, ReceivedTime", set.binds);
    while (rows.next())
        ids << rows.value(0).toLongLong();
    return ids;
}

std::optional<QString> ReportEntry(qint64 incidId, bool withNarrative) {
    QSqlQuery report = Query("Select IncidNo, Narrative, OfficialReporting from tblICR where IncidId = ?", {incidId});
    if (!report.next())
        return std::nullopt;
    const QString incidNo = NullToEmpty(report.value("IncidNo"));
    const QString narrative = NullToEmpty(report.value("Narrative"));
    const QString official = NullToEmpty(report.value("OfficialReporting"));
    // The values are copied out first, because finish() ends the query and its row can't be read
    // afterwards.
    report.finish();
    LogEntry entry(incidNo);
    QSqlQuery offenses =
        Query("Select offenseCode, offenseDescription, address from tblOffense where IncidId = ?", {incidId});
    while (offenses.next()) {
        const QString description = NullToEmpty(offenses.value(1));
        // An offense without a description prints no code either, but its address line still
        // follows.
        if (!description.isEmpty())
            for (const QString& line :
                 OffenseLines(NullToEmpty(offenses.value(0)) + " - " + description, entry.Width()))
                entry.AddLine(line);
        for (const QString& line : AddressLines(NullToEmpty(offenses.value(2)), entry.Width()))
            entry.AddLine(line);
    }
    if (withNarrative)
        for (const QString& line : FirstParagraphLines(narrative, entry.Width()))
            entry.AddLine(line);
    // The labels are padded to 11 characters each, so the names below one another start in the
    // same column.
    AddPeople(entry, "Victim:    ", incidId, "V");
    AddPeople(entry, "Suspect:   ", incidId, "O");
    AddPeople(entry, "Arrestee:  ", incidId, "A");
    if (!official.isEmpty())
        entry.AddLine("Officer:   " + official);
    AddPeople(entry, "Officer:   ", incidId, "P");
    return entry.Text();
}

IcrLogText BuildIcrLog(const LogHeadings& headings, const QList<qint64>& ids, bool withNarrative, const QDate& today) {
    IcrLogText log;
    log.text = LogHeader(headings, today) + gCrLf;
    for (const qint64 id : ids) {
        const std::optional<QString> entry = ReportEntry(id, withNarrative);
        // A report that is gone is skipped before the count goes up, so the closing line counts
        // the entries that were printed.
        if (!entry)
            continue;
        // The empty line stands between entries only. Testing the count instead of the loop
        // position keeps this right when the first ids are skipped.
        if (log.listed > 0)
            log.text += gCrLf;
        log.text += *entry;
        ++log.listed;
    }
    log.text += LogClosing(log.listed, headings[RoutingBlock::PreparedBy]);
    return log;
}
