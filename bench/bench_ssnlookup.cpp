// An SSN committed in the suspect grid of the report editor, with 100,000 people stored in 10,000
// reports and a roster of 50,000 records, in a temporary database built from the table definitions
// and indexes: one SSN found among the stored people, one found only in the roster.
#include "benchdb.h"

#include "core/data/database.h"
#include "core/data/recordset.h"
#include "core/data/tabledefs.h"
#include "core/data/tablesql.h"
#include "core/ui/DataGrid.h"
#include "icr/editor/dutystations.h"
#include "icr/editor/persongrids.h"

#include <QApplication>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QWidget>
#include <benchmark/benchmark.h>

namespace {

constexpr int kReports = 10000;
constexpr int kPeople = 100000;
constexpr int kRoster = 50000;

// Stored person n has the SSN 100000000 + n % 60,000, so most SSNs name two people; roster record
// n has the SSN 200000000 + n, and the first 10,000 of them name stored people as well.
void Fill() {
    CreateAllTables();
    Transaction t;
    ExecuteSQL("WITH RECURSIVE i(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM i WHERE x < ?) "
               "INSERT INTO tblICR (IncidNo) SELECT '2400012' || substr('0000' || x, -5) FROM i",
               {kReports});
    ExecuteSQL("WITH RECURSIVE i(x) AS (SELECT 0 UNION ALL SELECT x + 1 FROM i WHERE x + 1 < ?) "
               "INSERT INTO tblPeople (IncidID, Type, SequenceNo, SSN, LastName, FirstName, Grade, DutyStation, "
               "Hair, Eye, Height, Weight, Alias, Sex, Race, Incidents) "
               "SELECT x % ? + 1, substr('CVWOAP', x % 6 + 1, 1), '01', CAST(100000000 + x % 60000 AS TEXT), "
               "'Smith' || x, 'John', 'SGT', 'HQ', 'BRO', 'BLU', '510', '180', 'Jack', 'M', 'W', '1' FROM i",
               {kPeople, kReports});
    ExecuteSQL("WITH RECURSIVE i(x) AS (SELECT 0 UNION ALL SELECT x + 1 FROM i WHERE x + 1 < ?) "
               "INSERT INTO tblPERSONNEL (SSN, LastName, FirstName, Grade, DutyStation, Hair, Eye, Sex) "
               "SELECT CAST(CASE WHEN x < 10000 THEN 100000000 + x ELSE 200000000 + x END AS TEXT), "
               "'Jones' || x, 'Mary', 'PO2', 'Pier 7', 'BLK', 'BRO', 'F' FROM i",
               {kRoster});
    t.Commit();
}

// True when every look-up of CheckSSN is served by an index.
bool Indexed() {
    for (const char* sql : {"select * from tblPeople where SSN = ? order by PersonID desc limit 1",
                            "select * from tblPERSONNEL where SSN = ? order by PID desc limit 1"}) {
        QSqlQuery plan = Query(QString("EXPLAIN QUERY PLAN ") + sql, {"1"});
        bool index = false;
        while (plan.next())
            index = index || plan.value(3).toString().contains("USING INDEX");
        if (!index)
            return false;
    }
    return true;
}

// A suspect grid over a report's suspects; each commit puts one of two SSNs into the row being
// added, so that every commit looks the SSN up anew.
void CommitSsn(benchmark::State& state, const QString& ssn, const QString& lastName) {
    if (!Indexed())
        state.SkipWithError("a look-up by SSN is not served by an index");
    QWidget editor;
    Recordset rs("select Incidents, Type, OtherType, IncidID, PersonID, SequenceNo, LastName, FirstName, MiddleName, "
                 "SSN, Grade, Branch, BranchOther, Status, DutyStation, UIC, WorkPhone, Address, City, State, Zip, "
                 "Hair, Eye, Height, Weight, Alias, DOB, Age2, POB, Remarks, Age1, Sex, Race, Ethnicity, Residency "
                 "from tblPeople where IncidID = ? and (Type = 'O' or Type = 'A') order by SequenceNo ASC",
                 {1});
    auto* grid = new DataGrid(&editor);
    grid->setRecordset(&rs);
    DutyStations stations;
    PersonGrid suspects(PersonGrid::Suspect, grid, &stations, &editor);
    suspects.Load(1, nullptr);
    const QModelIndex cell = grid->model()->index(grid->Rows(), grid->column("SSN"));
    grid->setCurrentIndex(cell);
    const QString other = "999999999";
    for (auto _ : state) {
        grid->model()->setData(cell, ssn);
        state.PauseTiming();
        const bool found = grid->value("LastName").toString() == lastName;
        grid->setValue("LastName", QVariant());
        grid->model()->setData(cell, other);
        state.ResumeTiming();
        if (!found) {
            state.SkipWithError("the SSN did not fill the row");
            break;
        }
    }
}

void BM_CommitStoredSsn(benchmark::State& state) {
    // Person 159,999 % 60,000 = 39,999 was stored last under this SSN.
    CommitSsn(state, "100039999", "Smith99999");
}
BENCHMARK(BM_CommitStoredSsn)->Unit(benchmark::kMillisecond);

void BM_CommitRosterSsn(benchmark::State& state) {
    CommitSsn(state, "200045000", "Jones45000");
}
BENCHMARK(BM_CommitRosterSsn)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return RunOverDatabase(argc, argv, Fill);
}
