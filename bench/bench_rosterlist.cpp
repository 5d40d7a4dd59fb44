// The personnel roster list of 50,000 persons (one in ten with an address of two lines) from its
// query into a PDF through the preview's dispatcher: the first page, which counts every page, and
// the whole printout, in pages per second.
#include "core/data/database.h"
#include "print/PrinterTarget.h"
#include "print/pagedispatch.h"
#include "print/printstate.h"
#include "roster/rosterlistreports.h"

#include "benchdb.h"

namespace {

constexpr int kPersons = 50000;

void Fill() {
    Transaction t;
    CreateAllTables();
    ExecuteSQL("WITH RECURSIVE i(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM i WHERE x < ?) "
               "INSERT INTO tblPERSONNEL (LastName, FirstName, Rate, WorkPhone, HomePhone, Address) "
               "SELECT 'Name' || x, 'First' || x, 'MA2', '555-0100', '555-0199', "
               "CASE WHEN x % 10 = 0 THEN 'Building ' || x || ' Room 12' || char(13, 10) || 'North Deck' "
               "ELSE x || ' Main Street' END FROM i",
               {kPersons});
    t.Commit();
}

// The roster's rows as its window opens them, the printer writing into a PDF file.
struct RosterPrintout {
    PersonnelListFilters filters;
    RosterListLayout layout{PersonnelRosterReport(filters)};
    QTemporaryDir folder;

    RosterPrintout() {
        const RecordSource source = PersonnelListSource(filters, "LastName, FirstName");
        gPrintRS = std::make_unique<Recordset>(source.sql, source.binds);
        gPrintTarget = &Printer();
    }
    // The next document goes to the printout's file.
    void toFile() { Printer().PrintToFile(folder.filePath("roster.pdf")); }
    ~RosterPrintout() {
        gPrintTarget = nullptr;
        gPrintRS.reset();
        gTotalPages = 0;
    }
};

void FirstPage(benchmark::State& state) {
    RosterPrintout printout;
    for (auto _ : state) {
        printout.toFile();
        gTotalPages = 0;
        PrintVornForm(14, 1);
        Printer().EndDoc();
    }
    state.counters["pages"] = gTotalPages;
}
BENCHMARK(FirstPage)->Unit(benchmark::kMillisecond);

void AllPages(benchmark::State& state) {
    RosterPrintout printout;
    int pages = 0;
    for (auto _ : state) {
        printout.toFile();
        gTotalPages = 0;
        PrintVornForm(14, 1);
        pages = gTotalPages;
        for (int page = 2; page <= pages; ++page) {
            Printer().NewPage();
            PrintVornForm(14, page);
        }
        Printer().EndDoc();
    }
    state.counters["pages"] = pages;
    state.counters["pages/s"] =
        benchmark::Counter(double(pages) * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(AllPages)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    return RunOverDatabase(argc, argv, Fill);
}
