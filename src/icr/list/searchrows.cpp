#include "icr/list/searchrows.h"
#include "core/data/database.h"
#include "core/data/dberror.h"
#include "core/data/general.h"
#include "core/data/recordset.h"
#include "core/data/state.h"

#include <QHash>
#include <QSqlError>
#include <QSqlRecord>
#include <optional>

namespace {

// A look-up of one row by an identifier, prepared once for all the rows of a fill.
class Lookup {
public:
    explicit Lookup(const QString& sql) : m_sql(sql) {}
    // The row's values of the look-up's columns; empty when there is no such row.
    QVariantList Read(const QVariant& id) {
        if (!m_query) {
            m_query.emplace(PrepareBound(Db(), m_sql, {}));
        }
        m_query->bindValue(0, id);
        if (!m_query->exec())
            throw DbErrorFrom(m_query->lastError());
        QVariantList values;
        if (m_query->next()) {
            for (int c = 0; c < m_query->record().count(); ++c)
                values << m_query->value(c);
        }
        m_query->finish();
        return values;
    }

private:
    QString m_sql;
    std::optional<QSqlQuery> m_query;
};

// Runs a step of a row; a failing step leaves its value as it was.
template <class F> void Step(F&& step) {
    try {
        step();
    } catch (...) {
    }
}

QString Text(const Recordset& rs, const char* field) {
    return NullToEmpty(rs.field(field));
}

QString Cell(const QString& value, int width) {
    return value.leftJustified(width, u' ', true);
}

} // namespace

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
    while (name.endsWith(' '))
        name.chop(1);
    return name;
}

QString ValueText(const QVariant& stored) {
    const qint64 units = stored.isNull() ? 0 : stored.toLongLong();
    const qint64 whole = units >= 0 ? units / 10000 : -((-units + 9999) / 10000);
    return whole < 0 ? QString::number(whole) : " " + QString::number(whole);
}

QString DispositionWord(const QString& code) {
    static const QHash<QString, QString> words = {
        {"E", "Evidence"}, {"S", "Safekeeping"}, {"R", "Returned"}, {"O", "Other"}};
    const QString upper = code.toUpper();
    return words.value(upper, upper);
}

QString PeopleLine(const QStringList& cells) {
    return Cell(cells.value(0), 14) + Cell(cells.value(1), 13) + Cell(cells.value(2), 13) + Cell(cells.value(3), 30) +
           Cell(cells.value(4), 20) + gCrLf;
}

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

QList<ResultRow> PeopleRows(Recordset& rs, bool description) {
    Lookup report("select IncidNo from tblICR where IncidID = ?");
    Lookup marks("select MarksDescription from tblPeopleDescription where PersonID = ?");
    Lookup person("select IncidID, Type, SSN, Grade, FirstName, LastName, Alias from tblPeople where PersonID = ?");
    QList<ResultRow> rows;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        QString incidNo, role, ssn, name, mark;
        QVariant incidId;
        if (!description) {
            Step([&] {
                incidId = rs.field("IncidID");
                incidNo = NullToEmpty(report.Read(incidId).value(0));
            });
            Step([&] { role = RoleWord(Text(rs, "Type").toUpper()); });
            Step([&] { ssn = Text(rs, "SSN"); });
            Step([&] {
                name = PersonName(Text(rs, "Grade"), Text(rs, "FirstName"), Text(rs, "LastName"), Text(rs, "Alias"));
            });
            Step([&] { mark = NullToEmpty(marks.Read(rs.field("PersonID")).value(0)); });
        } else {
            QVariantList who;
            Step([&] {
                who = person.Read(rs.field("PersonID"));
                if (!who.isEmpty()) {
                    incidId = who[0];
                    incidNo = NullToEmpty(report.Read(incidId).value(0));
                }
            });
            if (who.size() == 7) {
                role = RoleWord(NullToEmpty(who[1]));
                ssn = NullToEmpty(who[2]);
                name =
                    DescribedName(NullToEmpty(who[3]), NullToEmpty(who[4]), NullToEmpty(who[5]), NullToEmpty(who[6]));
            }
            Step([&] { mark = Text(rs, "MarksDescription"); });
        }
        const QStringList cells{incidNo, role, ssn, name, mark};
        rows.append({cells, NullToEmpty(incidId), PeopleLine(cells)});
    }
    return rows;
}

QList<ResultRow> PropertyRows(Recordset& rs) {
    Lookup offense("select IncidID from tblOffense where OffenseID = ?");
    Lookup report("select IncidNo from tblICR where IncidID = ?");
    QList<ResultRow> rows;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        QString incidNo, serial, described, makeModel, value, disposition;
        QVariant incidId;
        Step([&] {
            const QVariantList found = offense.Read(rs.field("OffenseID"));
            if (!found.isEmpty()) {
                incidId = found[0];
                incidNo = NullToEmpty(report.Read(incidId).value(0));
            }
        });
        Step([&] { serial = Text(rs, "Serial"); });
        Step([&] { described = Text(rs, "PropertyDescription"); });
        Step([&] {
            const QString make = Text(rs, "MakeModel");
            const QString color = Text(rs, "Color");
            makeModel = !make.isEmpty() && !color.isEmpty() ? make + "," + color : make + color;
        });
        Step([&] { value = ValueText(rs.field("Value")); });
        Step([&] { disposition = DispositionWord(Text(rs, "Disposition")); });
        const QStringList cells{incidNo, serial, described, makeModel, value, disposition};
        rows.append({cells, NullToEmpty(incidId), PropertyLine(cells)});
    }
    return rows;
}

QList<ResultRow> EnclosureRows(Recordset& rs) {
    Lookup report("select IncidNo from tblICR where IncidID = ?");
    QList<ResultRow> rows;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        QString incidNo, description;
        QVariant incidId;
        Step([&] {
            incidId = rs.field("IncidID");
            incidNo = NullToEmpty(report.Read(incidId).value(0));
        });
        Step([&] { description = Text(rs, "Description"); });
        rows.append({{incidNo, description}, NullToEmpty(incidId), EnclosureLine(incidNo, description)});
    }
    return rows;
}
