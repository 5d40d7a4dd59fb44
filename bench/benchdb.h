#pragma once
#include "benchmain.h"

#include "core/data/database.h"
#include "core/data/tabledefs.h"
#include "core/data/tablesql.h"

#include <QApplication>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <functional>
#include <stdexcept>

// Every table of the definitions with its indexes, in the shared connection's database.
inline void CreateAllTables() {
    for (int t = 0; t < kTableCount; ++t) {
        ExecuteSQL(CreateTableSql(gTableDefs[t]));
        for (const QString& index : CreateIndexSql(gTableDefs[t]))
            ExecuteSQL(index);
    }
}

// The bare query that a window's work is measured against: every value of every row read once.
inline void Bare(const QString& sql, const QVariantList& binds = {}) {
    QSqlQuery q = PrepareBound(Db(), sql, binds);
    if (!q.exec())
        throw std::runtime_error("query failed");
    const int columns = q.record().count();
    while (q.next())
        for (int c = 0; c < columns; ++c)
            benchmark::DoNotOptimize(q.value(c));
}

// Runs the registered benchmarks over a database of their own in a temporary folder, filled first.
inline int RunOverDatabase(int argc, char** argv, const std::function<void()>& fill) {
    QTemporaryDir dir;
    return RunBenchmarks(argc, argv, [&] {
        ReadStructureData();
        OpenSharedConnection(dir.filePath("vornadb.mdb"));
        fill();
    });
}
