#include "exchange/nibrsfile.h"
#include "core/data/apperror.h"
#include "core/data/database.h"
#include "core/data/dberror.h"
#include "core/data/diskfull.h"
#include "core/data/idset.h"
#include "core/data/tablesql.h"
#include "core/security/userfile.h"
#include "exchange/nibrscheck.h"

#include <QIODevice>
#include <QRegularExpression>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QThread>
#include <algorithm>
#include <deque>
#include <future>

namespace {

// A stored value as text, Null as "".
QString Text(const QVariant& stored) {
    return stored.isNull() ? QString() : stored.toString();
}

// What a statement that reads a batch of reports gives: the names of its columns and the values
// of its rows, one after the other. It takes the batch's ids as its one value and gives each row's
// report id first.
struct StoredRows {
    QStringList names;
    QVariantList values;
};
StoredRows ReadRows(QSqlQuery& q, const QVariant& ids) {
    q.bindValue(0, ids);
    if (!q.exec())
        throw DbErrorFrom(q.lastError());
    StoredRows stored;
    const QSqlRecord record = q.record();
    for (int i = 0; i < record.count(); ++i)
        stored.names << record.fieldName(i);
    const int columns = int(stored.names.size());
    while (q.next())
        for (int i = 0; i < columns; ++i)
            stored.values << q.value(i);
    q.finish();
    return stored;
}

// The rows of a batch of reports, by report, each column as text (Null as ""; Value is a currency
// column). A Null column is left out of its row, where reading it gives "" all the same, but for
// one named in `reportColumns`: a line reads a column missing from its row in its report.
using RowsByReport = QHash<qint64, QList<NibrsRow>>;
RowsByReport RowsOfReports(const StoredRows& stored, const QStringList& reportColumns = {}) {
    const QStringList& names = stored.names;
    QList<bool> keepNull;
    for (const QString& name : names)
        keepNull << reportColumns.contains(name);
    const qsizetype value = names.indexOf("Value");
    RowsByReport rows;
    for (qsizetype first = 0; first < stored.values.size(); first += names.size()) {
        NibrsRow row;
        row.reserve(names.size() - 1);
        for (qsizetype i = 1; i < names.size(); ++i) {
            const QVariant& column = stored.values[first + i];
            if (column.isNull() && !keepNull[i])
                continue;
            row.insert(names[i], i == value ? CurrencyDigits(column) : Text(column));
        }
        rows[stored.values[first].toLongLong()].append(std::move(row));
    }
    return rows;
}

// A lookup list: the value of the first row of each key (upper-cased) in the list's order.
QHash<QString, QString> Lookup(const QString& sql, const QString& key, const QString& value) {
    QSqlQuery q = Query(sql);
    const int k = q.record().indexOf(key), v = q.record().indexOf(value);
    QHash<QString, QString> lookup;
    while (q.next()) {
        const QString code = Text(q.value(k)).toUpper();
        if (!lookup.contains(code))
            lookup.insert(code, Text(q.value(v)));
    }
    q.finish();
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

// The statements that read a batch of reports take its ids as `batch`, the SQL of a bound id set.
//
// The victims of the reports with their first link row; beside each offender column the
// SequenceNo of the person it names when that is a suspect or arrestee of the victim's report.
QString VictimsSql(const QString& batch) {
    QStringList columns = {"p.IncidID",   "p.PersonID",  "p.FirstName", "p.LastName", "p.SequenceNo",
                           "p.OtherType", "p.Age1",      "p.Age2",      "p.Sex",      "p.Race",
                           "p.Ethnicity", "p.Residency", "o.Injury"};
    for (int k = 1; k <= 10; ++k) {
        const QString n = QString("%1").arg(k, 2, 10, QChar('0'));
        columns << "o.Offense" + n << "o.Relationship" + n << "o.Offender" + n
                << "(SELECT SequenceNo FROM tblPeople WHERE PersonID = o.Offender" + n +
                       " AND IncidID = p.IncidID AND Type IN ('O', 'A')) AS Offender" + n + "SequenceNo";
    }
    return "SELECT " + columns.join(", ") +
           " FROM tblPeople p LEFT JOIN tblPeopleOffense o ON o.rowid = "
           "(SELECT min(rowid) FROM tblPeopleOffense WHERE PersonID = p.PersonID) "
           "WHERE p.IncidID IN " +
           batch + " AND p.Type = 'V' ORDER BY p.IncidID, p.PersonID";
}

// The suspects and arrestees of the reports with the first arrest row of each, if any.
QString PersonsSql(const QString& batch) {
    return "SELECT p.IncidID, p.PersonID, p.Type, p.SequenceNo, p.FirstName, p.LastName, p.Age1, p.Age2, p.Sex, "
           "p.Race, p.Ethnicity, p.Residency, a.rowid AS ArrestRow, "
           "a.ArrestNo, a.ArrestDate, a.Type AS ArrestType, a.Multiple, a.OffenseCode, a.ArmedWith1, a.ArmedWith2, "
           "a.Dispostion FROM tblPeople p LEFT JOIN tblPeopleArrest a ON a.rowid = "
           "(SELECT min(rowid) FROM tblPeopleArrest WHERE PersonID = p.PersonID) "
           "WHERE p.IncidID IN " +
           batch + " AND p.Type IN ('O', 'A') ORDER BY p.IncidID, p.PersonID";
}

// The reason of a value too long for its field, from the writers' error (what stands before the
// report it names).
QString TooLongReason(const QString& error) {
    QString reason = error.left(error.lastIndexOf(" (ICR "));
    if (!reason.isEmpty())
        reason[0] = reason[0].toLower();
    return reason;
}

QString DeletedNote(qint64 id) {
    return QString("ICR %1 is left out of the NIBRS file:\nit no longer exists; it was deleted after it was marked.")
        .arg(id);
}

void Write(QIODevice& file, QByteArray& lines, const QString& path) {
    if (file.write(lines) != lines.size())
        throw FileWriteError(path, AppError(75, "Path/File access error: " + path));
    lines.clear();
}

// The marked reports in the order that the file writes them.
QSqlQuery MarkedReports(const QString& columns, const IdSet& marked) {
    return Query("SELECT " + columns + " FROM tblICR WHERE IncidID IN " + marked.sql +
                     " ORDER BY ORI, IncidNo, ReportType, IncidID",
                 marked.binds);
}

// The rows of a batch of reports as read.
struct BatchRows {
    QList<qint64> ids;
    StoredRows reports, offenses, property, victims, persons;
};

// What one report gives the file and the callers, in the order they are to have it.
struct ReportOutcome {
    QStringList segmentErrors;
    QStringList notes;
    QByteArray lines; // none when the report is left out
};

// The outcomes of the reports of a batch, in the order of its ids. Reads no database.
QList<ReportOutcome> BatchOutcomes(const BatchRows& batch, const QStringList& reportColumns,
                                   const NibrsLookups& lookups, const QString& month, const QString& year) {
    const RowsByReport reports = RowsOfReports(batch.reports);
    const RowsByReport offenses = RowsOfReports(batch.offenses, reportColumns);
    const RowsByReport property = RowsOfReports(batch.property, reportColumns);
    const RowsByReport victims = RowsOfReports(batch.victims, reportColumns);
    const RowsByReport persons = RowsOfReports(batch.persons, reportColumns);
    QList<ReportOutcome> outcomes;
    outcomes.reserve(batch.ids.size());
    ReportOutcome* current = nullptr;
    // A value too long for its field leaves its report out; any other error of a segment is the
    // segment's own.
    QString tooLong;
    const NibrsWriter writer(
        month, year, lookups,
        [&](const QString& errorTag) {
            try {
                throw;
            } catch (const AppError& e) {
                if (e.number() == kErrTextTooLong) {
                    if (tooLong.isEmpty())
                        tooLong = e.description();
                    return;
                }
            } catch (...) {
            }
            current->segmentErrors << errorTag;
        },
        // A note of the writers comes again each time an incident is written again without an entry.
        [&](const QString& note) {
            if (!current->notes.contains(note))
                current->notes << note;
        });
    for (qint64 id : batch.ids) {
        current = &outcomes.emplace_back();
        if (!reports.contains(id)) {
            current->notes << DeletedNote(id);
            continue;
        }
        const NibrsRow reportRow = reports.value(id).first();
        const QList<NibrsRow> offenseList = offenses.value(id);
        const QList<NibrsRow> people = persons.value(id);
        const QList<NibrsRow> arrestees = NibrsArrestees(people);
        const auto arrestedPersons = [&] {
            QStringList arrested;
            for (const NibrsRow& person : arrestees)
                arrested << person.value("PersonID");
            return arrested;
        };
        const QString number =
            QString("ICR %1 (incident number %2)").arg(reportRow.value("IncidID"), reportRow.value("IncidNo"));
        tooLong.clear();
        NibrsReportLines outcome;
        switch (ClassifyReport(offenseList, arrestedPersons, lookups)) {
        case NibrsGroup::A:
            outcome = NibrsIncidentLines(writer, reportRow, offenseList, property.value(id), victims.value(id),
                                         people, lookups, month, year);
            break;
        case NibrsGroup::B:
            outcome = NibrsArrestLines(writer, reportRow, arrestees, lookups, month, year);
            break;
        case NibrsGroup::None:
            outcome.leftOut = NibrsUnclassifiedLeftOut(offenseList, lookups);
            break;
        }
        for (const auto& [entry, reason] : std::as_const(outcome.without))
            current->notes << number + " is written without " + entry + ":\n" + reason + ".";
        // A value too long for its field leaves its segment unwritten, which the edits would name
        // in its place.
        const QString leftOut = tooLong.isEmpty() ? outcome.leftOut : TooLongReason(tooLong);
        if (!leftOut.isEmpty())
            current->notes = {number + " is left out of the NIBRS file:\n" + leftOut + "."};
        else
            current->lines = outcome.lines;
    }
    return outcomes;
}

} // namespace

QStringList NibrsOriFaults(const QList<qint64>& incidents) {
    QSqlQuery q = MarkedReports("IncidID, IncidNo, ORI", BoundIdSet(incidents));
    static const QRegularExpression ori("^[A-Z0-9]{9}$");
    QStringList faults;
    while (q.next())
        if (const QString stored = Text(q.value(2)); !ori.match(stored).hasMatch())
            faults << QString("ICR %1 (incident number %2): %3")
                          .arg(Text(q.value(0)), Text(q.value(1)), stored.isEmpty() ? "no ORI" : "\"" + stored + "\"");
    q.finish();
    return faults;
}

int WriteNibrsFile(const QString& path, const QString& month, const QString& year, const QList<qint64>& incidents,
                   const NibrsWriter::ErrorCallback& onSegmentError, const NibrsWriter::NoteCallback& onNote) {
    const IdSet marked = BoundIdSet(incidents);
    QSqlQuery selection = MarkedReports("IncidID", marked);
    QList<qint64> ids;
    while (selection.next())
        ids << selection.value(0).toLongLong();
    selection.finish();
    // A marked report deleted since, at another workstation, is named all the same.
    const QSet<qint64> found(ids.begin(), ids.end());
    QSet<qint64> named;
    for (qint64 id : incidents)
        if (!found.contains(id) && !named.contains(id)) {
            named.insert(id);
            onNote(DeletedNote(id));
        }
    if (ids.isEmpty())
        return 0;

    const NibrsLookups lookups = ReadLookups();
    const QSqlDatabase db = Db();
    const QString& batch = marked.sql;
    const QStringList reportColumns = {"IncidID",   "ORI",          "IncidNo", "ReportType", "StartDate",
                                       "StartTime", "ReceivedDate", "Cleared", "ClearedDate"};
    QSqlQuery reports = PrepareBound(
        db, "SELECT IncidID AS Report, " + reportColumns.join(", ") + " FROM tblICR WHERE IncidID IN " + batch,
        {QVariant()});
    QSqlQuery offenses = PrepareBound(
        db,
        "SELECT IncidID, OffenseID, OffenseNo, OffenseCode, AC, Alcohol, Computers, Drugs, Location, Entered, Force, "
        "Activity1, Activity2, Activity3, Weapon1, Weapon2, Weapon3, Bias, Circumstance1, Circumstance2, "
        "AddlCircumstances, (Circumstance1 IS NOT NULL OR Circumstance2 IS NOT NULL OR AddlCircumstances IS NOT NULL) "
        "AS HasCircumstances FROM tblOffense WHERE IncidID IN " +
            batch + " ORDER BY IncidID, OffenseNo, OffenseID",
        {QVariant()});
    QSqlQuery victims = PrepareBound(db, VictimsSql(batch), {QVariant()});
    QSqlQuery persons = PrepareBound(db, PersonsSql(batch), {QVariant()});
    QSqlQuery property = PrepareBound(
        db,
        "SELECT o.IncidID, p.OffenseID, p.PropertyCode, p.LossType, p.Qty, p.Value, p.Recovered, p.QtyRecovered, "
        "p.Drug1, p.DrugQty1, p.DrugUnits1, p.Drug2, p.DrugQty2, p.DrugUnits2, p.Drug3, p.DrugQty3, p.DrugUnits3 "
        "FROM tblProperty p JOIN tblOffense o ON o.OffenseID = p.OffenseID WHERE o.IncidID IN " +
            batch + " ORDER BY o.IncidID, p.Value IS NULL, p.Value DESC, p.rowid",
        {QVariant()});

    UserFile target(path);
    QIODevice& file = target.device();
    // The rows of the reports are read a batch at a time, each table once per batch: few statements
    // for the whole file. While the next batches are read, the reports of those already read are
    // made on threads of their own; their outcomes go out batch by batch in the file's order, so
    // that no more batches are in memory than are being made.
    const qsizetype inFlight = std::max(2, QThread::idealThreadCount());
    std::deque<std::future<QList<ReportOutcome>>> pending;
    int written = 0;
    const auto giveOut = [&] {
        QByteArray lines;
        for (const ReportOutcome& outcome : pending.front().get()) {
            for (const QString& errorTag : outcome.segmentErrors)
                onSegmentError(errorTag);
            for (const QString& note : outcome.notes)
                onNote(note);
            if (!outcome.lines.isEmpty()) {
                ++written;
                lines += outcome.lines;
            }
        }
        pending.pop_front();
        Write(file, lines, path);
    };
    constexpr qsizetype kBatchSize = 100;
    for (qsizetype first = 0; first < ids.size(); first += kBatchSize) {
        BatchRows rows;
        rows.ids = ids.mid(first, kBatchSize);
        const QVariant bound = BoundIdSet(rows.ids).binds.value(0);
        rows.reports = ReadRows(reports, bound);
        rows.offenses = ReadRows(offenses, bound);
        rows.property = ReadRows(property, bound);
        rows.victims = ReadRows(victims, bound);
        rows.persons = ReadRows(persons, bound);
        pending.push_back(std::async(std::launch::async, BatchOutcomes, std::move(rows), std::cref(reportColumns),
                                     std::cref(lookups), month, year));
        if (qsizetype(pending.size()) >= inFlight)
            giveOut();
    }
    while (!pending.empty())
        giveOut();
    if (written > 0)
        target.commit();
    return written;
}
