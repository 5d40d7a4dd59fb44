// A desk journal period of one long entry printed whole into a PDF through the printer, as the
// preview prints it: LongEntry/<pages> with an entry of about that many pages. The time per page
// stays the same however long the entry is.
#include "benchdb.h"

#include "core/data/recordset.h"
#include "logs/DeskJournalReport.h"
#include "print/PrinterTarget.h"
#include "print/pagedispatch.h"
#include "print/printstate.h"

namespace {

// Characters of the entry that fill about one printed page.
constexpr int kCharsPerPage = 2150;

// Paragraphs of two sentences, as a pasted report holds them.
QString Entry(int pages) {
    const QString words = "The patrol checked gate four, found the lock secure and reported to the desk. "
                          "The fence to the north tower was walked.\r\n";
    return words.repeated(pages * kCharsPerPage / int(words.size()) + 1);
}

void LongEntry(benchmark::State& state) {
    ExecuteSQL("DELETE FROM JOURNAL");
    ExecuteSQL("INSERT INTO JOURNAL (JRN_DATE, JRN_TIME, INCIDENT, ACTION) VALUES (?, ?, ?, ?)",
               {"2024-05-01", "1899-12-30 08:00:00", Entry(int(state.range(0))), "Logged."});
    QTemporaryDir folder;
    const QString pdf = folder.filePath("journal.pdf");
    DeskJournalReport report;
    RegisterPagePrintMethod(2, [&](int a, int b) { report.PrintDesk(a, b); }, &report);
    gPrintTarget = &Printer();
    gPrinting = true;
    int pages = 0;
    for (auto _ : state) {
        Printer().PrintToFile(pdf);
        gPrintRS = std::make_unique<Recordset>("select * from JOURNAL order by JRN_DATE asc, JRN_TIME asc");
        gTotalPages = 0;
        PrintVornForm(2, 1);
        pages = gTotalPages;
        for (int p = 2; p <= pages; ++p) {
            Printer().NewPage();
            PrintVornForm(2, p);
        }
        Printer().EndDoc();
    }
    gPrinting = false;
    gPrintTarget = nullptr;
    gPrintRS.reset();
    UnregisterPagePrintMethod(2, &report);
    state.counters["pages"] = pages;
    state.counters["per_page"] = benchmark::Counter(double(pages) * double(state.iterations()),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK(LongEntry)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond)->Iterations(2);

int main(int argc, char** argv) {
    return RunOverDatabase(argc, argv, [] { ExecuteSQL(CreateTableSql(gTableDefs[TableIndex("JOURNAL")])); });
}
