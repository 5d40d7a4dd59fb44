/*
 * Plans the pages that follow page 4 of a report and collects the officers and enclosures for
 * which page 4 has no room. GetICRPage first lets GetRestData build those two texts, because
 * PrintedNarrative appends them and the length of the result decides how many narrative sheets are
 * needed. It then appends entries to sPagePlan in page order: narrative, complainants with
 * witnesses and sponsors, victims, arrestees and suspects, offenses, property. The position of an
 * entry in the list is its page number.
 */
#include "core/data/database.h"
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/data/recordset.h"
#include "core/data/state.h"
#include "core/ui/inputroutines.h"
#include "icr/print/ICRPrint.h"
#include "icr/print/icrform.h"
#include "icr/print/icroffenseblocks.h"
#include "print/textwrap.h"

#include <QHash>
#include <QSqlQuery>

namespace {

// The property limits also stand in the code that prints the property sheets, which works out from
// them the items to skip. They have to agree.
constexpr int kPersonsPerSheet = 4;
constexpr int kPropertyOnPage2 = 3;
constexpr int kPropertyPerSheet = 7;

// Two digits are the least width, not a limit: 3 gives "03" and 120 gives "120".
QString TwoDigits(int n) {
    return QString("%1").arg(n, 2, 10, QChar('0'));
}

QString Code(const PlanPerson& person) {
    return person.type + TwoDigits(person.ordinal);
}

// The type letters of the report's persons that the query selects, in its order.
QStringList PersonTypes(qint64 incidID, const QString& types, const QString& order) {
    // The types and the order become part of the SQL text, so they must be SQL fragments with the
    // letters already quoted; the incident's ID is bound.
    QSqlQuery q =
        Query("SELECT Type FROM tblPeople WHERE IncidID = ? AND Type IN (" + types + ") ORDER BY " + order, {incidID});
    QStringList list;
    while (q.next())
        list.append(q.value(0).toString().toUpper());
    return list;
}

// The persons of a list after its first (whom a fixed page prints), each with its rank among the
// list's persons of its type.
QList<PlanPerson> LaterPersons(const QStringList& types) {
    QHash<QString, int> ranks;
    QList<PlanPerson> persons;
    for (qsizetype i = 0; i < types.size(); ++i) {
        // The first person is counted though not listed, so the ranks stay those of the whole
        // report: W, W, S gives W02 and S01.
        const int rank = ++ranks[types[i]];
        if (i > 0)
            persons.append({types[i].at(0), rank});
    }
    return persons;
}

PlanEntry NumberedEntry(QChar letter, int number) {
    return {letter + TwoDigits(number), {}};
}

} // namespace

// Returns the number of the last page: 4 when nothing follows the fixed pages, 0 when the planning
// failed.
int ICRPrint::GetICRPage(Recordset& rs) {
    try {
        nLinesPage4 = 19;
        nLinesSheet = 48;
        // Five empty entries stand for pages 0 to 4, so that the first one appended describes page
        // 5.
        sPagePlan = PagePlan(5);
        GetRestData();

        const qsizetype lines = m_narrativeLines.Lines(PrintedNarrative(rs), kNarrativeChars).size();
        // With 70 lines, 70 > 19 adds N02 and 70 > 67 adds N03, while 70 > 115 fails and ends the
        // loop.
        for (int sheet = 2; lines > nLinesPage4 + nLinesSheet * (sheet - 2); ++sheet)
            sPagePlan.append(NumberedEntry('N', sheet));

        // Complainants, then witnesses before sponsors, four to a sheet.
        const QList<PlanPerson> listed =
            LaterPersons(PersonTypes(nPrintIncidID, "'C'", "SequenceNo, PersonID")) +
            LaterPersons(PersonTypes(nPrintIncidID, "'W', 'S'", "Type DESC, SequenceNo, PersonID"));
        // The last sheet may hold fewer than four persons, since mid() stops at the list's end.
        for (qsizetype i = 0; i < listed.size(); i += kPersonsPerSheet) {
            PlanEntry entry;
            for (const PlanPerson& person : listed.mid(i, kPersonsPerSheet)) {
                entry.text += Code(person);
                entry.persons.append(person);
            }
            sPagePlan.append(entry);
        }
        // A sheet for each further victim, arrestee and suspect (arrestees first).
        for (const QStringList& types : {PersonTypes(nPrintIncidID, "'V'", "SequenceNo, PersonID"),
                                         PersonTypes(nPrintIncidID, "'A', 'O'", "Type, SequenceNo, PersonID")}) {
            for (const PlanPerson& person : LaterPersons(types))
                sPagePlan.append({Code(person), {person}});
        }

        // The offense sheets that hold an offense's place: a number far beyond the others gives
        // its own sheet and no empty ones before it.
        int lastSheet = 0;
        for (const OffenseLine& offense : OffensePlaces(nPrintIncidID)) {
            if (offense.number < FirstOffenseOnSheet(2))
                continue;
            const int sheet = 2 + (offense.number - FirstOffenseOnSheet(2)) / kOffensesPerSheet;
            // Comparing with the previous sheet alone relies on the offenses arriving in number
            // order; otherwise a sheet could be planned twice.
            if (sheet != lastSheet)
                sPagePlan.append(NumberedEntry('F', sheet));
            lastSheet = sheet;
        }

        // Page 2 holds three property items, each property sheet seven more.
        QSqlQuery property = Query("SELECT COUNT(*) FROM tblProperty WHERE OffenseID IN "
                                   "(SELECT OffenseID FROM tblOffense WHERE IncidID = ?)",
                                   {nPrintIncidID});
        const int items = property.next() ? property.value(0).toInt() : 0;
        // Eleven items exceed 3 and 10 but not 17, which gives P02 and P03.
        for (int sheet = 2; items > kPropertyOnPage2 + kPropertyPerSheet * (sheet - 2); ++sheet)
            sPagePlan.append(NumberedEntry('P', sheet));

        return int(sPagePlan.size()) - 1;
    } catch (...) {
        ReportError("ICR - GetICRPage");
        return 0;
    }
}

