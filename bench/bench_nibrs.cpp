// 10,000 marked ICRs, each a Group A incident that passes the FBI's edits whole: a burglary, an
// aggravated assault and a drug possession (OffenseID % 3 gives 0, 1 and 2), 2 property rows per
// offense (stolen and recovered, or seized and possessed drugs), an individual victim of the
// burglary and the assault related to the suspect and the arrestee (her spouse), society the
// victim of the drug offense, a suspect and an arrestee with an arrest row; half of the reports
// cleared exceptionally before the arrest; the lookups of a full installation. The NIBRS file of
// the marked reports.
#include "benchdb.h"

#include "core/data/database.h"
#include "exchange/nibrsfile.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kMarked = 10000;

QList<qint64> Marked;

void Fill() {
    CreateAllTables();
    Transaction t;
    const QString numbers = "WITH RECURSIVE i(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM i WHERE x < ?) ";
    ExecuteSQL(numbers + "INSERT INTO tblICR (IncidID, ORI, IncidNo, ReportType, StartDate, StartTime, Cleared, "
                         "ClearedDate) SELECT x, 'VA0123456', printf('24-%06d', x), 1, '2031-05-04', "
                         "'1899-12-30 23:40:00', CASE x % 2 WHEN 0 THEN 6 ELSE 2 END, '2031-05-04' FROM i",
               {kMarked});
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
    ExecuteSQL("UPDATE tblOffense SET Circumstance1 = '01', Circumstance2 = '02' WHERE OffenseID % 3 = 1");
    // Persons 4r-3 and 4r-2 are the victims of report r, 4r-1 and 4r its suspect and arrestee.
    ExecuteSQL(numbers + "INSERT INTO tblPeople (IncidID, PersonID, SequenceNo, Type, OtherType, Age1, Age2, Sex, "
                         "Race, Ethnicity, Residency) SELECT (x + 3) / 4, x, 1 + (x + 1) % 2, "
                         "CASE x % 4 WHEN 1 THEN 'V' WHEN 2 THEN 'V' WHEN 3 THEN 'O' ELSE 'A' END, "
                         "CASE x % 4 WHEN 2 THEN 'S' ELSE 'I' END, '25', '30', CASE WHEN x % 4 IN (1, 2) THEN 'F' ELSE "
                         "'M' END, 'W', 'N', 'R' FROM i",
               {4 * kMarked});
    ExecuteSQL(numbers + "INSERT INTO tblPeopleOffense (PersonID, Injury, Offense01, Offense02, Offender01, "
                         "Offender02, Relationship01, Relationship02) SELECT 4 * x - 3, '0301', '13A', '220', "
                         "4 * x - 1, 4 * x, 'AQ', 'SE' FROM i",
               {kMarked});
    ExecuteSQL(numbers + "INSERT INTO tblPeopleOffense (PersonID, Offense01) SELECT 4 * x - 2, '35A' FROM i",
               {kMarked});
    ExecuteSQL(numbers + "INSERT INTO tblPeopleArrest (PersonID, ArrestNo, ArrestDate, Type, Multiple, OffenseCode, "
                         "ArmedWith1, Dispostion) SELECT 4 * x, printf('A%06d', x), '2031-05-05', 'O', 'N', '13A', "
                         "'12A', 'H' FROM i",
               {kMarked});
    ExecuteSQL(numbers + "INSERT INTO tblTypeCrime (Code, \"Group\") SELECT printf('%03d', x), "
                         "CASE x % 3 WHEN 0 THEN 'A' WHEN 1 THEN 'B' ELSE 'C' END FROM i",
               {60});
    ExecuteSQL("INSERT INTO tblTypeCrime (Code, \"Group\") VALUES ('13A', 'A'), ('220', 'A'), ('35A', 'A')");
    ExecuteSQL(numbers + "INSERT INTO tblTypeLocation (Code, ExportCode) SELECT x, printf('%02d', x) FROM i", {58});
    ExecuteSQL(numbers + "INSERT INTO tblTypeActivity (Code, ExportCode) SELECT x, char(64 + x) FROM i", {8});
    t.Commit();
    for (qint64 id = 1; id <= kMarked; ++id)
        Marked << id;
}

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
BENCHMARK(BM_NibrsFile)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return RunOverDatabase(argc, argv, Fill);
}
