// Signing on to a workgroup file with a wrong password: a known user name and an unknown one take
// the same time, so that the time of a refusal does not tell which names exist.
//
// Signing on to a database of 1,000,000 log entries with their text index, after the clean end of
// a session, takes the time of the sign-on to a database of one entry: what the sign-on reads
// does not grow with the rows. Beside them, the clean end of a session on the large database, which
// checks its pages for the next sign-on.
#include "programfolder.h"

#include "core/data/apperror.h"
#include "core/data/database.h"
#include "core/data/state.h"
#include "core/data/tablerights.h"
#include "core/security/presencelock.h"
#include "core/security/session.h"
#include "core/security/workgroup.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

QString WorkgroupFile() {
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString file = dir.filePath("trelkano.mdw");
        Workgroup::Create(file);
        Workgroup workgroup(file);
        workgroup.SignOn("admin", "");
        workgroup.AddUser("ann", "secret");
        return file;
    }();
    return path;
}

void RefusedSignOn(benchmark::State& state, const char* name) {
    Workgroup workgroup(WorkgroupFile());
    for (auto _ : state) {
        try {
            workgroup.SignOn(name, "wrong");
        } catch (const AppError&) {
        }
    }
}

void BM_SignOnKnownName(benchmark::State& state) {
    RefusedSignOn(state, "ann");
}
void BM_SignOnUnknownName(benchmark::State& state) {
    RefusedSignOn(state, "nobody");
}
BENCHMARK(BM_SignOnKnownName)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SignOnUnknownName)->Unit(benchmark::kMillisecond);

// The program folder of a log of `entries` entries, after one session ended cleanly on it.
void ProgramFolder(int entries) {
    // The rights of the session before are not those of the set-up.
    SetTableRightsHook({});
    UseProgramFolder(entries);
    OpenSession("admin", "");
    CloseSession();
}

// Leaves the session as a workstation that ends, without the clean end's check.
void LeaveSession() {
    CloseSharedConnection();
    gCatalog.reset();
    gPresence.leave();
}

void SignOn(benchmark::State& state, int entries) {
    ProgramFolder(entries);
    for (auto _ : state) {
        OpenSession("admin", "");
        state.PauseTiming();
        LeaveSession();
        state.ResumeTiming();
    }
}

void BM_SignOnEmptyDatabase(benchmark::State& state) {
    SignOn(state, 1);
}
void BM_SignOnLargeDatabase(benchmark::State& state) {
    SignOn(state, 1000000);
}
void BM_CleanEndLargeDatabase(benchmark::State& state) {
    ProgramFolder(1000000);
    for (auto _ : state) {
        state.PauseTiming();
        OpenSession("admin", "");
        state.ResumeTiming();
        CloseSession();
    }
}
BENCHMARK(BM_SignOnEmptyDatabase)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SignOnLargeDatabase)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CleanEndLargeDatabase)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
