// A start, sign-on and sign-off of the administrator on a database of 1,000,000 log entries. After
// a clean end the sign-on checks no page of the file that the sign-off before noted as checked;
// after an end that was not clean (here a line left in the signed-on users file) it runs the full
// integrity check, whose bare cost is given beside it. The sign-on alone, without the start's look
// at what the last run left, is the start as it was before that look. Each sign-off checks the
// file's pages for the next sign-on.
#include "benchmain.h"
#include "programfolder.h"

#include "core/app/uncleanend.h"
#include "core/data/general.h"
#include "core/data/maintenance.h"
#include "core/data/state.h"
#include "core/data/textfile.h"
#include "core/security/session.h"

#include <QApplication>
#include <QFile>
#include <benchmark/benchmark.h>
#include <stdexcept>

namespace {

constexpr int kEntries = 1000000;

void Start(benchmark::State& state, bool uncleanEnd, bool lookAtLastRun) {
    UseProgramFolder(kEntries);
    const QString users = ProgramFile("qmxusers.txt");
    for (auto _ : state) {
        state.PauseTiming();
        if (uncleanEnd)
            WriteTextLines(users, {"admin"});
        else
            QFile::remove(users);
        state.ResumeTiming();
        if (lookAtLastRun && !KeepFilesOfUncleanEnd())
            throw std::runtime_error("the start refused the folder");
        OpenSession("admin", "");
        CloseSession();
    }
}

void BareIntegrityCheck(benchmark::State& state) {
    UseProgramFolder(kEntries);
    for (auto _ : state) {
        MaintenanceConnection connection(gDbPath, "bench_integrity");
        if (QueryValue(connection.db(), "PRAGMA integrity_check(1)").toString() != "ok")
            throw std::runtime_error("the database is damaged");
    }
}

BENCHMARK_CAPTURE(Start, AfterCleanEnd, false, true)
    ->Name("Ours/StartAfterCleanEnd")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseRealTime();
BENCHMARK_CAPTURE(Start, SignOnAlone, false, false)
    ->Name("SignOnAlone/StartAfterCleanEnd")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseRealTime();
BENCHMARK_CAPTURE(Start, AfterUncleanEnd, true, true)
    ->Name("Ours/StartAfterUncleanEnd")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();
BENCHMARK(BareIntegrityCheck)->Name("Bare/IntegrityCheck")->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    return RunBenchmarks(argc, argv);
}
