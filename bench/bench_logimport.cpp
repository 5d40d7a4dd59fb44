// Tools > CommLog Utilities > Import... of an export of 1,500,000 entries into an empty log: into a
// database without the message index, into one with it (the import feeds the index the new rows in
// one statement after it), and the one build of the index over 1,500,000 entries on its own. The
// import with the index takes at most the import without it plus the build.
#include "answerer.h"
#include "benchmain.h"
#include "commlog.h"

#include "core/data/database.h"
#include "core/data/maintenance.h"
#include "core/data/state.h"
#include "core/data/tabledefs.h"
#include "core/data/tablesql.h"
#include "core/data/textindex.h"
#include "exchange/ExportDatabase.h"
#include "exchange/ExportImport.h"
#include "exchange/daterange.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kEntries = 1500000;

struct LogImportFiles {
    QTemporaryDir dir;
    QString exported;  // the export file of every entry
    QString emptyLog;  // a database holding the log's table, empty
    QString filledLog; // a database holding every entry, without the index
};

const LogImportFiles& Files() {
    static LogImportFiles* files = [] {
        auto* f = new LogImportFiles;
        OpenCommLog(kEntries);
        f->filledLog = Db().databaseName();
        gDbPath = f->filledLog;
        f->exported = f->dir.filePath("CL010101.mdb");
        const DateCondition range = DateRangeCondition("LOG_DATE", QDate(2000, 1, 1), QDate(2020, 1, 1));
        WriteExportDatabase(f->exported, {{"Commlog", "COMMLOG", range.sql, range.binds, {}}});
        f->emptyLog = f->dir.filePath("empty.mdb");
        MaintenanceConnection empty(f->emptyLog, "bench_empty_log");
        const TableDefinition& commlog = gTableDefs[TableIndex("COMMLOG")];
        ExecSql(empty.db(), CreateTableSql(commlog));
        for (const QString& sql : CreateIndexSql(commlog))
            ExecSql(empty.db(), sql);
        return f;
    }();
    return *files;
}

// A fresh copy of `source` as the program's database, its index made when asked, on the shared
// connection.
void UseCopy(const QString& source, bool textIndex) {
    CloseSharedConnection();
    const LogImportFiles& files = Files();
    gAppPath = files.dir.path() + "/";
    gDbPath = gAppPath + "vornadb.mdb";
    QFile::remove(gDbPath);
    QFile::copy(source, gDbPath);
    if (textIndex) {
        MaintenanceConnection maintenance(gDbPath, "bench_text_index");
        CreateTextIndexes(maintenance.db());
    }
    OpenSharedConnection(gDbPath);
}

void Import(benchmark::State& state, bool textIndex) {
    const FileAnswerer answer(Files().exported);
    for (auto _ : state) {
        state.PauseTiming();
        UseCopy(Files().emptyLog, textIndex);
        state.ResumeTiming();
        ImportExportDatabase(ExportImportKind::CommLog);
        state.PauseTiming();
        QSqlQuery count = Query("SELECT count(*) FROM COMMLOG");
        if (!count.next() || count.value(0).toInt() != kEntries)
            state.SkipWithError("the entries were not imported");
        count.finish();
        if (textIndex && !TextIndexesComplete(Db()))
            state.SkipWithError("the index was not made");
        state.ResumeTiming();
    }
    CloseSharedConnection();
    state.SetItemsProcessed(state.iterations() * kEntries);
}

void BM_ImportWithoutIndex(benchmark::State& state) {
    Import(state, false);
}
BENCHMARK(BM_ImportWithoutIndex)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_ImportWithIndex(benchmark::State& state) {
    Import(state, true);
}
BENCHMARK(BM_ImportWithIndex)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_BuildIndex(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        UseCopy(Files().filledLog, false);
        state.ResumeTiming();
        CreateTextIndexes(Db());
    }
    CloseSharedConnection();
    state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(BM_BuildIndex)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

int main(int argc, char** argv) {
    return RunBenchmarks(argc, argv);
}
