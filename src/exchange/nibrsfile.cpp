#include "exchange/nibrsfile.h"
#include "core/data/database.h"
#include "core/data/dberror.h"
#include "core/data/idset.h"
#include "core/data/tablesql.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <optional>

namespace {

// The rows of a query that has run, every column as text; Value is a currency column.
QList<NibrsRow> RowsOf(QSqlQuery& q) {
    const QSqlRecord record = q.record();
    QStringList names;
    for (int i = 0; i < record.count(); ++i)
        names << record.fieldName(i);
    const int value = int(names.indexOf("Value"));
    QList<NibrsRow> rows;
    while (q.next()) {
        NibrsRow row;
        row.reserve(names.size());
        for (int i = 0; i < names.size(); ++i) {
            const QVariant stored = q.value(i);
            row.insert(names[i], i == value ? CurrencyDigits(stored) : stored.isNull() ? QString() : stored.toString());
        }
        rows << row;
    }
    q.finish();
    return rows;
}

QList<NibrsRow> RowsFor(QSqlQuery& q, qint64 id) {
    q.bindValue(0, id);
    if (!q.exec())
        throw DbErrorFrom(q.lastError());
    return RowsOf(q);
}

// A lookup list: the first row of each key (upper-cased) in the list's order.
QHash<QString, QString> Lookup(const QString& sql, const QString& key, const QString& value) {
    QSqlQuery q = Query(sql);
    QHash<QString, QString> lookup;
    for (const NibrsRow& row : RowsOf(q)) {
        const QString k = row.value(key).toUpper();
        if (!lookup.contains(k))
            lookup.insert(k, row.value(value));
    }
    return lookup;
}

NibrsLookups ReadLookups() {
    const QString group = QuoteName("Group");
    return {Lookup("SELECT DISTINCT Code, " + group + " FROM tblTypeCrime ORDER BY Code", "Code", "Group"),
            Lookup("SELECT DISTINCT ArrestDate, PersonID FROM tblPeopleArrest ORDER BY ArrestDate", "PersonID",
                   "ArrestDate"),
            Lookup("SELECT DISTINCT Code, ExportCode FROM tblTypeLocation ORDER BY Code", "Code", "ExportCode"),
            Lookup("SELECT DISTINCT Code, ExportCode FROM tblTypeActivity ORDER BY Code", "Code", "ExportCode")};
}

// The victims of a report with their first link row; beside each offender column the SequenceNo
// of the person it names, of whatever report.
QString VictimsSql() {
    QStringList columns = {"p.PersonID", "p.SequenceNo", "p.OtherType", "p.Age1",      "p.Age2",
                           "p.Sex",      "p.Race",       "p.Ethnicity", "p.Residency", "o.Injury"};
    for (int k = 1; k <= 10; ++k) {
        const QString n = QString("%1").arg(k, 2, 10, QChar('0'));
        columns << "o.Offense" + n << "o.Relationship" + n << "o.Offender" + n
                << "(SELECT SequenceNo FROM tblPeople WHERE PersonID = o.Offender" + n + ") AS Offender" + n +
                       "SequenceNo";
    }
    return "SELECT " + columns.join(", ") +
           " FROM tblPeople p LEFT JOIN tblPeopleOffense o ON o.rowid = "
           "(SELECT min(rowid) FROM tblPeopleOffense WHERE PersonID = p.PersonID) "
           "WHERE p.IncidID = ? AND p.Type = 'V' ORDER BY p.PersonID";
}

// The suspects and arrestees of a report with the first arrest row of each.
QString PersonsSql() {
    return "SELECT p.PersonID, p.Type, p.SequenceNo, p.Age1, p.Age2, p.Sex, p.Race, p.Ethnicity, p.Residency, "
           "a.ArrestNo, a.ArrestDate, a.Type AS ArrestType, a.Multiple, a.OffenseCode, a.ArmedWith1, a.ArmedWith2, "
           "a.Dispostion FROM tblPeople p LEFT JOIN tblPeopleArrest a ON a.rowid = "
           "(SELECT min(rowid) FROM tblPeopleArrest WHERE PersonID = p.PersonID) "
           "WHERE p.IncidID = ? AND p.Type IN ('O', 'A') ORDER BY p.PersonID";
}

QList<NibrsRow> Arrestees(const QList<NibrsRow>& persons) {
    QList<NibrsRow> arrestees;
    for (const NibrsRow& person : persons)
        if (person.value("Type").compare("A", Qt::CaseInsensitive) == 0)
            arrestees << person;
    return arrestees;
}

void Write(QFile& file, QByteArray& lines) {
    if (file.write(lines) != lines.size())
        throw AppError(75, "Path/File access error: " + file.fileName() + " (" + file.errorString() + ")");
    lines.clear();
}

} // namespace

