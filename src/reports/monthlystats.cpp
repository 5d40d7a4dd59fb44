/*
 * Counts a month's offenses by code, together with the victims and suspects of their ICRs, and
 * lays the counts out as a text table. CountMonth first gathers the persons of each ICR, then
 * walks the offense rows in code order and adds those persons to the current count row.
 * MonthlyText only formats: it takes the counts and headings from a filled MonthlyReport and runs
 * no query.
 */
#include "reports/monthlystats.h"
#include "core/data/apperror.h"
#include "core/data/blanks.h"
#include "core/data/database.h"
#include "core/data/dberror.h"
#include "core/data/general.h"
#include "core/data/state.h"
#include "print/vbround.h"
#include "reports/RoutingBlock.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>

namespace {

constexpr int kLabelWidth = 64;
// "Total:" ends the totals line's label in column 64 after a prepared-by text of up to this length.
constexpr int kPreparedByRoom = 45;

const QString kHeading1 = "Total    ON BASE:       Suspects       OFF BASE:     Suspects    ";
const QString kHeading2 = "Offenses   Victims     Known  Unknown    Victims    Known   Unknown";

// The persons of one ICR that the statistics count.
struct PersonCounts {
    qint64 victims = 0, known = 0, unknown = 0;
};

// Runs the query and hands each row to the callback. A return in the callback skips that row only,
// and the error check after the loop tells a failed read from the end of the rows.
template <class Row> void ReadRows(const QString& sql, const QVariantList& binds, const QString& table, Row row) {
    QSqlQuery rows = Query(sql, binds);
    while (rows.next())
        row(rows);
    if (rows.lastError().isValid())
        throw DbErrorFrom(rows.lastError(), table);
}

QString OffenseName(const QString& code) {
    QString name;
    bool found = false;
    ReadRows("select Offense from tblTypeCrime where Code = ?", {code}, "tblTypeCrime", [&](QSqlQuery& row) {
        // The first row decides even when its name is blank, which is why a flag is tested and not
        // the name. A code that is not in the table gives an empty name.
        if (!found)
            name = TrimBlanks(NullToEmpty(row.value(0)));
        found = true;
    });
    return name;
}

QString Cells(const MonthCells& cells) {
    QString text;
    // A cell takes ten columns, the number right-aligned in six and four blanks. A number of more
    // than six digits is not cut and moves the cells after it to the right.
    for (const qint64 n : cells)
        text += QString::number(n).rightJustified(6, u' ') + "    ";
    return text;
}

QString Centred(const QString& text, int minimum) {
    return QString(std::max(minimum, VbRound((kMonthWidth - text.size()) / 2.0)), u' ') + text;
}

} // namespace

bool OnBase(const QString& location) {
    // This is a comparison of text, not of numbers: "1000" is on base because "1" sorts before
    // "9", while "95" and "900A" are not. An empty location counts as on base.
    return QString::compare(location, QStringLiteral("900"), Qt::CaseSensitive) <= 0;
}

