#pragma once
#include "core/data/database.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <functional>

// Runs the registered benchmarks on the offscreen platform; `prepare` runs once first, inside the
// application (a database filled, rules installed, benchmarks registered). The shared connection,
// if one was opened, is closed at the end.
inline int RunBenchmarks(int argc, char** argv, const std::function<void()>& prepare = {}) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (prepare)
        prepare();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    CloseSharedConnection();
    return 0;
}
