// The leave control report over 100,000 leave rows in a temporary database: the rows of the whole
// period read, the pages counted and the last page drawn into a PDF, beside the bare SQLite query
// of the same rows.
#include "benchdb.h"

#include "config/frmLeave.h"
#include "core/data/database.h"
#include "core/data/recordset.h"
#include "core/data/tabledefs.h"
#include "core/data/tablesql.h"
#include "print/PeriodFilter.h"
#include "print/PrinterTarget.h"
#include "print/pagedispatch.h"
#include "print/printstate.h"

#include <QApplication>
#include <QDate>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kRows = 100000;
constexpr int kReportNo = 13;

void FillLeave() {
    const TableDefinition& table = gTableDefs[TableIndex("LEAVE")];
    ExecuteSQL(CreateTableSql(table));
    for (const QString& index : CreateIndexSql(table))
        ExecuteSQL(index);
    Transaction t;
    QSqlQuery insert = PrepareBound(Db(),
                                    "INSERT INTO LEAVE (DATE, TIME, SSN, RANK, LNAME, FNAME, IO, DAYS, TYPE, SN, "
                                    "LEAVECTRL) VALUES (?,?,?,?,?,?,?,?,?,?,?)",
                                    {});
    const QDate first(2020, 1, 1);
    for (int i = 0; i < kRows; ++i) {
        const int n = (i * 7919) % kRows; // not in date order
        insert.bindValue(0, first.addDays(n / 60).toString("yyyy-MM-dd"));
        insert.bindValue(1,
                         QString("1899-12-30 %1:%2:00").arg(n % 24, 2, 10, QChar('0')).arg(n % 60, 2, 10, QChar('0')));
        insert.bindValue(2, QString("%1").arg(n % 10000, 4, 10, QChar('0')));
        insert.bindValue(3, "SGT");
        insert.bindValue(4, QString("NAME%1").arg(n % 5000));
        insert.bindValue(5, "JOHN");
        insert.bindValue(6, 1 + n % 2);
        insert.bindValue(7, n % 30);
        insert.bindValue(8, 1 + n % 6);
        insert.bindValue(9, 1 + n % 2);
        insert.bindValue(10, QString("N1234-%1").arg(n));
        if (!insert.exec())
            throw std::runtime_error("insert failed");
    }
    t.Commit();
}

// The whole period's rows read, the pages counted by the first page's call and the last page
// drawn, as the preview does when it opens and the user goes to the end.
void BM_CountPagesAndDrawTheLast(benchmark::State& state) {
    frmLeave window; // registers the page method of report 13
    QTemporaryDir dir;
    const QString pdf = dir.filePath("leave.pdf");
    const SqlCondition where = PeriodFilter({"DATE", "TIME"}, {"", "", "", ""});
    int pages = 0;
    for (auto _ : state) {
        Printer().PrintToFile(pdf);
        gPrintRS = std::make_unique<Recordset>(frmLeave::ReportSql(where), where.binds);
        gReportNo = kReportNo;
        gTotalPages = 0;
        gPrintTarget = &Printer();
        gPrinting = true;
        PrintVornForm(kReportNo, 1);
        Printer().NewPage();
        PrintVornForm(kReportNo, gTotalPages);
        Printer().EndDoc();
        pages = gTotalPages;
        gPrintRS.reset();
    }
    gPrintTarget = nullptr;
    gPrinting = false;
    if (pages != (kRows + 41) / 42)
        state.SkipWithError("unexpected page count");
    state.counters["pages"] = pages;
}

void BM_BareQuery(benchmark::State& state) {
    for (auto _ : state) {
        QSqlQuery q(Db());
        q.setForwardOnly(true);
        q.exec("SELECT DATE, TIME, SSN, LNAME || ', ' || FNAME AS NAME, IO, DAYS, TYPE, SN, LEAVECTRL FROM LEAVE "
               "ORDER BY DATE, TIME");
        int rows = 0;
        while (q.next())
            rows += q.value(8).isValid() ? 1 : 0;
        benchmark::DoNotOptimize(rows);
    }
}

} // namespace

BENCHMARK(BM_CountPagesAndDrawTheLast)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareQuery)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return RunOverDatabase(argc, argv, FillLeave);
}
