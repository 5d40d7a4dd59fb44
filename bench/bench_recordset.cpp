// A communications log of 200,000 entries in a temporary database: opening a recordset over it
// in log order, reading its first 50 rows, moving to its last row and finding a message.
#include "core/data/database.h"
#include "core/data/recordset.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kRows = 200000;
const QString kSql = QStringLiteral("select * from COMMLOG order by LOG_DATE, LOG_TIME");

void FillCommLog() {
    ExecuteSQL("CREATE TABLE COMMLOG (vorna_rowid INTEGER PRIMARY KEY, LOG_DATE TEXT, LOG_TIME TEXT, "
               "UNIT_TO TEXT COLLATE NOCASE CHECK(length(UNIT_TO)<=8), "
               "UNIT_FR TEXT COLLATE NOCASE CHECK(length(UNIT_FR)<=8), "
               "MESSAGE TEXT COLLATE NOCASE CHECK(length(MESSAGE)<=250))");
    Transaction t;
    QSqlQuery insert = PrepareBound(Db(),
                                    "INSERT INTO COMMLOG (LOG_DATE, LOG_TIME, UNIT_TO, UNIT_FR, MESSAGE) "
                                    "VALUES (?, ?, ?, ?, ?)",
                                    {});
    const QDate first(2000, 1, 1);
    for (int i = 0; i < kRows; ++i) {
        // Entries are not in log order in the file, as after years of edits and imports.
        const int n = (i * 7919) % kRows;
        const QDate date = first.addDays(n / 40);
        const QTime time = QTime(0, 0).addSecs((n % 40) * 2000);
        insert.bindValue(0, date.toString("yyyy-MM-dd"));
        insert.bindValue(1, date.toString("yyyy-MM-dd ") + time.toString("HH:mm:ss"));
        insert.bindValue(2, QString("UNIT%1").arg(n % 97));
        insert.bindValue(3, QString("DESK%1").arg(n % 13));
        insert.bindValue(4, QString("Entry %1: patrol reports the gate secure, vehicle checks complete, "
                                    "nothing further to report at this time.")
                                .arg(n));
        if (!insert.exec())
            throw std::runtime_error("insert failed");
    }
    t.Commit();
}

void BM_Open(benchmark::State& state) {
    for (auto _ : state) {
        Recordset rs(kSql);
        benchmark::DoNotOptimize(rs.RecordCount());
    }
}

void BM_OpenReadFirst50(benchmark::State& state) {
    for (auto _ : state) {
        Recordset rs(kSql);
        for (int i = 0; i < 50; ++i) {
            for (const QString& name : rs.FieldNames())
                benchmark::DoNotOptimize(rs.field(name));
            rs.MoveNext();
        }
    }
}

void BM_ReadFirst50(benchmark::State& state) {
    Recordset rs(kSql);
    for (auto _ : state) {
        state.PauseTiming();
        rs.Requery(); // forgets the rows read
        state.ResumeTiming();
        for (int i = 0; i < 50; ++i) {
            for (const QString& name : rs.FieldNames())
                benchmark::DoNotOptimize(rs.field(name));
            rs.MoveNext();
        }
    }
}

void BM_MoveLast(benchmark::State& state) {
    Recordset rs(kSql);
    for (auto _ : state) {
        state.PauseTiming();
        rs.Requery();
        state.ResumeTiming();
        rs.MoveLast();
        benchmark::DoNotOptimize(rs.field("MESSAGE"));
    }
}

void BM_FindFromFirst(benchmark::State& state) {
    Recordset rs(kSql);
    const QString wanted = QString("Entry %1: patrol reports the gate secure, vehicle checks complete, "
                                   "nothing further to report at this time.")
                               .arg(kRows - 10);
    for (auto _ : state) {
        rs.MoveFirst();
        if (!rs.Find("MESSAGE", Recordset::FindOp::Equal, wanted))
            state.SkipWithError("not found");
    }
}

void BM_FindLike(benchmark::State& state) {
    Recordset rs(kSql);
    for (auto _ : state) {
        rs.MoveFirst();
        if (!rs.Find("MESSAGE", Recordset::FindOp::Like, "%entry 199990:%"))
            state.SkipWithError("not found");
    }
}

} // namespace

BENCHMARK(BM_Open)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenReadFirst50)->Unit(benchmark::kMillisecond);
// These two requery outside the timing before each run, so they run a fixed number of times.
BENCHMARK(BM_ReadFirst50)->Unit(benchmark::kMicrosecond)->Iterations(20);
BENCHMARK(BM_MoveLast)->Unit(benchmark::kMicrosecond)->Iterations(20);
BENCHMARK(BM_FindFromFirst)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindLike)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    OpenSharedConnection(dir.filePath("vornadb.mdb"));
    FillCommLog();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    CloseSharedConnection();
    return 0;
}