bool WriteNibrsFile(const QString& path, const QString& month, const QString& year, const QList<qint64>& incidents,
                    const NibrsWriter::ErrorCallback& onSegmentError) {
    const IdSet marked = BoundIdSet(incidents);
    QSqlQuery selection = Query("SELECT IncidID, ORI, IncidNo, ReportType, StartDate, StartTime, ReceivedDate, "
                                "Cleared, ClearedDate FROM tblICR WHERE IncidID IN " +
                                    marked.sql + " ORDER BY ORI, IncidNo, ReportType, IncidID",
                                marked.binds);
    const QList<NibrsRow> reports = RowsOf(selection);
    if (reports.isEmpty())
        return false;

    const NibrsLookups lookups = ReadLookups();
    const QSqlDatabase db = Db();
    QSqlQuery offenses = PrepareBound(
        db,
        "SELECT OffenseID, OffenseNo, OffenseCode, AC, Alcohol, Computers, Drugs, Location, Entered, Force, Activity1, "
        "Activity2, Activity3, Weapon1, Weapon2, Weapon3, Bias, Circumstance1, Circumstance2, AddlCircumstances, "
        "(Circumstance1 IS NOT NULL OR Circumstance2 IS NOT NULL OR AddlCircumstances IS NOT NULL) AS HasCircumstances "
        "FROM tblOffense WHERE IncidID = ? ORDER BY OffenseNo, OffenseID",
        {QVariant()});
    QSqlQuery victims = PrepareBound(db, VictimsSql(), {QVariant()});
    QSqlQuery persons = PrepareBound(db, PersonsSql(), {QVariant()});
    QSqlQuery property = PrepareBound(
        db,
        "SELECT OffenseID, PropertyCode, LossType, Qty, Value, Recovered, QtyRecovered, Drug1, DrugQty1, DrugUnits1, "
        "Drug2, DrugQty2, DrugUnits2, Drug3, DrugQty3, DrugUnits3 FROM tblProperty WHERE OffenseID IN "
        "(SELECT OffenseID FROM tblOffense WHERE IncidID = ?) ORDER BY Value IS NULL, Value DESC, rowid",
        {QVariant()});

    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        throw AppError(75, "Path/File access error: " + path + " (" + file.errorString() + ")");
    const NibrsWriter writer(month, year, lookups, onSegmentError);
    QByteArray lines;
    for (const NibrsRow& report : reports) {
        const qint64 id = report.value("IncidID").toLongLong();
        const QList<NibrsRow> offenseList = RowsFor(offenses, id);
        if (offenseList.isEmpty())
            continue;
        // The suspects and arrestees, read once and only when the report needs them.
        std::optional<QList<NibrsRow>> people;
        const auto personsOfType = [&](bool arresteesOnly) {
            if (!people)
                people = RowsFor(persons, id);
            return arresteesOnly ? Arrestees(*people) : *people;
        };
        const auto arrestedPersons = [&] {
            QStringList ids;
            for (const NibrsRow& person : personsOfType(true))
                ids << person.value("PersonID");
            return ids;
        };
        switch (ClassifyReport(offenseList, arrestedPersons, lookups)) {
        case NibrsGroup::A:
            writer.ExportSegment1(lines, report, offenseList);
            writer.ExportSegment2(lines, report, offenseList);
            writer.ExportSegment3(lines, report, offenseList, RowsFor(property, id));
            writer.ExportSegment4(lines, report, offenseList, RowsFor(victims, id));
            writer.ExportSegment5(lines, report, personsOfType(false));
            writer.ExportSegment6(lines, report, personsOfType(true));
            break;
        case NibrsGroup::B:
            writer.ExportSegment7(lines, report, personsOfType(true));
            break;
        case NibrsGroup::None:
            break;
        }
        Write(file, lines);
    }
    file.close();
    if (file.error() != QFileDevice::NoError)
        throw AppError(75, "Path/File access error: " + path + " (" + file.errorString() + ")");
    return true;
}
