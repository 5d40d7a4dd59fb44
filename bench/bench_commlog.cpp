// The communications log over 200,000 entries, 500 a day, in a temporary database: opening the
// window on its last entry, Find of one date, and printing that day's form into a PDF, each beside
// the bare SQLite query of the same rows.
#include "benchdb.h"

#include "core/data/database.h"
#include "core/data/recordset.h"
#include "core/data/tabledefs.h"
#include "core/data/tablesql.h"
#include "logs/frmCommunication.h"
#include "logs/logcolumns.h"
#include "print/PrinterTarget.h"
#include "print/pagedispatch.h"
#include "print/printstate.h"

#include "answerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

namespace {

// Fills one COMMLOG table and then times the log window, its date search and the print of one day
// over it, with plain queries for scale. main hands FillCommLog to RunOverDatabase, and the
// benchmarks share the rows it wrote. The window benchmarks work frmCommunication through its own
// widgets, while the print benchmark sets the print globals itself, lets page 1 settle the page
// total and then draws the rest. The row checks rest on the two counts here: 200,000 entries at
// 500 a day cover 400 days.
constexpr int kEntries = 200000;
constexpr int kPerDay = 500;
const QDate kFirstDay(2023, 1, 1);
// Must lie within the 400 filled days, or Find and the print would meet no rows; 200 days on is
// 2023-07-20.
const QDate kFoundDay = kFirstDay.addDays(200);

void FillCommLog() {
    const TableDefinition& table = gTableDefs[TableIndex("COMMLOG")];
    ExecuteSQL(CreateTableSql(table));
    for (const QString& index : CreateIndexSql(table))
        ExecuteSQL(index);
    const QString words = "PATROL CHECK GATE 2 ALL SECURE RADIO RELAY TO BASE UNIT RESPONDING ALARM AT BLDG 41 ";
    // One transaction around all the inserts, since SQLite would otherwise commit each of them
    // separately.
    Transaction t;
    QSqlQuery insert = PrepareBound(
        Db(), "INSERT INTO COMMLOG (LOG_DATE, LOG_TIME, UNIT_TO, UNIT_FR, MESSAGE) VALUES (?,?,?,?,?)", {});
    for (int i = 0; i < kEntries; ++i) {
        // 7919 shares no divisor with 200,000, so n takes each value from 0 to 199,999 once and
        // each day gets exactly kPerDay entries. For i = 1, n is 7919: day 15, slot 419, 20:01:08.
        // The product fits an int up to about 271,000 entries.
        const int n = (i * 7919) % kEntries; // not in date order
        const QDate day = kFirstDay.addDays(n / kPerDay);
        // The last slot, 499 * 172 = 85,828 seconds, is 23:50:28, so the times of a day stay
        // distinct and never wrap past midnight.
        const QTime time = QTime(0, 0).addSecs((n % kPerDay) * 172);
        QString message = words.repeated(3).left(30 + (n * 37) % 170);
        // The text has 30 to 199 characters, so position 20 exists in the shortest one too.
        if (n % 9 == 0)
            message.insert(20, "\r\n");
        insert.bindValue(0, day.toString("yyyy-MM-dd"));
        insert.bindValue(1, "1899-12-30 " + time.toString("HH:mm:ss"));
        insert.bindValue(2, QString("MP%1").arg(n % 12));
        insert.bindValue(3, n % 3 ? "BASE" : "GATE");
        insert.bindValue(4, message);
        if (!insert.exec())
            throw std::runtime_error("insert failed");
    }
    t.Commit();
}

// Steps through the rows of a query, as a bare client reads them.
int Rows(const QString& sql, const QVariantList& binds = {}) {
    QSqlQuery q(Db());
    // Has to be set before the query runs; it spares Qt from caching rows that are read once.
    q.setForwardOnly(true);
    q.prepare(sql);
    for (const QVariant& value : binds)
        q.addBindValue(value);
    q.exec();
    int rows = 0;
    while (q.next())
        rows += q.value(4).isValid() ? 1 : 0;
    return rows;
}

void BM_OpenWindow(benchmark::State& state) {
    for (auto _ : state) {
        frmCommunication window;
        window.show();
        // show() leaves painting to the event loop, so the events are run here to bring it into
        // the measured time.
        QApplication::processEvents();
        // Positions count from zero, so the last entry is kEntries - 1.
        if (window.Data1().AbsolutePosition() != kEntries - 1)
            state.SkipWithError("not on the last entry");
    }
}

void BM_OpenWindowBareQuery(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(Rows("SELECT * FROM COMMLOG ORDER BY LOG_DATE, LOG_TIME"));
}

void BM_FindDate(benchmark::State& state) {
    frmCommunication window;
    window.show();
    QApplication::processEvents();
    QAbstractButton* find = window.findChild<QAbstractButton*>("cmdFind");
    // Has to exist before the click: its timer fills in and confirms the prompt while the click is
    // still waiting for an answer.
    Answerer answerer(kFoundDay.toString("yyyy/MM/dd"));
    for (auto _ : state) {
        find->click();
        if (window.Data1().RecordCount() != kPerDay)
            state.SkipWithError("unexpected rows");
    }
}

void BM_FindDateBareQuery(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(Rows("SELECT * FROM COMMLOG WHERE LOG_DATE = ? ORDER BY LOG_DATE, LOG_TIME",
                                      {kFoundDay.toString("yyyy-MM-dd")}));
}

// The day's form printed into a PDF as the preview prints it: the rows of the period, then every
// page on the printer.
void BM_PrintDay(benchmark::State& state) {
    frmCommunication window; // registers the page method of report 1
    QTemporaryDir dir;
    const QString pdf = dir.filePath("day.pdf");
    const QString day = kFoundDay.toString("yyyy/MM/dd");
    const SqlCondition where = PeriodFilter(kCommLogColumns, {day, "00:00:00", day, "23:59:59"});
    int pages = 0;
    for (auto _ : state) {
        Printer().PrintToFile(pdf);
        gPrintRS = std::make_unique<Recordset>(
            "Select * from COMMLOG where " + where.sql + " order by LOG_DATE asc,LOG_TIME asc;", where.binds);
        gReportNo = 1;
        // Cleared so that the call for page 1 works out the total anew for this recordset.
        gTotalPages = 0;
        gPrintTarget = &Printer();
        gPrinting = true;
        PrintVornForm(1, 1);
        const int total = gTotalPages;
        for (int p = 2; p <= total; ++p) {
            // Comes before each page from the second on, so no empty page follows the last.
            Printer().NewPage();
            PrintVornForm(1, p);
        }
        Printer().EndDoc();
        gPrintRS.reset();
        pages += total;
    }
    gPrintTarget = nullptr;
    gPrinting = false;
    state.counters["pages"] = benchmark::Counter(pages, benchmark::Counter::kIsRate);
    // The sum divided by the iterations: 30 pages over 10 prints give 3, while the counter above
    // divides by the elapsed time.
    state.counters["pages_per_print"] = benchmark::Counter(pages, benchmark::Counter::kAvgIterations);
}

} // namespace

BENCHMARK(BM_OpenWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenWindowBareQuery)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindDate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindDateBareQuery)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrintDay)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return RunOverDatabase(argc, argv, FillCommLog);
}
