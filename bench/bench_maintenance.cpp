// The upkeep of a communications log of 1,000,000 entries with its text index against the bare
// SQLite work that it stands on, measured in one run on the same file.
//
// Delete by date range: the entries of 200 days (100,000) deleted through the CommLog Delete
// dialog, its dates typed and its question answered at once, the message line showing the count,
// against the bare DELETE of the same rows in one transaction.
#include "benchmain.h"
#include "commlog.h"
#include "programfolder.h"

#include "core/data/database.h"
#include "core/data/general.h"
#include "core/data/maintenance.h"
#include "core/data/state.h"
#include "core/data/textindex.h"
#include "core/security/databaseswap.h"
#include "exchange/DateRangeDelete.h"
#include "exchange/daterange.h"
#include "exchange/logutilities.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <stdexcept>

namespace {

constexpr int kEntries = 1000000;

// ---- delete by date range ------------------------------------------------------------------------

constexpr int kDeleted = 100000;
const QDate kDeleteFrom(2001, 1, 1);
const QDate kDeleteTo = kDeleteFrom.addDays(kDeleted / 500 - 1);

// The log with its text index, made once; every run deletes from a copy of it.
QString DeleteLog() {
    static QTemporaryDir dir;
    static const QString path = [] {
        OpenCommLog(kEntries);
        CreateTextIndexes(Db());
        const QString made = Db().databaseName();
        CloseSharedConnection();
        const QString copy = dir.filePath("log.mdb");
        QFile::copy(made, copy);
        return copy;
    }();
    return path;
}

// Opens the shared connection on a fresh copy of the log.
void FreshCopy(const QString& work) {
    CloseSharedConnection();
    QFile::remove(work);
    QFile::copy(DeleteLog(), work);
    OpenSharedConnection(work);
}

qint64 Entries() {
    QSqlQuery count = Query("SELECT count(*) FROM COMMLOG");
    return count.next() ? count.value(0).toLongLong() : -1;
}

// Types the range into the delete dialog and presses OK, on it and on its question, as they show.
class RangeAnswerer {
public:
    RangeAnswerer() {
        m_timer.setInterval(0);
        QObject::connect(&m_timer, &QTimer::timeout, [] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog || !dialog->isVisible())
                return;
            if (auto* from = dialog->findChild<QLineEdit*>("txtAdd1_0")) {
                from->setText(kDeleteFrom.toString("yyyy/MM/dd"));
                dialog->findChild<QLineEdit*>("txtAdd1_1")->setText(kDeleteTo.toString("yyyy/MM/dd"));
            }
            // Pressed after the timer's turn: the question opens from the press, and the timer
            // answers it too.
            if (auto* ok = dialog->findChild<QAbstractButton*>("cmdOK"))
                QMetaObject::invokeMethod(ok, &QAbstractButton::click, Qt::QueuedConnection);
        });
        m_timer.start();
    }

private:
    QTimer m_timer;
};

void Ours_DeleteRange(benchmark::State& state) {
    QTemporaryDir dir;
    const QString work = dir.filePath("vornadb.mdb");
    // The message line that the delete writes its count into.
    QWidget main;
    auto* panMsg = new QLabel(&main);
    panMsg->setObjectName("panMsg");
    panMsg->setMinimumWidth(800);
    main.show();
    const RangeAnswerer answer;
    for (auto _ : state) {
        state.PauseTiming();
        FreshCopy(work);
        state.ResumeTiming();
        DateRangeDelete dialog(DeleteUtilities()[0]);
        dialog.Display();
        state.PauseTiming();
        if (Entries() != kEntries - kDeleted || panMsg->text() != "Delete complete.")
            state.SkipWithError("the range was not deleted");
        state.ResumeTiming();
    }
    CloseSharedConnection();
}

void Bare_DeleteRange(benchmark::State& state) {
    QTemporaryDir dir;
    const QString work = dir.filePath("vornadb.mdb");
    const DateCondition range = DateRangeCondition("LOG_DATE", kDeleteFrom, kDeleteTo);
    for (auto _ : state) {
        state.PauseTiming();
        FreshCopy(work);
        state.ResumeTiming();
        QSqlQuery(Db()).exec("BEGIN IMMEDIATE");
        QSqlQuery remove = PrepareBound(Db(), "DELETE FROM COMMLOG WHERE " + range.sql, range.binds);
        remove.exec();
        QSqlQuery(Db()).exec("COMMIT");
        state.PauseTiming();
        if (Entries() != kEntries - kDeleted)
            state.SkipWithError("the range was not deleted");
        state.ResumeTiming();
    }
    CloseSharedConnection();
}

BENCHMARK(Ours_DeleteRange)->Name("Ours/DeleteRange")->Unit(benchmark::kMillisecond);
BENCHMARK(Bare_DeleteRange)->Name("Bare/DeleteRange")->Unit(benchmark::kMillisecond);

// ---- compact ------------------------------------------------------------------------------------

// Compact Database of a log of 1,000,000 entries: the command's backup copy, the compaction into
// tmp0y1zx.mdb (the text index copied whole) and the swap, against VACUUM INTO plus one integrity
// check of the result.
void OursCompact(benchmark::State& state) {
    UseProgramFolder(kEntries);
    OpenSharedConnection(gDbPath);
    for (auto _ : state) {
        BackUpDatabaseFile(gDbPath);
        if (!CompactSharedDatabase("bench - Compact"))
            throw std::runtime_error("the compaction did not reopen the database");
    }
    CloseSharedConnection();
}

void BareCompact(benchmark::State& state) {
    UseProgramFolder(kEntries);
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
    return RunBenchmarks(argc, argv);
}
