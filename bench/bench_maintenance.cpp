// The maintenance commands of the Tools menu against the bare SQLite work that they stand on,
// measured in one run on the same file.
#include "programfolder.h"

#include "core/data/database.h"
#include "core/data/general.h"
#include "core/data/maintenance.h"
#include "core/data/state.h"
#include "core/security/databaseswap.h"

#include <QApplication>
#include <QFile>
#include <benchmark/benchmark.h>
#include <stdexcept>

namespace {

// Compact Database of a log of 1,000,000 entries: the command's backup copy, the compaction into
// tmp0y1zx.mdb (the text index copied whole) and the swap, against VACUUM INTO plus one integrity
// check of the result.
constexpr int kCompactEntries = 1000000;

void OursCompact(benchmark::State& state) {
    UseProgramFolder(kCompactEntries);
    OpenSharedConnection(gDbPath);
    for (auto _ : state) {
        BackUpDatabaseFile(gDbPath);
        if (!CompactSharedDatabase("bench - Compact"))
            throw std::runtime_error("the compaction did not reopen the database");
    }
    CloseSharedConnection();
}

void BareCompact(benchmark::State& state) {
    UseProgramFolder(kCompactEntries);
    const QString target = ProgramFile("bare.mdb");
    for (auto _ : state) {
        QFile::remove(target);
        MaintenanceConnection source(gDbPath, "bench_bare_source");
        ExecSql(source.db(), "VACUUM INTO ?", {target});
        MaintenanceConnection result(target, "bench_bare_result");
        if (QueryValue(result.db(), "PRAGMA integrity_check(1)").toString() != "ok")
            throw std::runtime_error("the compacted file is damaged");
    }
    QFile::remove(target);
}

BENCHMARK(OursCompact)->Name("Ours/Compact")->Unit(benchmark::kSecond)->Iterations(3)->UseRealTime();
BENCHMARK(BareCompact)->Name("Bare/Compact")->Unit(benchmark::kSecond)->Iterations(3)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