void ICRPrint::GetRestData() {
    // Cleared before any query, so that nothing of the report printed before remains if one fails.
    sAddOfficers.clear();
    sAddEnclosures.clear();
    try {
        // The flag, and not an empty text, tells whether a line came before: a first officer
        // without any name still takes up a line.
        auto addLine = [](QString& lines, bool& any, const QString& line) {
            if (any)
                lines += gCrLf;
            lines += line;
            any = true;
        };
        QSqlQuery officers = Query("SELECT Grade, FirstName, MiddleName, LastName FROM tblPeople "
                                   "WHERE IncidID = ? AND Type = 'P' ORDER BY SequenceNo, PersonID",
                                   {nPrintIncidID});
        bool anyOfficer = false;
        for (int n = 1; officers.next(); ++n) {
            if (n <= 2)
                continue; // page 4 prints the first two
            // Empty parts are left out, so a missing middle name does not leave two blanks.
            QStringList names;
            for (int c = 0; c < 4; ++c) {
                const QString name = NullToEmpty(officers.value(c));
                if (!name.isEmpty())
                    names.append(name);
            }
            addLine(sAddOfficers, anyOfficer, names.join(' '));
        }
        QSqlQuery enclosures = Query("SELECT EnclNo, Description FROM tblEnclosure WHERE IncidID = ? "
                                     "ORDER BY EnclNo, vorna_rowid",
                                     {nPrintIncidID});
        bool anyEnclosure = false;
        for (int n = 1; enclosures.next(); ++n) {
            if (n <= 3)
                continue; // page 4 prints the first three
            addLine(sAddEnclosures, anyEnclosure,
                    NullToEmpty(enclosures.value(0)) + " " + NullToEmpty(enclosures.value(1)));
        }
    } catch (...) {
        ReportError("ICR - GetRestData");
    }
}

// The narrative as it is printed, with the overflow of page 4 after it. It depends on GetRestData
// having run for the same report.
QString ICRPrint::PrintedNarrative(Recordset& rs) const {
    QString text = TrimHardReturn(PrintedLineBreaks(NullToEmpty(rs.field("Narrative"))));
    const QString separator = gCrLf + gCrLf;
    if (!sAddOfficers.isEmpty()) {
        // The blank line goes between two parts only, so a report without a narrative starts
        // directly with the heading.
        if (!text.isEmpty())
            text += separator;
        text += "Additional Police Officers:" + gCrLf + sAddOfficers;
    }
    if (!sAddEnclosures.isEmpty()) {
        if (!text.isEmpty())
            text += separator;
        text += "Additional Enclosures:" + gCrLf + sAddEnclosures;
    }
    if (!text.endsWith(gCrLf))
        text += gCrLf;
    return text;
}
