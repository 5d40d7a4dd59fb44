// 10,000 marked ICRs, each a Group A incident that passes the FBI's edits whole: a burglary, an
// aggravated assault and a drug possession (OffenseID % 3 gives 0, 1 and 2), 2 property rows per
// offense (stolen and recovered, or seized and possessed drugs), an individual victim of the
// burglary and the assault related to the suspect and the arrestee (her spouse), society the
// victim of the drug offense, a suspect and an arrestee with an arrest row; half of the reports
// cleared exceptionally before the arrest; the lookups of a full installation. The NIBRS file of
// the marked reports, against the same reads with every column of every row read once.
#include "benchdb.h"

#include "core/data/database.h"
#include "core/data/idset.h"
#include "exchange/nibrsfile.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Fill derives the row count of its incident, offense, property, people and arrest tables from
// this number, and both benchmarks report their items by it.
constexpr int kMarked = 10000;

// Report ids 1 to kMarked in ascending order, appended by Fill and read by both benchmarks, so
// Fill has to run before either of them. A second Fill would append the ids again.
QList<qint64> Marked;

// Builds the tables without looking up any key: each parent id is computed from the row number x
// by integer division, so the multiples of kMarked bound below must stay in step with those
// divisions. One transaction holds the inserts, which spares a commit per statement.
void Fill() {
    CreateAllTables();
    Transaction t;
    // Yields x = 1 to N, where N is the first bound value. The text ends in a space because each
    // INSERT is appended straight to it.
    const QString numbers = "WITH RECURSIVE i(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM i WHERE x < ?) ";
    // Even ids get Cleared 6 and odd ids 2. ClearedDate is the day before the ArrestDate given to
    // the arrest rows below.
    ExecuteSQL(numbers + "INSERT INTO tblICR (IncidID, ORI, IncidNo, ReportType, StartDate, StartTime, Cleared, "
                         "ClearedDate) SELECT x, 'VA0123456', printf('24-%06d', x), 1, '2031-05-04', "
                         "'1899-12-30 23:40:00', CASE x % 2 WHEN 0 THEN 6 ELSE 2 END, '2031-05-04' FROM i",
               {kMarked});
    // Offense x belongs to report (x + 2) / 3 with number 1 + (x + 2) % 3. Offenses 4, 5 and 6 are
    // thus numbers 1, 2 and 3 of report 2, with codes 13A, 35A and 220. A CASE without ELSE gives
    // NULL, so only 35A has an Activity1 (2 to 5) and only 13A a Weapon1.
    ExecuteSQL(numbers + "INSERT INTO tblOffense (IncidID, OffenseID, OffenseNo, OffenseCode, AC, Alcohol, Location, "
                         "Entered, Force, Activity1, Weapon1, Bias) SELECT (x + 2) / 3, x, 1 + (x + 2) % 3, "
                         "CASE x % 3 WHEN 0 THEN '220' WHEN 1 THEN '13A' ELSE '35A' END, 'C', x % 2, 5, '2', 1, "
                         "CASE x % 3 WHEN 2 THEN 2 + x % 4 END, CASE x % 3 WHEN 1 THEN '11A' END, "
                         "CASE x % 4 WHEN 0 THEN 0 ELSE 10 + x % 4 END FROM i",
               {3 * kMarked});
    // Row x belongs to offense o = (x + 1) / 2, the first of its two rows when x is odd.
    ExecuteSQL(numbers + "INSERT INTO tblProperty (OffenseID, PropertyCode, LossType, Qty, Value, Recovered, "
                         "QtyRecovered, Drug1, DrugQty1, DrugUnits1) SELECT (x + 1) / 2, "
                         "CASE (x + 1) / 2 % 3 WHEN 0 THEN '77' WHEN 1 THEN '20' ELSE '10' END, "
                         "CASE (x + 1) / 2 % 3 WHEN 2 THEN (CASE x % 2 WHEN 1 THEN 6 ELSE 1 END) "
                         "ELSE (CASE x % 2 WHEN 1 THEN 7 ELSE 5 END) END, 1, "
                         "CASE (x + 1) / 2 % 3 WHEN 2 THEN NULL ELSE (x + 1) / 2 * (CASE x % 2 WHEN 1 THEN 20000 "
                         "ELSE 10000 END) END, CASE x % 2 WHEN 0 THEN '2031-05-21' END, 1, "
                         "CASE (x + 1) / 2 % 3 WHEN 2 THEN (CASE x % 2 WHEN 1 THEN 'A' ELSE 'B' END) END, "
                         "CASE (x + 1) / 2 % 3 WHEN 2 THEN (CASE x % 2 WHEN 1 THEN 2.5 END) END, "
                         "CASE (x + 1) / 2 % 3 WHEN 2 THEN (CASE x % 2 WHEN 1 THEN 'GM' END) END FROM i",
               {6 * kMarked});
    // The remainder 1 picks the same offenses that were given code 13A above; the others keep both
    // circumstances NULL.
    ExecuteSQL("UPDATE tblOffense SET Circumstance1 = '01', Circumstance2 = '02' WHERE OffenseID % 3 = 1");
    // Persons 4r-3 and 4r-2 are the victims of report r, 4r-1 and 4r its suspect and arrestee.
    ExecuteSQL(numbers + "INSERT INTO tblPeople (IncidID, PersonID, SequenceNo, Type, OtherType, Age1, Age2, Sex, "
                         "Race, Ethnicity, Residency) SELECT (x + 3) / 4, x, 1 + (x + 1) % 2, "
                         "CASE x % 4 WHEN 1 THEN 'V' WHEN 2 THEN 'V' WHEN 3 THEN 'O' ELSE 'A' END, "
                         "CASE x % 4 WHEN 2 THEN 'S' ELSE 'I' END, '25', '30', CASE WHEN x % 4 IN (1, 2) THEN 'F' ELSE "
                         "'M' END, 'W', 'N', 'R' FROM i",
               {4 * kMarked});
    // One row for the first victim of each report. For report 2 that is person 5, whose offenders
    // are 7 (the suspect, AQ) and 8 (the arrestee, SE). The offender columns hold PersonIDs, which
    // the reads turn into sequence numbers.
    ExecuteSQL(numbers + "INSERT INTO tblPeopleOffense (PersonID, Injury, Offense01, Offense02, Offender01, "
                         "Offender02, Relationship01, Relationship02) SELECT 4 * x - 3, '0301', '13A', '220', "
                         "4 * x - 1, 4 * x, 'AQ', 'SE' FROM i",
               {kMarked});
    // The second victim, person 4x - 2 with OtherType S, is tied to the drug offense alone and has
    // no offender or relationship.
    ExecuteSQL(numbers + "INSERT INTO tblPeopleOffense (PersonID, Offense01) SELECT 4 * x - 2, '35A' FROM i",
               {kMarked});
    ExecuteSQL(numbers + "INSERT INTO tblPeopleArrest (PersonID, ArrestNo, ArrestDate, Type, Multiple, OffenseCode, "
                         "ArmedWith1, Dispostion) SELECT 4 * x, printf('A%06d', x), '2031-05-05', 'O', 'N', '13A', "
                         "'12A', 'H' FROM i",
               {kMarked});
    // Filler codes 001 to 060 spread over three groups. They cannot collide with the three codes
    // added next, since 220 lies above 060 and the others contain a letter. Group is an SQL
    // keyword and needs its quotes.
    ExecuteSQL(numbers + "INSERT INTO tblTypeCrime (Code, \"Group\") SELECT printf('%03d', x), "
                         "CASE x % 3 WHEN 0 THEN 'A' WHEN 1 THEN 'B' ELSE 'C' END FROM i",
               {60});
    ExecuteSQL("INSERT INTO tblTypeCrime (Code, \"Group\") VALUES ('13A', 'A'), ('220', 'A'), ('35A', 'A')");
    // Location 5, which the offenses carry, maps to export code 05.
    ExecuteSQL(numbers + "INSERT INTO tblTypeLocation (Code, ExportCode) SELECT x, printf('%02d', x) FROM i", {58});
    // char(64 + x) gives A to H for codes 1 to 8, so the Activity1 values 2 to 5 map to B to E.
    ExecuteSQL(numbers + "INSERT INTO tblTypeActivity (Code, ExportCode) SELECT x, char(64 + x) FROM i", {8});
    t.Commit();
    for (qint64 id = 1; id <= kMarked; ++id)
        Marked << id;
}

