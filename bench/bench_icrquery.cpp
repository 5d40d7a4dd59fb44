// The ICR query over 100,000 reports, each with two offenses, two persons and one property item,
// in a temporary database built from the table definitions: one offense filter and one person
// filter, and one of each with the property total.
#include "benchdb.h"

#include "core/data/database.h"
#include "core/data/tabledefs.h"
#include "core/data/tablesql.h"
#include "icr/list/icrquery.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// The tables are filled once, then each benchmark sets a filter and hands it to Run, which times
// FindIcrReports and reports the number of rows found. Filling and searching rely on the shared
// connection main opens, so it must be open before Fill and stay open until the benchmarks end.
// Row values are computed from the report's counter, so every run searches the same data.
constexpr int kReports = 100000;

void Fill() {
    ReadStructureData();
    CreateAllTables();
    // One transaction spans all 600,000 rows, six per report; without it SQLite would commit each
    // insert separately.
    Transaction t;
    QSqlQuery report =
        PrepareBound(Db(), "INSERT INTO tblICR (IncidNo, ReceivedDate, ICRlocation) VALUES (?, ?, 'GAT')", {});
    QSqlQuery offense =
        PrepareBound(Db(), "INSERT INTO tblOffense (IncidID, OffenseCode, Basis, Alcohol) VALUES (?, ?, ?, ?)", {});
    QSqlQuery person = PrepareBound(Db(), "INSERT INTO tblPeople (IncidID, Type, Sex, Age1) VALUES (?, ?, ?, ?)", {});
    QSqlQuery property = PrepareBound(Db(), "INSERT INTO tblProperty (OffenseID, Value) VALUES (?, ?)", {});
    const char* types[] = {"V", "W", "O", "C", "S"};
    for (int i = 0; i < kReports; ++i) {
        report.bindValue(0, QString("2400012%1").arg(i, 5, 10, QChar('0')));
        report.bindValue(1, QString("2024-%1-15").arg(i % 12 + 1, 2, 10, QChar('0')));
        if (!report.exec())
            throw std::runtime_error("report insert failed");
        // Read before the inserts below, because SQLite keeps one last row id per connection and
        // they would replace it.
        const qint64 id = report.lastInsertId().toLongLong();
        // Both rows take their values from i + k: for i = 34, k = 1 gives 35, an alcohol offense
        // (35 % 7 == 0) and a V person (35 % 5 == 0).
        for (int k = 0; k < 2; ++k) {
            offense.bindValue(0, id);
            offense.bindValue(1, QString::number(200 + (i + k) % 50));
            offense.bindValue(2, (i + k) % 3 == 0 ? "U" : "F");
            offense.bindValue(3, (i + k) % 7 == 0 ? 1 : 0);
            if (!offense.exec())
                throw std::runtime_error("offense insert failed");
            person.bindValue(0, id);
            person.bindValue(1, types[(i + k) % 5]);
            person.bindValue(2, (i + k) % 2 == 0 ? "F" : "M");
            person.bindValue(3, QString::number((i + k) % 90));
            if (!person.exec())
                throw std::runtime_error("person insert failed");
        }
        property.bindValue(0, offense.lastInsertId());
        property.bindValue(1, qint64(i % 2000) * 10000);
        if (!property.exec())
            throw std::runtime_error("property insert failed");
    }
    t.Commit();
}

void Run(benchmark::State& state, const IcrQueryFilters& filters) {
    size_t found = 0;
    for (auto _ : state) {
        found = FindIcrReports(filters).size();
        benchmark::DoNotOptimize(found);
    }
    // A filter that matches nothing would otherwise pass for a fast query.
    if (found == 0)
        state.SkipWithError("nothing found");
    state.counters["found"] = double(found);
}

// An offense with alcohol and a victim.
void BM_OffenseAndPerson(benchmark::State& state) {
    IcrQueryFilters f;
    f.alcohol = true;
    f.involvement = "V";
    Run(state, f);
}

// An offense with property of at least $1,000 and a person aged 20 to 40.
void BM_PropertyAndAge(benchmark::State& state) {
    // Ages run from 0 to 89; at i = 19 only the second person, aged 20, is in range.
    IcrQueryFilters f;
    f.amount = 1000;
    f.ageFrom = 20;
    f.ageTo = 40;
    Run(state, f);
}

} // namespace

BENCHMARK(BM_OffenseAndPerson)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PropertyAndAge)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    OpenSharedConnection(dir.filePath("vornadb.mdb"));
    Fill();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Closed before dir goes out of scope and deletes the folder with the database file.
    CloseSharedConnection();
    return 0;
}
