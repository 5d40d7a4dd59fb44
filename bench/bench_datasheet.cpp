// The personnel data sheet of one person among 20,000 persons, each with a vehicle and a weapon:
// the page plan as the preview's first page call makes it (the four register recordsets opened
// and counted), and the whole sheet of several pages into a PDF, in pages per second.
#include "core/data/database.h"
#include "print/PrinterTarget.h"
#include "print/pagedispatch.h"
#include "print/printstate.h"
#include "roster/datasheet.h"

#include "benchdb.h"

namespace {

// Times the data sheet of one person in two parts, the page plan alone and the whole sheet drawn
// into a PDF. Fill gives each person a vehicle and a weapon, then adds the long registers of
// kPerson. Both benchmarks open the five global recordsets for each round and close them
// afterwards, so opening them is part of the time. Page 1 has to be printed first, since the
// number of further pages is read from gTotalPages after it.
constexpr int kPersons = 20000;
// Has to lie between 1 and kPersons, or there would be no personnel row for the sheet.
constexpr qint64 kPerson = 12345;

void Fill() {
    Transaction t;
    CreateAllTables();
    const QString persons = "WITH RECURSIVE i(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM i WHERE x < ?) ";
    ExecuteSQL(persons + "INSERT INTO tblPERSONNEL (PID, LastName, FirstName, Rate, BRANCH, Status, SEX, Address, "
                         "City, DOB, AutoInsurance) SELECT x, 'Name' || x, 'First' || x, 'MA2', 1, 1, 'M', "
                         "x || ' Main Street', 'Norfolk', '1980-01-02', 'GEICO POLICY ' || x FROM i",
               {kPersons});
    ExecuteSQL(persons + "INSERT INTO tblVEHICLE (PID, VehPlate, VehMake, VehStyle) "
                         "SELECT x, 'P' || x, 'GENERAL MOTORS', 2 FROM i",
               {kPersons});
    ExecuteSQL(persons + "INSERT INTO WEAPONS (PID, REG_NO, DATE) SELECT x, 'R' || x, '2024-03-05' FROM i", {kPersons});
    // The person's own sheet: 24 vehicles, 12 weapons, 8 citations and 6 interviews in all.
    const QString rows = "WITH RECURSIVE i(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM i WHERE x < ?) ";
    // The placeholders are bound in text order, the row count first and the PID second. These 23
    // rows join the vehicle each person already has, making 24; the 11 weapons below make 12 in
    // the same way.
    ExecuteSQL(rows + "INSERT INTO tblVEHICLE (PID, VehPlate, VehMake) SELECT ?, 'X' || x, 'FORD' FROM i",
               {23, kPerson});
    ExecuteSQL(rows + "INSERT INTO WEAPONS (PID, REG_NO) SELECT ?, 'W' || x FROM i", {11, kPerson});
    // The remarks are 250 characters: 125 zero bytes give 250 hex digits, and each pair of them
    // becomes "r ".
    ExecuteSQL(rows + "INSERT INTO TRAFFIC (PID, CIT_NO, DATE, TIME, REMARKS) SELECT ?, 'C' || x, '2024-03-05', "
                      "'1899-12-30 14:15:00', replace(hex(zeroblob(125)), '00', 'r ') FROM i",
               {8, kPerson});
    ExecuteSQL(rows + "INSERT INTO INTERVW (PID, DATE, SITUATION) SELECT ?, '2024-03-05', 'LOITERING' FROM i",
               {6, kPerson});
    t.Commit();
}

// The five recordsets as the sheet's callers open them.
void OpenRecordsets() {
    const QVariantList pid{kPerson};
    gPrintRS = std::make_unique<Recordset>("SELECT * FROM tblPERSONNEL WHERE PID = ?", pid);
    gPrintRSVehicle = std::make_unique<Recordset>("SELECT * FROM tblVEHICLE WHERE PID = ?", pid);
    gPrintRSTraffic = std::make_unique<Recordset>("SELECT * FROM TRAFFIC WHERE PID = ?", pid);
    gPrintRSWeapon = std::make_unique<Recordset>("SELECT * FROM WEAPONS WHERE PID = ?", pid);
    gPrintRSInterview = std::make_unique<Recordset>("SELECT * FROM INTERVW WHERE PID = ?", pid);
}

void CloseRecordsets() {
    // The list holds addresses because a unique_ptr cannot be copied; resetting through them frees
    // the global recordsets themselves.
    for (auto* rs : {&gPrintRS, &gPrintRSVehicle, &gPrintRSTraffic, &gPrintRSWeapon, &gPrintRSInterview})
        rs->reset();
    // Keeps the total of one sheet from carrying over to the next.
    gTotalPages = 0;
}

void PagePlan(benchmark::State& state) {
    int pages = 0;
    for (auto _ : state) {
        OpenRecordsets();
        pages = GetPersonnelPage();
        CloseRecordsets();
    }
    state.counters["pages"] = pages;
}
BENCHMARK(PagePlan)->Unit(benchmark::kMillisecond);

void AllPages(benchmark::State& state) {
    QTemporaryDir folder;
    // Needed before the first PrintVornForm(30, ...), which finds the sheet by its report number.
    RegisterDataSheetReport();
    const QString pdf = folder.filePath("sheet.pdf");
    gPrintTarget = &Printer();
    int pages = 0;
    for (auto _ : state) {
        Printer().PrintToFile(pdf);
        OpenRecordsets();
        PrintVornForm(30, 1);
        // Copied before CloseRecordsets sets the global back to 0, since the loop and the counters
        // still need it.
        pages = gTotalPages;
        for (int page = 2; page <= pages; ++page) {
            Printer().NewPage();
            PrintVornForm(30, page);
        }
        Printer().EndDoc();
        CloseRecordsets();
    }
    gPrintTarget = nullptr;
    state.counters["pages"] = pages;
    // Each round prints the same sheet, so 6 pages in 10 rounds over 2 seconds would give 30
    // pages/s.
    state.counters["pages/s"] =
        benchmark::Counter(double(pages) * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(AllPages)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return RunOverDatabase(argc, argv, Fill);
}
