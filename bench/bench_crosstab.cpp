// The crosstab's counting over 100,000 marked reports, each with 1 to 3 offenses and 2 to 3
// persons, in marked scope: Crime type by Location, Age by Sex, Crime type by Race and daily Date
// by Time. Each figure is the headings' reading and the count.
#include "benchdb.h"

#include "core/data/database.h"
#include "core/data/state.h"
#include "reports/crosstabheadings.h"
#include "reports/crosstabtally.h"
#include "reports/frmCrosstab.h"

#include <QAbstractButton>

namespace {

// Times the same crosstabs at three levels: the whole window from Begin to the shown table, the
// headings and tally called directly, and a plain grouped query. Fill writes the reports, offenses
// and persons by SQL arithmetic on the report number, so the data is the same on each run, and
// then marks all the reports. Window, Count and Grouped take their row and column from the
// BENCHMARK_CAPTURE lines below, where a shared name such as AgeBySex ties the variants together.
// The grand total counters let the window's result be compared with that of the direct tally.
constexpr int kReports = 100000;

void Fill() {
    CreateAllTables();
    Transaction t;
    // The recursive part yields n from 1 to 100,000, which also becomes the IncidID that the other
    // two inserts refer to. A comparison is 0 or 1 in SQLite, so each seventh report gets type 2.
    // Report 45 has number 240000500045, type 1 and time 21:45.
    ExecuteSQL("WITH RECURSIVE i(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM i WHERE n < ?) "
               "INSERT INTO tblICR (IncidID, IncidNo, ReportType, ReceivedDate, ReceivedTime, ICRlocation) "
               "SELECT n, '24' || printf('%05d', n % 40) || printf('%05d', n % 100000), 1 + (n % 7 = 0), "
               "date('2020-01-01', '+' || (n % 1500) || ' days'), "
               "'1899-12-30 ' || printf('%02d:%02d:00', n % 24, n % 60), printf('%03d', n % 950) FROM i",
               {kReports});
    // Keeping j up to n % 3 gives 1 to 3 offenses a report, 200,000 in all. Report 7 gets two: 7 %
    // 5 = 2 picks the third code, 220, and the next offense picks 290.
    ExecuteSQL("WITH RECURSIVE i(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM i WHERE n < ?), k(j) AS (VALUES (0), "
               "(1), (2)) INSERT INTO tblOffense (IncidID, OffenseNo, OffenseCode) "
               "SELECT n, j + 1, substr('13A120220290240', 1 + 3 * ((n + j) % 5), 3) FROM i, k WHERE j <= n % 3",
               {kReports});
    // An even report gets 2 persons and an odd one 3, 250,000 in all. The persons of a report
    // share their birth date but differ in type, sex and race; report 7 has types A, O and V.
    ExecuteSQL("WITH RECURSIVE i(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM i WHERE n < ?), k(j) AS (VALUES (0), "
               "(1), (2)) INSERT INTO tblPeople (IncidID, SequenceNo, Type, DOB, Sex, Race, Grade) "
               "SELECT n, j + 1, substr('OVCA', 1 + (n + j) % 4, 1), date('1950-01-01', '+' || (n * 37 % 20000) || "
               "' days'), substr('MFU', 1 + (n + j) % 3, 1), substr('WBIAU', 1 + (n + j) % 5, 1), 'E' || (n % 9) "
               "FROM i, k WHERE j <= 1 + n % 2",
               {kReports});
    t.Commit();
    // IncidIDs start at 1, so one slot more than the reports gives ID 100,000 an index too; slot 0
    // has no report.
    gICRMarks.assign(kReports + 1, true);
}

void Count(benchmark::State& state, int row, int column, int reportType) {
    const auto headings = [](int dimension, bool isColumn) {
        switch (dimension) {
        case kCrossLocation:
        case kCrossCrime:
            // Where no headings come back, an empty set stands in for them.
            return ReadCrossHeader(dimension, isColumn ? 0 : 2).value_or(CrosstabHeadings{});
        case kCrossDate:
            return ReadHeader_Date(0, isColumn, true);
        case kCrossTime:
            return ReadHeader_Time(0);
        default:
            return FixedHeadings(dimension);
        }
    };
    qint64 total = 0;
    for (auto _ : state) {
        // Built inside the loop, because reading the headings is part of the measured work.
        CrosstabChoice choice{row, column, headings(row, false), headings(column, true), reportType, true};
        total = CountCrosstab(choice).cells.back();
    }
    state.counters["grand total"] = double(total);
}

// The bare grouped counts of the same records: one row per pair of stored values, the marked
// reports bound as one list.
void Grouped(benchmark::State& state, const char* pair, const char* from) {
    // Built once ahead of the loop, so the query's time leaves out gathering the marks.
    const IdSet marked = MarkedIdSet();
    for (auto _ : state)
        Bare(QString("select %1, count(*) from tblICR i %2 where i.ReportType <> 2 and i.IncidID in %3 group by 1, 2")
                 .arg(pair, from, marked.sql),
             marked.binds);
}

// The crosstab window over the marked reports: the row and column boxes ticked, then Begin until
// the table of counts is shown, and back to the choices.
void Window(benchmark::State& state, int row, int column) {
    frmCrosstab window;
    window.resize(1000, 700);
    window.show();
    QApplication::processEvents();
    const auto click = [&](const QString& name) { window.findChild<QAbstractButton*>(name)->click(); };
    click("chkCross_1");
    // Location for columns and crime for rows get no click, as they are taken to be chosen
    // already; other choices are clicked by their number.
    if (column != kCrossLocation)
        click(QString("chkCrossCol_%1").arg(column));
    if (row != kCrossCrime)
        click(QString("chkCrossRow_%1").arg(row));
    for (auto _ : state) {
        click("cmdBegin");
        QApplication::processEvents();
        // Going back to the choices is needed before the next Begin but is kept out of the time.
        state.PauseTiming();
        click("cmdQuit");
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["grand total"] = double(window.Tally().cells.back());
}

} // namespace

BENCHMARK_CAPTURE(Window, CrimeByLocation, kCrossCrime, kCrossLocation)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Window, AgeBySex, kCrossAge, kCrossSex)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Window, DailyDateByTime, kCrossDate, kCrossTime)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Count, CrimeByLocation, kCrossCrime, kCrossLocation, kCrossIncidents)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Grouped, CrimeByLocation, "o.OffenseCode, i.ICRlocation",
                  "join tblOffense o on o.IncidID = i.IncidID")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Count, AgeBySex, kCrossAge, kCrossSex, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Grouped, AgeBySex, "p.DOB, p.Sex", "join tblPeople p on p.IncidID = i.IncidID")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Count, CrimeByRace, kCrossCrime, kCrossRace, 1)->Unit(benchmark::kMillisecond);
// Held to the first offense, each person counts once. Without that, 2 persons and 3 offenses in a
// report would make 6 pairs instead of 2.
BENCHMARK_CAPTURE(Grouped, CrimeByRace, "o.OffenseCode, p.Race",
                  "join tblPeople p on p.IncidID = i.IncidID join tblOffense o on o.IncidID = i.IncidID and "
                  "o.OffenseNo = 1")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Count, DailyDateByTime, kCrossDate, kCrossTime, kCrossIncidents)->Unit(benchmark::kMillisecond);
// Both values sit in tblICR, so no join is given. Characters 12 to 16 of the stored time are the
// hour and minute, such as 14:15.
BENCHMARK_CAPTURE(Grouped, DailyDateByTime, "substr(i.ReceivedDate, 1, 10), substr(i.ReceivedTime, 12, 5)", "")
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return RunOverDatabase(argc, argv, Fill);
}
