/*
 * Runs a search statement and turns each record into grid cells, the report's IncidID and a ready
 * printed line. FoundRows steps through the result and reads values by column name, so the
 * statement's aliases, such as IncidNo and Known, must match the names asked for here. The row
 * functions shape the values with the small text helpers, then pass the same cells to the line
 * function, so grid and print agree.
 */
#include "icr/list/searchrows.h"
#include "core/data/database.h"
#include "core/data/dberror.h"
#include "core/data/general.h"
#include "core/data/state.h"

#include <QHash>
#include <QSqlError>
#include <QSqlRecord>

namespace {

// The rows of a search's statement, each value read by its column's name.
class FoundRows {
public:
    explicit FoundRows(const RecordSource& source) : m_query(Query(source.sql, source.binds)) {}
    bool next() {
        if (m_query.next())
            return true;
        // next() is false both at the end and on a failure; without this test a broken read would
        // pass for a complete, shorter list.
        if (m_query.lastError().isValid())
            throw DbErrorFrom(m_query.lastError());
        return false;
    }
    QVariant value(const char* column) {
        auto at = m_columns.find(column);
        // The column's position is looked up on first use and kept for the later rows. A name the
        // statement lacks gives -1, and the value is then an invalid QVariant.
        if (at == m_columns.end())
            at = m_columns.insert(column, m_query.record().indexOf(column));
        return m_query.value(*at);
    }
    QString text(const char* column) { return NullToEmpty(value(column)); }

private:
    QSqlQuery m_query;
    // Keyed by the pointer, not by the text. The callers pass string literals, which keep their
    // address; a reused buffer would return the column of an earlier name.
    QHash<const char*, int> m_columns;
};

// Pads short values and cuts long ones, so the columns after it stay in line.
QString Cell(const QString& value, int width) {
    return value.leftJustified(width, u' ', true);
}

} // namespace

// Letter case counts: "V" gives "Victim", while "v" comes back as "v" unless the caller
// upper-cases it first.
QString RoleWord(const QString& type) {
    static const QHash<QString, QString> words = {{"C", "Complainant"}, {"V", "Victim"},   {"W", "Witness"},
                                                  {"S", "Sponsor"},     {"O", "Offender"}, {"A", "Arrestee"},
                                                  {"P", "Patrolman"}};
    return words.value(type, type);
}

QString PersonName(const QString& grade, const QString& first, const QString& last, const QString& alias) {
    QStringList parts;
    for (const QString& part : {grade.trimmed(), first.trimmed(), last.trimmed()})
        if (!part.isEmpty())
            parts << part;
    QString name = parts.join(' ');
    const QString a = alias.trimmed();
    if (!a.isEmpty())
        name = name.isEmpty() ? a : name + " (" + a + ")";
    return name;
}

QString DescribedName(const QString& grade, const QString& first, const QString& last, const QString& alias) {
    QString name = grade.trimmed();
    for (const QString& part : {first.trimmed(), last.trimmed(), alias.trimmed()}) {
        if (!name.isEmpty())
            name += ' ';
        name += part;
    }
    // Empty parts at the end have each added a blank: a first name with neither last name nor
    // alias ends in two, which go here.
    while (name.endsWith(' '))
        name.chop(1);
    return name;
}

QString ValueText(const QVariant& stored) {
    const qint64 units = stored.isNull() ? 0 : stored.toLongLong();
    // Integer division cuts toward zero, so negatives are rounded away from it by hand: 15000
    // gives 1, but -15000 gives -(24999 / 10000) = -2.
    const qint64 whole = units >= 0 ? units / 10000 : -((-units + 9999) / 10000);
    return whole < 0 ? QString::number(whole) : " " + QString::number(whole);
}

QString DispositionWord(const QString& code) {
    static const QHash<QString, QString> words = {
        {"E", "Evidence"}, {"S", "Safekeeping"}, {"R", "Returned"}, {"O", "Other"}};
    const QString upper = code.toUpper();
    return words.value(upper, upper);
}

