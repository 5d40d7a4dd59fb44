// Signing on to a workgroup file with a wrong password: a known user name and an unknown one take
// the same time, so that the time of a refusal does not tell which names exist.
#include "core/data/apperror.h"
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

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
