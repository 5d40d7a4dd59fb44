#include "reports/crosstabtally.h"
#include "core/data/database.h"

#include <QHash>
#include <QSqlQuery>

namespace {

// The value of a dimension as SQL reads it over the report i, its offense row o and its person p.
// Texts are compared by their character codes. A person's age is whole years between birth and
// receipt, -1 when born after it, Null without both dates.
QString ValueSql(int dimension, bool firstOffense) {
    switch (dimension) {
    case kCrossLocation:
        return "i.ICRlocation";
    case kCrossCrime:
        return firstOffense ? "(select f.OffenseCode from tblOffense f where f.IncidID = i.IncidID "
                              "order by f.OffenseCode limit 1)"
                            : "o.OffenseCode";
    case kCrossDate:
        return "substr(i.ReceivedDate, 1, 10)";
    case kCrossTime:
        return "substr(i.ReceivedTime, 12, 5)";
    case kCrossUicCase:
        return "i.IncidNo";
    case kCrossAge:
        return "case when p.DOB is null or i.ReceivedDate is null then null "
               "when julianday(substr(p.DOB, 1, 10)) > julianday(substr(i.ReceivedDate, 1, 10)) then -1 "
               "else cast((julianday(substr(i.ReceivedDate, 1, 10)) - julianday(substr(p.DOB, 1, 10))) / 365.25 "
               "as integer) end";
    case kCrossRace:
        return "p.Race";
    case kCrossSex:
        return "p.Sex";
    case kCrossRank:
        return "p.Grade";
    default:
        return "p.UIC";
    }
}

// The persons of the report type, their type letter compared in capitals.
QString PersonCondition(int reportType, QVariantList& binds) {
    if (PersonTypeFilter(reportType, QString()))
        return {};
    if (PersonTypeFilter(reportType, "A"))
        return " and upper(p.Type) in ('O', 'A')";
    for (const QString letter : {"V", "C", "W", "S", "P"}) {
        if (PersonTypeFilter(reportType, letter)) {
            binds.append(letter);
            return " and upper(p.Type) = ?";
        }
    }
    return " and 0";
}

int MinuteOf(const QString& hhmm) {
    if (hhmm.size() != 5 || hhmm[2] != ':')
        return -1;
    bool hoursOk = false, minutesOk = false;
    const int hours = QStringView(hhmm).left(2).toInt(&hoursOk), minutes = QStringView(hhmm).mid(3).toInt(&minutesOk);
    return hoursOk && minutesOk && hours < 24 && minutes < 60 ? hours * 60 + minutes : -1;
}

// The heading index of a value on one side of the table, built once per heading list.
class SideLookup {
public:
    SideLookup(int dimension, const CrosstabHeadings& headings) : m_dimension(dimension), m_count(headings.count()) {
        const QStringList& texts = headings.texts;
        for (int i = 0; i < m_count; ++i) {
            if (!m_texts.contains(texts[i]))
                m_texts.insert(texts[i], i);
        }
        const QString first = texts.value(0);
        m_grouping = first.contains("**") ? 0 : first.contains('*') ? 1 : 2;
        if (dimension == kCrossDate) {
            for (int i = 0; i < m_count; ++i) {
                for (QDate d = headings.first.value(i); d.isValid() && d <= headings.last.value(i); d = d.addDays(1))
                    m_days.insert(d.toJulianDay(), i);
            }
        } else if (dimension == kCrossTime) {
            m_minutes.assign(24 * 60, -1);
            for (int m = 0; m < 24 * 60; ++m) {
                const QString hhmm = QString("%1").arg((m / 60) * 100 + m % 60, 4, 10, QChar('0'));
                for (int i = 0; i < m_count; ++i) {
                    if (texts[i].left(4) <= hhmm && texts[i].right(4) >= hhmm) {
                        m_minutes[size_t(m)] = i;
                        break;
                    }
                }
            }
        } else if (dimension == kCrossAge) {
            m_ages.assign(100, m_count - 1);
            for (int age = 99; age >= 0; --age) {
                for (int i = m_count - 1; i >= 0; --i) {
                    bool lowOk = false, highOk = false;
                    const int low = texts[i].left(2).trimmed().toInt(&lowOk);
                    const int high = texts[i].right(2).trimmed().toInt(&highOk);
                    if (lowOk && highOk && low <= age && age <= high)
                        m_ages[size_t(age)] = i;
                }
            }
        }
    }