MonthCounts CountMonth(const ICRSelection& selection, const QDate& start, const QDate& end) {
    QHash<qint64, QString> locations;
    for (const SelectedICR& icr : selection.rows)
        locations.insert(icr.id, icr.location);
    const QString period = "IncidID in (select IncidID from tblICR where " + PeriodCondition() + ")";
    const QVariantList binds = PeriodBinds(start, end);
    // The persons are tallied per ICR before the offenses are read, because each offense row adds
    // all the persons of its ICR. An ICR with two victims and two offenses therefore adds four
    // victims to the totals.
    QHash<qint64, PersonCounts> persons;
    ReadRows("select IncidID, Type, FirstName from tblPeople where " + period + " order by IncidID", binds, "tblPeople",
             [&](QSqlQuery& row) {
                 const QString type = NullToEmpty(row.value(1));
                 if (type != "V" && type != "O" && type != "A")
                     return;
                 // The index operator creates a zero entry for an ICR seen for the first time. A
                 // suspect ("O" or "A") counts as known when the first name has a value.
                 PersonCounts& counts = persons[row.value(0).toLongLong()];
                 if (type == "V")
                     ++counts.victims;
                 else if (NullToEmpty(row.value(2)).isEmpty())
                     ++counts.unknown;
                 else
                     ++counts.known;
             });
    MonthCounts month;
    QString previous;
    // The order by code is needed: a count row begins whenever the code changes, so unsorted rows
    // would give the same code several rows.
    ReadRows("select OffenseCode, IncidID from tblOffense where " + period + " order by OffenseCode", binds,
             "tblOffense", [&](QSqlQuery& row) {
                 const QString code = NullToEmpty(row.value(0));
                 if (code != previous) {
                     const QString head = code + ": " + OffenseName(code);
                     // A code "120" with the name "Larceny" makes 12 characters and gets 52 dots.
                     // A longer head keeps one dot and pushes its cells to the right.
                     month.rows << MonthCountRow{
                         head + QString(std::max<qsizetype>(1, kLabelWidth - head.size()), u'.'), {}};
                     previous = code;
                 }
                 // Rows without a code come first and begin no count row.
                 if (month.rows.isEmpty())
                     return;
                 MonthCells& cells = month.rows.last().cells;
                 // The offense is counted before the ICR is looked up, so it stays in the total
                 // when the ICR is not in the selection.
                 ++cells[0];
                 const qint64 id = row.value(1).toLongLong();
                 const auto icr = locations.constFind(id);
                 if (icr == locations.constEnd())
                     return;
                 const PersonCounts counted = persons.value(id);
                 // The side is the index of the first of three neighbouring cells: 1 to 3 hold the
                 // on-base counts, 4 to 6 the off-base ones. An ICR without persons adds zeros.
                 const int side = OnBase(*icr) ? 1 : 4;
                 cells[side] += counted.victims;
                 cells[side + 1] += counted.known;
                 cells[side + 2] += counted.unknown;
             });
    for (const MonthCountRow& row : month.rows)
        for (std::size_t c = 0; c < row.cells.size(); ++c)
            month.totals[c] += row.cells[c];
    return month;
}

QString MonthlyText(const MonthlyReport& r) {
    QString t = RoutingHeader(r.headings, kMonthWidth, r.today);
    t += Centred("( " + r.start + " - " + r.end + " )", 0) + gCrLf;
    t += QString(kMonthWidth, u'=') + gCrLf;
    const QString summary = QString::number(r.icrCount) + " ICRs: " + r.firstSerial + " thru " + r.lastSerial + ".";
    // The blanks move the heading to the right edge of the line; a summary too long for that is
    // followed by the heading at once.
    t += summary + QString(std::max<qsizetype>(0, kMonthWidth - summary.size() - kHeading1.size()), u' ') + kHeading1 +
         gCrLf;
    t += "Incident description" + QString(45, u' ') + kHeading2 + gCrLf;
    t += QString(kMonthWidth, u'-') + gCrLf;
    t += gCrLf;
    // A period without ICRs ends after the headings, with no totals line and no check of the
    // prepared-by text.
    if (!r.selected)
        return t;
    for (const MonthCountRow& row : r.counts.rows)
        t += row.label + Cells(row.cells) + gCrLf;
    t += QString(kMonthWidth, u'-') + gCrLf;
    const QString& preparedBy = r.headings[RoutingBlock::PreparedBy];
    // The check must come before the padding, whose count would be negative for a longer text.
    // "Prepared by: ", the 45 columns and "Total:" add up to 64, the label width of the count
    // rows, so the totals stand under their columns.
    if (preparedBy.size() > kPreparedByRoom)
        throw AppError(5, QString("The prepared-by text is longer than %1 characters.").arg(kPreparedByRoom));
    t += "Prepared by: " + preparedBy + QString(kPreparedByRoom - preparedBy.size(), u' ') +
         "Total:" + Cells(r.counts.totals) + gCrLf;
    return t;
}
