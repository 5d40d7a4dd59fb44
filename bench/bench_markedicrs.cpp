// 10,000 marked ICRs, each with 2 reviews, 2 enclosures, 2 offenses with 2 property rows each and
// 3 people with an arrest, a description and an offense-link row each, beside 10,000 unmarked
// reports of the same shape: the export of the marked reports into an export database, that
// export imported back into the database, and the deletion of the marked reports.
#include "answerer.h"
#include "benchdb.h"

#include "core/data/database.h"
#include "core/data/state.h"
#include "core/data/tabledefs.h"
#include "core/data/tablesql.h"
#include "exchange/ExportDatabase.h"
#include "exchange/ExportImport.h"
#include "exchange/markedicrs.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kMarked = 10000;
constexpr int kReports = 2 * kMarked;

QTemporaryDir& Folder() {
    static QTemporaryDir dir;
    return dir;
}

// Report n (1 to kReports) has offenses 2n-1 and 2n and people 3n-2 to 3n; the odd reports are
// marked. The template file is built once.
QString Template() {
    static QString path;
    if (!path.isEmpty())
        return path;
    path = Folder().filePath("template.mdb");
    OpenSharedConnection(path);
    ReadStructureData();
    CreateAllTables();
    {
        Transaction t;
        const QString numbers = "WITH RECURSIVE i(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM i WHERE x < ?) ";
        ExecuteSQL(numbers +
                       "INSERT INTO tblICR (IncidID, IncidNo, Author, Narrative) SELECT x, printf('2400001%05d', x), "
                       "'ANN', 'A narrative of some length for report ' || x FROM i",
                   {kReports});
        for (const char* table : {"tblReview", "tblEnclosure"})
            ExecuteSQL(numbers + "INSERT INTO " + table + " (IncidID) SELECT (x + 1) / 2 FROM i", {2 * kReports});
        ExecuteSQL(numbers +
                       "INSERT INTO tblOffense (IncidID, OffenseID, OffenseCode) SELECT (x + 1) / 2, x, '13A' FROM i",
                   {2 * kReports});
        ExecuteSQL(numbers + "INSERT INTO tblProperty (OffenseID, PropertyCode, PropertyDescription) "
                             "SELECT (x + 1) / 2, '01', 'Property ' || x FROM i",
                   {4 * kReports});
        ExecuteSQL(numbers +
                       "INSERT INTO tblPeople (IncidID, PersonID, LastName) SELECT (x + 2) / 3, x, 'NAME' || x FROM i",
                   {3 * kReports});
        for (const char* table : {"tblPeopleArrest", "tblPeopleDescription", "tblPeopleOffense"})
            ExecuteSQL(numbers + "INSERT INTO " + table + " (PersonID) SELECT x FROM i", {3 * kReports});
        t.Commit();
    }
    CloseSharedConnection();
    return path;
}

// A fresh copy of the template as the program's database, with the odd reports marked.
void OpenCopy() {
    const QString source = Template();
    CloseSharedConnection();
    gAppPath = Folder().path() + "/";
    gDbPath = gAppPath + "vornadb.mdb";
    QFile::remove(gDbPath);
    QFile::copy(source, gDbPath);
    OpenSharedConnection(gDbPath);
    gICRMarks.assign(kReports + 1, false);
    for (int id = 1; id <= kReports; id += 2)
        gICRMarks[size_t(id)] = true;
}

void BM_MarkedICRExport(benchmark::State& state) {
    OpenCopy();
    const QString target = Folder().filePath("IR.mdb");
    for (auto _ : state)
        WriteExportDatabase(target, ICRExportTables(BoundIdSet(MarkedIncidents())));
    state.SetItemsProcessed(state.iterations() * kMarked);
}
BENCHMARK(BM_MarkedICRExport)->Unit(benchmark::kMillisecond);

// Tools > ICR Utilities > Import... of the export of the marked reports into a fresh copy of their
// database: each replaces itself.
void BM_ReimportMarkedICRs(benchmark::State& state) {
    OpenCopy();
    const QString exported = Folder().filePath("IR010101.mdb");
    WriteExportDatabase(exported, ICRExportTables(BoundIdSet(MarkedIncidents())));
    const FileAnswerer answer(exported);
    for (auto _ : state) {
        state.PauseTiming();
        OpenCopy();
        state.ResumeTiming();
        ImportExportDatabase(ExportImportKind::ICR);
        state.PauseTiming();
        QSqlQuery count = Query("SELECT count(*), max(IncidID) FROM tblICR");
        if (!count.next() || count.value(0).toInt() != kReports || count.value(1).toInt() != kReports + kMarked)
            state.SkipWithError("the reports were not imported");
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kMarked);
}
BENCHMARK(BM_ReimportMarkedICRs)->Unit(benchmark::kMillisecond);

void BM_MarkedICRDelete(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        OpenCopy();
        state.ResumeTiming();
        if (!DeleteMarkedICRs().ids.isEmpty())
            state.SkipWithError("a report was skipped");
    }
    state.SetItemsProcessed(state.iterations() * kMarked);
}
BENCHMARK(BM_MarkedICRDelete)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return RunBenchmarks(argc, argv);
}