    int index(const QVariant& value) const {
        if (m_count == 0)
            return -1;
        const QString text = value.toString();
        switch (m_dimension) {
        case kCrossLocation:
        case kCrossCrime:
            return m_texts.value(CrossCode(text, m_grouping), -1);
        case kCrossDate: {
            const QDate day = QDate::fromString(text, Qt::ISODate);
            return day.isValid() ? m_days.value(day.toJulianDay(), -1) : -1;
        }
        case kCrossTime: {
            const int minute = MinuteOf(text);
            return minute >= 0 ? m_minutes[size_t(minute)] : -1;
        }
        case kCrossUicCase:
            return m_texts.value(text.size() > 7 ? text.mid(2, 5) : QString(), -1);
        case kCrossAge: {
            const int age = value.isNull() ? -1 : value.toInt();
            return age < 0 || age > 99 ? m_count - 1 : m_ages[size_t(age)];
        }
        case kCrossRace: {
            static const QStringList kLetters = {"W", "B", "I", "A", "U"};
            const int at = int(kLetters.indexOf(text));
            return at >= 0 && at < m_count ? at : m_count - 1;
        }
        case kCrossSex:
            return text == "M" ? 0 : text == "F" ? std::min(1, m_count - 1) : m_count - 1;
        default:
            return m_texts.value(text, -1);
        }
    }

private:
    int m_dimension;
    int m_count;
    int m_grouping = 2;
    QHash<QString, int> m_texts;
    QHash<qint64, int> m_days;
    std::vector<int> m_minutes;
    std::vector<int> m_ages;
};

} // namespace

bool CountsOffenses(const CrosstabChoice& choice) {
    return choice.rowDimension == kCrossCrime || choice.columnDimension == kCrossCrime;
}

bool CountsPersons(const CrosstabChoice& choice) {
    return IsPersonDimension(choice.rowDimension) || IsPersonDimension(choice.columnDimension);
}

TallyMatrix CountCrosstab(const CrosstabChoice& choice, const std::function<void()>& progress) {
    const bool offenses = CountsOffenses(choice), persons = CountsPersons(choice);
    QVariantList binds;
    QString from = " from tblICR i";
    QString where = " where i.ReportType <> 2";
    if (persons) {
        // With persons, a report counts its persons once, under the code of its first offense row.
        from += " join tblPeople p on p.IncidID = i.IncidID";
        where += PersonCondition(choice.reportType, binds);
        if (offenses)
            where += " and exists (select 1 from tblOffense f where f.IncidID = i.IncidID)";
    } else if (offenses) {
        from += " join tblOffense o on o.IncidID = i.IncidID";
    }
    if (choice.markedOnly) {
        const IdSet marked = MarkedIdSet();
        where += " and i.IncidID in " + marked.sql;
        binds += marked.binds;
    }
    const bool firstOffense = persons && offenses;
    // Records with the same pair of values count together: one row per pair.
    QSqlQuery q = Query("select (" + ValueSql(choice.rowDimension, firstOffense) + ") collate binary as r, (" +
                            ValueSql(choice.columnDimension, firstOffense) + ") collate binary as c, count(*)" + from +
                            where + " group by r, c",
                        binds);

    TallyMatrix tally(choice.columns.count(), choice.rows.count());
    const SideLookup rowSide(choice.rowDimension, choice.rows);
    const SideLookup columnSide(choice.columnDimension, choice.columns);
    int read = 0;
    while (q.next()) {
        const int r = rowSide.index(q.value(0));
        const int c = columnSide.index(q.value(1));
        if (r >= 0 && c >= 0)
            tally.at(c, r) += q.value(2).toLongLong();
        if (++read % 5 == 0 && progress)
            progress();
    }
    for (int r = 0; r < tally.rows; ++r) {
        for (int c = 0; c < tally.columns; ++c) {
            tally.at(tally.columns, r) += tally.at(c, r);
            tally.at(c, tally.rows) += tally.at(c, r);
        }
        tally.at(tally.columns, tally.rows) += tally.at(tally.columns, r);
    }
    return tally;
}
