#pragma once
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

// The text of the ICR log: 77 characters to the line, lines ending in gCrLf. A report's entry
// begins with its incident number and two blanks, its first item on that line and every further
// item line indented by the number's length plus two.

inline constexpr int kLogWidth = 77;
inline constexpr int kLogLinesPerPage = 55;

// The heading values as printed (trimmed): from, via, to, copy 1, copy 2, title, prepared by.
using LogHeadings = std::array<QString, 7>;

// The head of the ICR log and of the summaries on lines of `width` characters: the routing lines
// (the From line carrying today's date in its last 10 columns), an empty line and the centred title,
// each ended by a line break. A From text too long to leave room for the date is an error.
QString RoutingHeader(const LogHeadings& headings, int width, const QDate& today);
// The longest From text that a routing header of `width` characters holds.
int SentFromRoom(int width);
// The routing header of the log and a rule, without a line break after the rule.
QString LogHeader(const LogHeadings& headings, const QDate& today);
// The line break after the last entry, a rule, and the count line ending in column 77 with the
// prepared-by text.
QString LogClosing(int count, const QString& preparedBy);

// The person text of a tblPeople row: last name, ", " first name, "/", grade, a blank and the
// branch text, each part only when it has a value ("/" always).
QString PersonText(const QString& lastName, const QString& firstName, const QString& grade, const QString& branch,
                   const QString& branchOther);

// The entry of one report as it is built, item line by item line.
class LogEntry {
public:
    explicit LogEntry(const QString& incidNo);
    void AddLine(const QString& item);
    // The width of an item line: 77 less the indentation.
    int Width() const { return kLogWidth - m_indent; }
    const QString& Text() const { return m_text; }

private:
    QString m_text;
    int m_indent;
    bool m_first = true;
};

// Length of the text up to and including the last blank, comma or colon among its first width
// characters; 0 when there is none.
qsizetype BreakAfter(QStringView text, int width);
// The lines of a paragraph: while it is longer than width, a line is cut after its last blank, comma
// or colon among its first width characters (after width characters when there is none); the last
// line takes what is left. Every line is given without its leading blanks.
QStringList WrapParagraph(QString paragraph, int width);

// The item lines of an offense text (code, " - " and description): a first and a second line cut
// after their last blank, comma or colon (empty when there is none), a third with the rest.
QStringList OffenseLines(const QString& offense, int width);
// The address line of an offense; none when the address is empty.
QStringList AddressLines(const QString& address, int width);
// The lines of the narrative's first paragraph; none when the narrative is empty.
QStringList FirstParagraphLines(const QString& narrative, int width);

// Adds a line for each person of the report of that type (tblPeople.Type): the label and the
// person text. An error while the persons are read is reported under "ICRLog - AddPeople" and
// ends that type's lines; the entry keeps the lines it has.
void AddPeople(LogEntry& entry, const QString& label, qint64 incidId, const QString& type);

// The identifiers of the marked reports that tblICR holds, by received date and time.
QList<qint64> SortMarkArray(const std::vector<bool>& marks);

// The entry of a report read from the database, the first paragraph of its narrative included on
// request; no value when the report is no longer there.
std::optional<QString> ReportEntry(qint64 incidId, bool withNarrative);

// The whole log of the reports in that order.
struct IcrLogText {
    QString text;
    int listed = 0;
};
IcrLogText BuildIcrLog(const LogHeadings& headings, const QList<qint64>& ids, bool withNarrative, const QDate& today);
