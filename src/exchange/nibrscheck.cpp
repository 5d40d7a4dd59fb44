/*
 * Writes a report's segments, reads them back as text and runs the NIBRS rules on them, so what is
 * checked is the bytes bound for the file and not the rows behind them. An incident goes round a
 * loop: write, split into segments, find the first failure, take the failing entry out of the rows
 * and write again, until no rule fails or one leaves the report out. An arrest report gets a
 * single round. Matching a segment to its row depends on the lines of a level standing in the
 * order of their rows.
 */
#include "exchange/nibrscheck.h"
#include "exchange/nibrsrules.h"

#include <QSet>

namespace {

bool IsArrestee(const NibrsRow& person) {
    return person.value("Type").compare("A", Qt::CaseInsensitive) == 0;
}

QString PersonSubject(const NibrsRow& person) {
    return (IsArrestee(person) ? "the arrestee " : "the suspect ") + NibrsPersonName(person);
}

// The report's lines as segments, each named after the row that it was written from.
QList<NibrsSegmentText> Segments(const QByteArray& lines, const QList<NibrsRow>& offenses,
                                 const QList<NibrsRow>& victims, const QList<NibrsRow>& persons) {
    // A person without an arrest row has no ArrestRow column, so this list holds the arrestees
    // that the arrest lines are matched to by position.
    QList<NibrsRow> arrested;
    for (const NibrsRow& arrestee : NibrsArrestees(persons))
        if (arrestee.contains("ArrestRow"))
            arrested << arrestee;
    QList<NibrsSegmentText> segments;
    segments.reserve(lines.count('\n'));
    int counts[8] = {};
    for (qsizetype start = 0; start < lines.size();) {
        qsizetype end = lines.indexOf('\n', start);
        if (end < 0)
            end = lines.size();
        const QByteArrayView bytes(lines.constData() + start, end - start);
        start = end + 1;
        const QString line = QString::fromLatin1(bytes.chopped(bytes.endsWith('\r') ? 1 : 0));
        if (line.size() < 5)
            continue;
        // The level is the fifth character of the line. A character that is no digit gives 0,
        // which has no counter and takes row 0.
        const int level = QStringView(line).mid(4, 1).toInt();
        const int row = level >= 1 && level <= 7 ? counts[level]++ : 0;
        QString subject;
        switch (level) {
        case 1:
            subject = "it";
            break;
        case 2:
            subject = "offense " + offenses.value(row).value("OffenseCode").toUpper();
            break;
        case 3:
            subject = "the property of loss type " + line.mid(37, 1);
            break;
        case 4:
            subject = "the victim " + NibrsPersonName(victims.value(row));
            break;
        case 5:
            subject = persons.isEmpty() ? "the unknown suspect" : PersonSubject(persons.value(row));
            break;
        default:
            subject = "the arrestee " + NibrsPersonName(arrested.value(row));
        }
        segments.append(NibrsSegmentText(line, subject, row));
    }
    return segments;
}

// Takes an offense out of an incident's rows, with its property and the victims' links to it; a
// victim keeps its other links, moved up into the first slots.
void WithoutOffense(qsizetype index, QList<NibrsRow>& offenses, QList<NibrsRow>& property, QList<NibrsRow>& victims) {
    // Code and id are read before removeAt, after which the index names the next offense or none.
    const QString code = offenses[index].value("OffenseCode").toUpper();
    const QString id = offenses[index].value("OffenseID");
    offenses.removeAt(index);
    property.removeIf([&](const NibrsRow& item) { return item.value("OffenseID") == id; });
    for (NibrsRow& victim : victims) {
        QStringList kept = NibrsVictimOffenses(victim);
        kept.removeAll(code);
        // All ten slots are written, those past the end as empty: links 120, 13B, 240 without 13B
        // become 120, 240 and eight empty slots. A victim left with no link fails rule 401 in the
        // next round, which leaves the report out.
        for (int k = 1; k <= 10; ++k)
            victim.insert(QString("Offense%1").arg(k, 2, 10, QChar('0')), kept.value(k - 1));
    }
}

} // namespace

QList<NibrsRow> NibrsArrestees(const QList<NibrsRow>& persons) {
    QList<NibrsRow> arrestees;
    for (const NibrsRow& person : persons)
        if (IsArrestee(person))
            arrestees << person;
    return arrestees;
}

NibrsReportLines NibrsIncidentLines(const NibrsWriter& writer, const NibrsRow& report, QList<NibrsRow> offenses,
                                    QList<NibrsRow> property, QList<NibrsRow> victims, const QList<NibrsRow>& persons,
                                    const NibrsLookups& lookups, const QString& month, const QString& year) {
    NibrsReportLines result;
    const QList<NibrsRow> arrestees = NibrsArrestees(persons);
    // Each round leaves out one more entry, of which an incident has a bounded number.
    for (;;) {
        QByteArray lines;
        writer.ExportSegment1(lines, report, offenses);
        writer.ExportSegment2(lines, report, offenses);
        writer.ExportSegment3(lines, report, offenses, property);
        writer.ExportSegment4(lines, report, offenses, victims);
        writer.ExportSegment5(lines, report, persons);
        writer.ExportSegment6(lines, report, arrestees);
        // The failure points into this report's segments, so it is used up before the round ends.
        const NibrsWrittenReport written(Segments(lines, offenses, victims, persons));
        const NibrsFailure failure = NibrsFirstFailure(written, month, year, lookups);
        if (!failure) {
            result.lines = lines;
            return result;
        }
        if (failure.rule->onFailure == NibrsOnFailure::LeaveOutReport) {
            result.leftOut = failure.reason();
            return result;
        }
        result.without.append({failure.entry(), failure.reason()});
        // The row is the segment's place among the offense lines and serves as an index into
        // offenses, because the rules that leave out an entry all check offense segments. The
        // field name doubles as the column name: removing Weapon2 leaves that slot blank in the
        // next round.
        const int row = failure.segment->row();
        if (failure.field.isEmpty())
            WithoutOffense(row, offenses, property, victims);
        else
            offenses[row].remove(failure.field);
    }
}

NibrsReportLines NibrsArrestLines(const NibrsWriter& writer, const NibrsRow& report, const QList<NibrsRow>& arrestees,
                                  const NibrsLookups& lookups, const QString& month, const QString& year) {
    NibrsReportLines result;
    writer.ExportSegment7(result.lines, report, arrestees);
    const NibrsWrittenReport written(Segments(result.lines, {}, {}, arrestees));
    if (const NibrsFailure failure = NibrsFirstFailure(written, month, year, lookups)) {
        // The lines already stand in the result, so a failure has to clear them again.
        result.leftOut = failure.reason();
        result.lines.clear();
    }
    return result;
}

QString NibrsUnclassifiedLeftOut(const QList<NibrsRow>& offenses, const NibrsLookups& lookups) {
    if (offenses.isEmpty())
        return "it has no offense";
    QStringList codes;
    for (const NibrsRow& offense : offenses) {
        const QString code = offense.value("OffenseCode").toUpper();
        // The first Group B offense settles the reason, whatever codes were collected before it.
        if (lookups.crimeGroups.value(code).toUpper() == "B")
            return "it reports Group B offenses only, and none of its arrestees has a dated arrest record";
        codes << (code.isEmpty() ? "without a code" : code);
    }
    return "none of its offenses (" + codes.join(", ") + ") is on a list of NIBRS offenses";
}
