// The registered vehicles window over 100,000 vehicles of 25,000 persons, each figure beside the
// bare SQLite work through Qt SQL: opening the window to its first rows against the register read
// to its end in plate order, and Find by plate through the button (prompt and notice answered at
// once) against the read of the plate's keys.
#include "core/data/database.h"
#include "roster/frmVehicle.h"

#include "answerer.h"
#include "benchdb.h"
#include "benchwindow.h"

#include <QSqlRecord>

namespace {

constexpr int kPersons = 25000;
constexpr int kVehicles = 100000;

void Fill() {
    Transaction t;
    CreateAllTables();
    ExecuteSQL("WITH RECURSIVE i(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM i WHERE x < ?) "
               "INSERT INTO tblPERSONNEL (LastName, FirstName) SELECT 'Name' || x, 'First' || x FROM i",
               {kPersons});
    // Plates in no order in the file, each on four vehicles.
    ExecuteSQL("WITH RECURSIVE i(x) AS (SELECT 0 UNION ALL SELECT x + 1 FROM i WHERE x + 1 < ?) "
               "INSERT INTO tblVEHICLE (PID, VehPlate, VehState, VehMake, VehModel, VehYear, VehColor, DECAL, EXPIRE) "
               "SELECT x % ? + 1, 'P' || ((x * 7919) % ?), 'VA', 'Ford', 'Focus', '2020', 'red', 'D' || x, '2612' "
               "FROM i",
               {kVehicles, kPersons, kVehicles / 4});
    t.Commit();
}

void OursOpen(benchmark::State& state) {
    for (auto _ : state) {
        frmVehicle window;
        Show(window);
        if (window.Data1().AbsolutePosition() != 0)
            state.SkipWithError("not on the first row");
    }
}
void BareOpen(benchmark::State& state) {
    for (auto _ : state)
        Bare("select * from tblVEHICLE order by VehPlate");
}

void OursFind(benchmark::State& state) {
    frmVehicle window;
    Show(window);
    Answerer answerer("P977");
    QAbstractButton* find = window.findChild<QAbstractButton*>("cmdFind");
    for (auto _ : state) {
        find->click();
        QApplication::processEvents();
    }
    if (window.Data1().RecordCount() != 1)
        state.SkipWithError("not one vehicle");
}
void BareFind(benchmark::State& state) {
    for (auto _ : state)
        Bare("select VID from tblVEHICLE where VehPlate = ?", {"P977"});
}

} // namespace

int main(int argc, char** argv) {
    const std::pair<const char*, void (*)(benchmark::State&)> figures[] = {
        {"VehicleWindowOpen/ours", OursOpen},
        {"VehicleWindowOpen/sqlite", BareOpen},
        {"FindPlate/ours", OursFind},
        {"FindPlate/sqlite", BareFind},
    };
    for (const auto& [name, run] : figures)
        benchmark::RegisterBenchmark(name, run)->Unit(benchmark::kMillisecond);
    return RunOverDatabase(argc, argv, Fill);
}
