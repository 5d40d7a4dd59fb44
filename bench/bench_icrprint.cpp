// The printed incident report of a large incident among 20,000 persons of other reports: its page
// plan, and every page of it drawn into a PDF through the printer as the preview prints it.
#include "benchdb.h"

#include "core/data/database.h"
#include "core/data/recordset.h"
#include "core/data/state.h"
#include "icr/print/ICRPrint.h"
#include "icr/print/icrform.h"
#include "print/PrinterTarget.h"
#include "print/printstate.h"

#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <stdexcept>

namespace {

// Times the printed form of one large incident report, first its page plan and then all its pages
// drawn into a PDF. Fill surrounds that report with 1,000 small ones, so its persons have to be
// found among many others, and leaves its ID in gReport. ReportPrint puts the report into the
// print globals for as long as a benchmark runs. The drawing loop learns the number of pages from
// gTotalPages once the first page is printed.
constexpr int kOtherReports = 1000;
constexpr int kPersonsPerOtherReport = 20;
qint64 gReport = 0;

// Returns the first column of the first row. With max(IncidID) straight after an insert this is
// the new report's ID, since SQLite numbers upwards here; an empty table gives 0.
qint64 LastId(const char* sql) {
    QSqlQuery q = Query(sql);
    q.next();
    return q.value(0).toLongLong();
}

// Stops the set-up at the first failed insert, so nothing is timed over a partly filled database.
void Exec(QSqlQuery& q) {
    if (!q.exec())
        throw std::runtime_error("insert failed");
}

// 60 complainants, witnesses and sponsors, 30 victims, 30 suspects and arrestees, 10 offenses with
// 12 property rows, a narrative of 2,000 lines; and 20,000 persons of 1,000 other reports.
void Fill() {
    CreateAllTables();
    Transaction t;
    // Both statements are prepared once and only bound anew for each row, which spares parsing
    // them some 21,000 times.
    QSqlQuery report = PrepareBound(Db(), "INSERT INTO tblICR (IncidNo, ReportType, Narrative) VALUES (?, 1, ?)", {});
    QSqlQuery person = PrepareBound(Db(),
                                    "INSERT INTO tblPeople (IncidID, Type, SequenceNo, LastName, FirstName, DD2701) "
                                    "VALUES (?, ?, ?, ?, 'Pat', ?)",
                                    {});
    const auto addPerson = [&](qint64 incid, const QString& type, int n) {
        person.bindValue(0, incid);
        person.bindValue(1, type);
        person.bindValue(2, QString::number(n));
        person.bindValue(3, QString("%1 Person %2").arg(type).arg(n));
        person.bindValue(4, n % 2);
        Exec(person);
    };
    for (int r = 0; r < kOtherReports; ++r) {
        // Five padded digits after the fixed seven make 12: report 7 becomes 260001200007. The
        // large report's 99999 lies well beyond these.
        report.bindValue(0, QString("2600012%1").arg(r, 5, 10, QChar('0')));
        report.bindValue(1, "Another incident.");
        Exec(report);
        const qint64 incid = LastId("SELECT max(IncidID) FROM tblICR");
        // n % 6 walks through the types: person 1 is V, person 5 is O and person 6 is C.
        for (int n = 1; n <= kPersonsPerOtherReport; ++n)
            addPerson(incid, QString("CVWSAO").at(n % 6), n);
    }

    QStringList narrative;
    for (int i = 1; i <= 2000; ++i)
        narrative.append(QString("Line %1 of the narrative of the incident.").arg(i));
    report.bindValue(0, "260001299999");
    report.bindValue(1, narrative.join(gCrLf));
    Exec(report);
    gReport = LastId("SELECT max(IncidID) FROM tblICR");
    for (int n = 1; n <= 20; ++n) {
        for (const char* type : {"C", "W", "S"})
            addPerson(gReport, type, n);
    }
    for (int n = 1; n <= 30; ++n)
        addPerson(gReport, "V", n);
    // 15 of each type make the 30 suspects and arrestees, numbered 1 to 15 within their type.
    for (int n = 1; n <= 15; ++n) {
        addPerson(gReport, "A", n);
        addPerson(gReport, "O", n);
    }
    for (int n = 1; n <= 10; ++n) {
        ExecuteSQL("INSERT INTO tblOffense (IncidID, OffenseNo, OffenseCode, AC, Location, Address) "
                   "VALUES (?, ?, '13A', 'C', ?, 'Main street')",
                   {gReport, n, n % 3 + 1});
    }
    // Needs no condition on the report, because only the large one has offenses.
    const qint64 firstOffense = LastId("SELECT min(OffenseID) FROM tblOffense");
    for (int n = 1; n <= 12; ++n) {
        ExecuteSQL("INSERT INTO tblProperty (OffenseID, PropertyCode, Qty, PropertyDescription, Value) "
                   "VALUES (?, '01', 1, 'Portable radio', ?)",
                   {firstOffense, n * 250000});
    }
    t.Commit();
}

// Sets the report ID, the scale and the open recordset on construction, then frees the recordset
// and turns the scale mode off on destruction. It can only be built after Fill has set gReport.
struct ReportPrint {
    ReportPrint() {
        icr.nPrintIncidID = gReport;
        gICRScaleMode = true;
        gICRRatio = kICRRatio;
        gPrintRS = std::make_unique<Recordset>("SELECT * FROM tblICR WHERE IncidID = ?", QVariantList{gReport});
    }
    ~ReportPrint() {
        gPrintRS.reset();
        gICRScaleMode = false;
    }
    ICRPrint icr;
};

void BM_PagePlan(benchmark::State& state) {
    ReportPrint print;
    int pages = 0;
    // The recordset stays open across the rounds, so only the plan is measured and not the query
    // for the report's row.
    for (auto _ : state)
        benchmark::DoNotOptimize(pages = print.icr.GetICRPage(*gPrintRS));
    state.counters["pages"] = pages;
}
BENCHMARK(BM_PagePlan)->Unit(benchmark::kMillisecond);

void BM_PrintReportIntoPdf(benchmark::State& state) {
    // Declared before the print state and so destroyed after it; the folder and its PDF last
    // through all the printing.
    QTemporaryDir folder;
    ReportPrint print;
    PrinterTarget& printer = Printer();
    const QString pdf = folder.filePath("report.pdf");
    gPrintTarget = &printer;
    gPrinting = true;
    int pages = 0;
    for (auto _ : state) {
        Printer().PrintToFile(pdf);
        // Must be cleared for each print, as the loop below takes its end from it.
        gTotalPages = 0;
        printer.SetOrientation(1);
        // The test for page 1 lets the first page through while the total is still 0; printing it
        // sets the total. With a total of 5 the loop then runs on to page 5.
        for (int page = 1; page == 1 || page <= gTotalPages; ++page) {
            print.icr.PrintICR(page, page);
            printer.NewPage();
        }
        printer.EndDoc();
        pages += gTotalPages;
    }
    gPrinting = false;
    gPrintTarget = nullptr;
    // The page count of the last print, whereas the rate below divides the sum over all prints by
    // the elapsed time.
    state.counters["pages"] = gTotalPages;
    state.counters["pages_per_second"] = benchmark::Counter(pages, benchmark::Counter::kIsRate);
}
// Three prints, fixed, instead of letting the library choose how often to repeat so long a job.
BENCHMARK(BM_PrintReportIntoPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    return RunOverDatabase(argc, argv, Fill);
}