// A missing cell reads as empty text and prints as blanks, so a short list does not break the
// layout.
QString PeopleLine(const QStringList& cells) {
    return Cell(cells.value(0), 14) + Cell(cells.value(1), 13) + Cell(cells.value(2), 13) + Cell(cells.value(3), 30) +
           Cell(cells.value(4), 20) + gCrLf;
}

// A value text longer than nine characters pushes the disposition to the right.
QString PropertyLine(const QStringList& cells) {
    return Cell(cells.value(0), 13) + Cell(cells.value(1), 16) + Cell(cells.value(2), 31) + Cell(cells.value(3), 29) +
           cells.value(4).rightJustified(9, u' ') + "  " + Cell(cells.value(5), 11) + gCrLf;
}

QString EnclosureLine(const QString& incidNo, const QString& description) {
    static const QString breaks = QStringLiteral(" ',.:;\"");
    constexpr int kWidth = 70;
    QString line = Cell(incidNo, 14);
    QString rest = description;
    while (rest.size() > kWidth) {
        qsizetype cut = kWidth;
        // Searches backward from the 70th character for a blank or punctuation mark, which stays
        // at the end of its line. With the last one at index 64, 65 characters are printed and the
        // rest starts at index 65. Without one the text is cut hard at 70. The cut is at least 1,
        // so the outer loop ends.
        for (qsizetype i = kWidth - 1; i >= 0; --i) {
            if (breaks.contains(rest.at(i))) {
                cut = i + 1;
                break;
            }
        }
        line += rest.left(cut) + gCrLf + QString(14, u' ');
        rest.remove(0, cut);
    }
    return line + rest.leftJustified(kWidth, u' ') + gCrLf;
}

// The flag must fit the statement: only the marks search selects the Known column that is read
// when description is set.
QList<ResultRow> PeopleRows(const RecordSource& found, bool description) {
    FoundRows rs(found);
    QList<ResultRow> rows;
    while (rs.next()) {
        QString role, name;
        if (!description) {
            role = RoleWord(rs.text("Type").toUpper());
            // A marks row without a known person skips both branches and is still listed, with
            // role and name empty.
            name = PersonName(rs.text("Grade"), rs.text("FirstName"), rs.text("LastName"), rs.text("Alias"));
        } else if (rs.value("Known").toBool()) {
            role = RoleWord(rs.text("Type"));
            name = DescribedName(rs.text("Grade"), rs.text("FirstName"), rs.text("LastName"), rs.text("Alias"));
        }
        const QStringList cells{rs.text("IncidNo"), role, rs.text("SSN"), name, rs.text("Marks")};
        rows.append({cells, rs.text("IncidID"), PeopleLine(cells)});
    }
    return rows;
}

QList<ResultRow> PropertyRows(const RecordSource& found) {
    FoundRows rs(found);
    QList<ResultRow> rows;
    while (rs.next()) {
        const QString make = rs.text("MakeModel");
        const QString color = rs.text("Color");
        // The comma appears only between two filled values, so a lone make or color stands without
        // one.
        const QString makeModel = !make.isEmpty() && !color.isEmpty() ? make + "," + color : make + color;
        const QStringList cells{rs.text("IncidNo"),
                                rs.text("Serial"),
                                rs.text("PropertyDescription"),
                                makeModel,
                                ValueText(rs.value("Value")),
                                DispositionWord(rs.text("Disposition"))};
        rows.append({cells, rs.text("IncidID"), PropertyLine(cells)});
    }
    return rows;
}

QList<ResultRow> EnclosureRows(const RecordSource& found) {
    FoundRows rs(found);
    QList<ResultRow> rows;
    while (rs.next()) {
        const QString incidNo = rs.text("IncidNo");
        const QString description = rs.text("Description");
        rows.append({{incidNo, description}, rs.text("IncidID"), EnclosureLine(incidNo, description)});
    }
    return rows;
}
