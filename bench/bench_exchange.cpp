// A communications log of 100,000 entries, all of them exported by date range into an export
// database and into the pendrove text file, and that export imported back into the log.
#include "answerer.h"
#include "benchmain.h"
#include "commlog.h"

#include "core/data/database.h"
#include "core/data/state.h"
#include "exchange/ExportDatabase.h"
#include "exchange/ExportImport.h"
#include "exchange/PendroveTextFile.h"
#include "exchange/daterange.h"
#include "exchange/logutilities.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Times three ways of moving the same communications log: out to an export database, out to a text
// file, and back in from an export. Each benchmark opens its own log through OpenCommLog, so main
// needs no set-up step. The import works on a copy that is replaced for each round, with the timer
// stopped during the replacement and the check.
constexpr int kEntries = 100000;
const QDate kFirst(2000, 1, 1);
const QDate kLast(2001, 1, 1);

void BM_ExportDatabase(benchmark::State& state) {
    OpenCommLog(kEntries);
    // Points the global path at the file behind the shared connection before the export is
    // written.
    gDbPath = Db().databaseName();
    QTemporaryDir dir;
    const DateCondition range = DateRangeCondition("LOG_DATE", kFirst, kLast);
    for (auto _ : state)
        WriteExportDatabase(dir.filePath("CL.mdb"), {{"Commlog", "COMMLOG", range.sql, range.binds, {}}});
    state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(BM_ExportDatabase)->Unit(benchmark::kMillisecond);

void BM_PendroveFile(benchmark::State& state) {
    OpenCommLog(kEntries);
    QTemporaryDir dir;
    for (auto _ : state) {
        // The count also proves that the range from kFirst to kLast takes in the whole log.
        if (WritePendroveFile(dir.filePath("CL.txt"), CommLogKind(), kFirst, kLast) != kEntries)
            state.SkipWithError("not every entry was written");
    }
    state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(BM_PendroveFile)->Unit(benchmark::kMillisecond);

// Tools > CommLog Utilities > Import... of the export of every entry, into a fresh copy of the log
// each time.
void BM_ReimportCommLog(benchmark::State& state) {
    OpenCommLog(kEntries);
    // Kept now, because the shared connection later moves to the copy while this file stays the
    // source of each fresh one.
    const QString log = Db().databaseName();
    QTemporaryDir dir;
    // The closing slash is needed, as the file name is appended directly below.
    gAppPath = dir.path() + "/";
    gDbPath = log;
    const QString exported = dir.filePath("CL010101.mdb");
    const DateCondition range = DateRangeCondition("LOG_DATE", kFirst, kLast);
    // Written while gDbPath still names the full log; the path turns to the copy only afterwards.
    WriteExportDatabase(exported, {{"Commlog", "COMMLOG", range.sql, range.binds, {}}});
    gDbPath = gAppPath + "vornadb.mdb";
    const FileAnswerer answer(exported);
    for (auto _ : state) {
        state.PauseTiming();
        // The order matters: the connection lets go of the old copy first, and QFile::copy does
        // not overwrite, so the file is removed before the new one is made. In the first round
        // there is nothing to remove.
        CloseSharedConnection();
        QFile::remove(gDbPath);
        QFile::copy(log, gDbPath);
        OpenSharedConnection(gDbPath);
        state.ResumeTiming();
        ImportExportDatabase(ExportImportKind::CommLog);
        state.PauseTiming();
        QSqlQuery count = Query("SELECT count(*) FROM COMMLOG");
        // The fresh copy already holds the 100,000 entries and the import adds the same ones
        // again, hence 200,000.
        if (!count.next() || count.value(0).toInt() != 2 * kEntries)
            state.SkipWithError("the entries were not imported");
        state.ResumeTiming();
    }
    // Closed before the temporary folder that holds the open copy goes away.
    CloseSharedConnection();
    state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(BM_ReimportCommLog)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return RunBenchmarks(argc, argv);
}
