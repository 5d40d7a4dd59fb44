// The ICR list over 100,000 reports with 200,000 offenses in a temporary database built from the
// table definitions: opening the window until its first rows are shown with their primary
// offense, beside the bare SQLite query that reads those rows in the list's order with their first
// offense.
#include "benchdb.h"

#include "core/data/database.h"
#include "core/data/tabledefs.h"
#include "core/data/tablesql.h"
#include "icr/list/frmICR.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QHeaderView>
#include <QSqlRecord>
#include <QTableView>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kReports = 100000;
constexpr int kOffensesPerReport = 2;
constexpr int kShownRows = 40;

void Fill() {
    CreateAllTables();
    Transaction t;
    QSqlQuery report = PrepareBound(Db(),
                                    "INSERT INTO tblICR (IncidNo, ReportType, ICRstatus, StartDate, "
                                    "StartTime, ICRlocation, Author) VALUES (?, ?, 'O', ?, ?, 'GAT', 'ANN')",
                                    {});
    QSqlQuery offense =
        PrepareBound(Db(), "INSERT INTO tblOffense (IncidID, OffenseCode, OffenseDescription) VALUES (?, ?, ?)", {});
    for (int i = 0; i < kReports; ++i) {
        const int year = (i * 7) % 30; // 00 to 29
        report.bindValue(0, QString::number(year).rightJustified(2, '0') + "00012" +
                                QString::number(i % 99999 + 1).rightJustified(5, '0'));
        report.bindValue(1, i % 10 == 0 ? 2 : 1);
        report.bindValue(2, QString("20%1-05-01").arg(year, 2, 10, QChar('0')));
        report.bindValue(3, "1899-12-30 13:45:00");
        if (!report.exec())
            throw std::runtime_error("report insert failed");
    }
    // The offenses come in no order of their reports, as they are entered over time.
    for (int n = 0; n < kReports * kOffensesPerReport; ++n) {
        offense.bindValue(0, qint64(n * 7919LL % kReports) + 1);
        offense.bindValue(1, QString::number(200 + n % 50));
        offense.bindValue(2, QString("Offense number %1").arg(n));
        if (!offense.exec())
            throw std::runtime_error("offense insert failed");
    }
    t.Commit();
    ExecuteSQL("INSERT INTO LOCATION (CODE, PLACE) VALUES ('GAT', 'North gate')");
}

// The first rows in the list's order, all their columns and their first offense.
void BM_BareQuery(benchmark::State& state) {
    const QString sql =
        QString("SELECT r.*, (SELECT OffenseCode || ': ' || OffenseDescription FROM tblOffense o "
                "WHERE o.IncidID = r.IncidID ORDER BY OffenseID LIMIT 1) FROM (SELECT * FROM tblICR ORDER BY "
                "(CASE WHEN substr(IncidNo, 1, 2) < '50' THEN '99' || substr(IncidNo, 1, 2) ELSE substr(IncidNo, 1, 2) "
                "END) "
                "DESC, substr(IncidNo, -5) DESC LIMIT %1) r")
            .arg(kShownRows);
    for (auto _ : state) {
        QSqlQuery q(Db());
        q.setForwardOnly(true);
        if (!q.exec(sql))
            state.SkipWithError("query failed");
        const int columns = q.record().count();
        int rows = 0;
        while (q.next()) {
            for (int c = 0; c < columns; ++c)
                benchmark::DoNotOptimize(q.value(c));
            ++rows;
        }
        if (rows != kShownRows)
            state.SkipWithError("unexpected rows");
    }
}

// Opening the list: the lookups, the keys of every report in order, and the first rows painted
// with their primary offense.
void BM_OpenList(benchmark::State& state) {
    for (auto _ : state) {
        frmICR window;
        window.resize(1200, 900);
        window.show();
        QApplication::processEvents();
        const QAbstractItemModel* model = window.grid()->model();
        const int offense = window.grid()->horizontalHeader()->logicalIndex(6);
        const QString first = model->data(model->index(0, offense)).toString();
        if (first.isEmpty() || window.grid()->rowAt(window.grid()->viewport()->height() - 1) < 20)
            state.SkipWithError("rows not shown");
        benchmark::DoNotOptimize(first);
    }
}

} // namespace

BENCHMARK(BM_BareQuery)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenList)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return RunOverDatabase(argc, argv, Fill);
}