// Each iteration writes the same path again. The two callbacks only count, and the counts are
// checked after the timed loop, so one call in any iteration marks the run as failed.
void BM_NibrsFile(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath("NI203106.PRN");
    int errors = 0, notes = 0;
    for (auto _ : state)
        WriteNibrsFile(
            path, "06", "2031", Marked, [&](const QString&) { ++errors; }, [&](const QString&) { ++notes; });
    if (errors)
        state.SkipWithError("a segment failed");
    if (notes)
        state.SkipWithError("a report was left out");
    state.SetItemsProcessed(state.iterations() * kMarked);
}

// The statements of the file: the marked reports in order and the lookups once, then the rows of
// each batch of 100 reports, each table once a batch.
void BareNibrsReads(benchmark::State& state) {
    // Takes the ids as one bound JSON array, so the statement text is the same for any batch size.
    const QString batch = "(SELECT value FROM json_each(?))";
    const QString group = QuoteName("Group");
    // Aliases p and o refer to the person and offense-link tables joined in the victim statement
    // below. The loop adds four columns for each of ten link slots to these 13, making 53.
    QStringList victimColumns = {"p.IncidID",   "p.PersonID",  "p.FirstName", "p.LastName", "p.SequenceNo",
                                 "p.OtherType", "p.Age1",      "p.Age2",      "p.Sex",      "p.Race",
                                 "p.Ethnicity", "p.Residency", "o.Injury"};
    // Slots are named with two digits, 01 to 10. The subquery gives an offender's SequenceNo only
    // if that person is in the same report with type O or A. For the first victim, slots 01 and 02
    // give 1 and 2; an empty slot gives NULL.
    for (int k = 1; k <= 10; ++k) {
        const QString n = QString("%1").arg(k, 2, 10, QChar('0'));
        victimColumns << "o.Offense" + n << "o.Relationship" + n << "o.Offender" + n
                      << "(SELECT SequenceNo FROM tblPeople WHERE PersonID = o.Offender" + n +
                             " AND IncidID = p.IncidID AND Type IN ('O', 'A'))";
    }
    // Each statement has exactly one placeholder, the batch's ids, so the loop below can bind them
    // all alike. Property rows come by falling value with NULL last: report 1 gives rows 5, 6, 1,
    // 2 (60000, 30000, 20000, 10000), then the two drug rows. Joining on min(rowid) keeps a person
    // to one row even with several link or arrest rows.
    const QStringList perBatch = {
        "SELECT IncidID, IncidID, ORI, IncidNo, ReportType, StartDate, StartTime, ReceivedDate, Cleared, ClearedDate "
        "FROM tblICR WHERE IncidID IN " +
            batch,
        "SELECT IncidID, OffenseID, OffenseNo, OffenseCode, AC, Alcohol, Computers, Drugs, Location, Entered, Force, "
        "Activity1, Activity2, Activity3, Weapon1, Weapon2, Weapon3, Bias, Circumstance1, Circumstance2, "
        "AddlCircumstances, (Circumstance1 IS NOT NULL OR Circumstance2 IS NOT NULL OR AddlCircumstances IS NOT NULL) "
        "FROM tblOffense WHERE IncidID IN " +
            batch + " ORDER BY IncidID, OffenseNo, OffenseID",
        "SELECT o.IncidID, p.OffenseID, p.PropertyCode, p.LossType, p.Qty, p.Value, p.Recovered, p.QtyRecovered, "
        "p.Drug1, p.DrugQty1, p.DrugUnits1, p.Drug2, p.DrugQty2, p.DrugUnits2, p.Drug3, p.DrugQty3, p.DrugUnits3 "
        "FROM tblProperty p JOIN tblOffense o ON o.OffenseID = p.OffenseID WHERE o.IncidID IN " +
            batch + " ORDER BY o.IncidID, p.Value IS NULL, p.Value DESC, p.rowid",
        "SELECT " + victimColumns.join(", ") +
            " FROM tblPeople p LEFT JOIN tblPeopleOffense o ON o.rowid = "
            "(SELECT min(rowid) FROM tblPeopleOffense WHERE PersonID = p.PersonID) WHERE p.IncidID IN " +
            batch + " AND p.Type = 'V' ORDER BY p.IncidID, p.PersonID",
        "SELECT p.IncidID, p.PersonID, p.Type, p.SequenceNo, p.FirstName, p.LastName, p.Age1, p.Age2, p.Sex, "
        "p.Race, p.Ethnicity, p.Residency, a.rowid, a.ArrestNo, a.ArrestDate, a.Type, a.Multiple, a.OffenseCode, "
        "a.ArmedWith1, a.ArmedWith2, a.Dispostion FROM tblPeople p LEFT JOIN tblPeopleArrest a ON a.rowid = "
        "(SELECT min(rowid) FROM tblPeopleArrest WHERE PersonID = p.PersonID) WHERE p.IncidID IN " +
            batch + " AND p.Type IN ('O', 'A') ORDER BY p.IncidID, p.PersonID"};
    for (auto _ : state) {
        // Built inside the loop, so the cost of binding the ids is part of the measured time.
        const IdSet marked = BoundIdSet(Marked);
        Bare("SELECT IncidID FROM tblICR WHERE IncidID IN " + marked.sql +
                 " ORDER BY ORI, IncidNo, ReportType, IncidID",
             marked.binds);
        Bare("SELECT DISTINCT Code, " + group + " FROM tblTypeCrime ORDER BY Code");
        Bare("SELECT DISTINCT ArrestDate, PersonID FROM tblPeopleArrest ORDER BY ArrestDate");
        Bare("SELECT DISTINCT Code, ExportCode FROM tblTypeLocation ORDER BY Code");
        Bare("SELECT DISTINCT Code, ExportCode FROM tblTypeActivity ORDER BY Code");
        // With 10,000 ids this makes 100 batches of five statements. mid() stops at the end of the
        // list, so a last batch of fewer than 100 would also work.
        for (qsizetype first = 0; first < Marked.size(); first += 100) {
            const QVariantList ids = BoundIdSet(Marked.mid(first, 100)).binds;
            for (const QString& sql : perBatch)
                Bare(sql, ids);
        }
    }
    // Counts reports, not statements or rows, so the rate compares directly with BM_NibrsFile.
    state.SetItemsProcessed(state.iterations() * kMarked);
}

BENCHMARK(BM_NibrsFile)->Name("Ours/NibrsFile")->Unit(benchmark::kMillisecond);
BENCHMARK(BareNibrsReads)->Name("Bare/NibrsFile")->Unit(benchmark::kMillisecond);

} // namespace

// Fill is handed over as the function that sets up the database, which also supplies the Marked
// list.
int main(int argc, char** argv) {
    return RunOverDatabase(argc, argv, Fill);
}
