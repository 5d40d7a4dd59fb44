// A recordset over a communications log of 1,000, 200,000 and 1,000,000 entries in log order, each
// figure beside the bare SQLite work through Qt SQL that gives the same rows: opening with the first
// 50 rows (with the count, as a window needs it), the last row with its 50 rows, a sort on an
// indexed order, Find on an indexed column and on the message text, a bookmark; and the memory that
// an open recordset over a million entries holds.
#include "commlog.h"

#include "benchdb.h"
#include "core/data/database.h"
#include "core/data/recordset.h"

#include <QCoreApplication>
#include <QSqlRecord>
#include <benchmark/benchmark.h>
#include <malloc.h>

namespace {

const QString kSql = QStringLiteral("select * from COMMLOG order by LOG_DATE, LOG_TIME");

// Reads every column of every row of the statement.
void ReadRows(Recordset& rs, int rows, bool forward) {
    // Starts at the current row and does not test for the end, so the caller must leave enough
    // rows in that direction. Afterwards the recordset stands one row beyond the last one read.
    for (int i = 0; i < rows; ++i) {
        for (const QString& name : rs.FieldNames())
            benchmark::DoNotOptimize(rs.field(name));
        forward ? rs.MoveNext() : rs.MovePrevious();
    }
}

int Rows(benchmark::State& state) {
    // The argument is the log size given at registration in main. The log is opened before the
    // timed loop, so its set-up is not in the figure.
    const int rows = int(state.range(0));
    OpenCommLog(rows);
    return rows;
}

void OursOpenFirst50(benchmark::State& state) {
    Rows(state);
    for (auto _ : state) {
        // Constructed inside the loop, so every pass pays for opening and for destroying the
        // recordset.
        Recordset rs(kSql);
        ReadRows(rs, 50, true);
    }
}
void BareOpenFirst50(benchmark::State& state) {
    Rows(state);
    for (auto _ : state)
        Bare(kSql + " limit 50");
}

void OursOpenCounted(benchmark::State& state) {
    Rows(state);
    for (auto _ : state) {
        Recordset rs(kSql);
        // Asked before any row is read, which puts the cost of the count into the opening.
        benchmark::DoNotOptimize(rs.RecordCount());
        ReadRows(rs, 50, true);
    }
}
void BareOpenCounted(benchmark::State& state) {
    Rows(state);
    for (auto _ : state) {
        Bare("select count(*) from COMMLOG");
        Bare(kSql + " limit 50");
    }
}

void OursLastWith50(benchmark::State& state) {
    Rows(state);
    for (auto _ : state) {
        Recordset rs(kSql);
        rs.MoveLast();
        benchmark::DoNotOptimize(rs.AbsolutePosition());
        // Reads backwards from the last row, the direction in which the rows are.
        ReadRows(rs, 50, false);
    }
}
void BareLastWith50(benchmark::State& state) {
    Rows(state);
    for (auto _ : state) {
        Bare("select count(*) from COMMLOG");
        // Both keys are reversed, so the limit takes rows from the end of the log without stepping
        // through those before them.
        Bare("select * from COMMLOG order by LOG_DATE desc, LOG_TIME desc limit 50");
    }
}

void OursSortIndexed(benchmark::State& state) {
    Rows(state);
    // Opened once outside the loop, so the time covers the sort, the count and the first 50 rows,
    // but not the opening.
    Recordset rs(kSql);
    for (auto _ : state) {
        rs.SetSort("LOG_TIME, LOG_DATE");
        benchmark::DoNotOptimize(rs.RecordCount());
        ReadRows(rs, 50, true);
    }
}
void BareSortIndexed(benchmark::State& state) {
    Rows(state);
    for (auto _ : state) {
        Bare("select count(*) from COMMLOG");
        Bare("select * from COMMLOG order by LOG_TIME, LOG_DATE limit 50");
    }
}

void OursFindIndexed(benchmark::State& state) {
    // The nested call opens the log first; the date is looked up only after that.
    const QString date = LateLogDate(Rows(state));
    Recordset rs(kSql);
    for (auto _ : state) {
        state.PauseTiming();
        // The return to the first row is kept out of the time, and gives each search the same
        // starting point.
        rs.MoveFirst();
        state.ResumeTiming();
        if (!rs.Find("LOG_DATE", Recordset::FindOp::Equal, date))
            state.SkipWithError("not found");
        benchmark::DoNotOptimize(rs.field("MESSAGE"));
    }
}
void BareFindIndexed(benchmark::State& state) {
    const QString date = LateLogDate(Rows(state));
    // The order with a limit of 1 picks the first match in log order, as a search forward from the
    // first row does.
    for (auto _ : state)
        Bare("select * from COMMLOG where LOG_DATE = ? order by LOG_DATE, LOG_TIME limit 1", {date});
}

void OursFindMessage(benchmark::State& state) {
    const int rows = Rows(state);
    Recordset rs(kSql);
    // With 1,000 rows the pattern is "%entry 990:%". The space before the number and the colon
    // after it keep 990 from matching 1990 or 9900. The entry is near the highest number, so a
    // scan in log order has a long way to go.
    const QString wanted = QString("%entry %1:%").arg(rows - 10);
    for (auto _ : state) {
        state.PauseTiming();
        rs.MoveFirst();
        state.ResumeTiming();
        if (!rs.Find("MESSAGE", Recordset::FindOp::Like, wanted))
            state.SkipWithError("not found");
    }
}
void BareFindMessage(benchmark::State& state) {
    const int rows = Rows(state);
    const QString wanted = QString("%entry %1:%").arg(rows - 10);
    // The pattern begins with a wildcard, so an ordinary index on the column cannot narrow the
    // search.
    for (auto _ : state)
        Bare("select * from COMMLOG where MESSAGE like ? order by LOG_DATE, LOG_TIME limit 1", {wanted});
}

void OursBookmark(benchmark::State& state) {
    const int rows = Rows(state);
    Recordset rs(kSql);
    for (auto _ : state) {
        state.PauseTiming();
        rs.MoveFirst();
        state.ResumeTiming();
        // Multiplying before dividing keeps the value exact: 1,000 rows give 750, and at 1,000,000
        // the product of 3,000,000 still fits an int. The bare query looks up the same number as
        // vorna_rowid.
        if (!rs.SetBookmark(rows * 3 / 4))
            state.SkipWithError("not found");
        benchmark::DoNotOptimize(rs.field("MESSAGE"));
    }
}
void BareBookmark(benchmark::State& state) {
    const int rows = Rows(state);
    for (auto _ : state)
        Bare("select * from COMMLOG where vorna_rowid = ?", {rows * 3 / 4});
}

// A bookmark's position is the number of rows before it in the order.
void OursBookmarkPosition(benchmark::State& state) {
    const int rows = Rows(state);
    Recordset rs(kSql);
    for (auto _ : state) {
        state.PauseTiming();
        rs.MoveFirst();
        state.ResumeTiming();
        rs.SetBookmark(rows * 3 / 4);
        // Asked inside the timed part, since finding the position is the work that this figure
        // adds to the plain bookmark.
        benchmark::DoNotOptimize(rs.AbsolutePosition());
    }
}
void BareBookmarkPosition(benchmark::State& state) {
    const int rows = Rows(state);
    for (auto _ : state) {
        Bare("select * from COMMLOG where vorna_rowid = ?", {rows * 3 / 4});
        // k is the bookmarked row and c runs over the rows before it. The row values compare from
        // left to right, with vorna_rowid deciding between entries of the same date and time: 749
        // counts as before 750, while 750 is not before itself. The count is therefore a position
        // that starts at 0.
        Bare("select count(*) from COMMLOG c, COMMLOG k where k.vorna_rowid = ? and "
             "(c.LOG_DATE, c.LOG_TIME, c.vorna_rowid) < (k.LOG_DATE, k.LOG_TIME, k.vorna_rowid)",
             {rows * 3 / 4});
    }
}

// The heap that an open recordset holds after it showed its first and last rows, moved to the
// middle and walked 3,000 rows from there.
void OursMemory(benchmark::State& state) {
    const int rows = Rows(state);
    for (auto _ : state) {
        // Taken before the recordset exists and subtracted while it is still alive, so the
        // difference includes what it holds. Other heap blocks allocated and kept in between count
        // too.
        const size_t before = mallinfo2().uordblks;
        Recordset rs(kSql);
        ReadRows(rs, 50, true);
        rs.MoveLast();
        benchmark::DoNotOptimize(rs.RecordCount());
        rs.Move(rows / 2);
        ReadRows(rs, 3000, true);
        // Bytes become decimal megabytes, so 2,500,000 bytes show as 2.5. A later pass would
        // overwrite the counter.
        state.counters["held_MB"] = double(mallinfo2().uordblks - before) / 1e6;
    }
}

} // namespace

int main(int argc, char** argv) {
    // Qt SQL needs the application object before a connection is opened, and it must live until
    // the connection is closed.
    QCoreApplication app(argc, argv);
    const std::pair<const char*, void (*)(benchmark::State&)> figures[] = {
        {"OpenFirst50/ours", OursOpenFirst50},
        {"OpenFirst50/sqlite", BareOpenFirst50},
        {"OpenCounted/ours", OursOpenCounted},
        {"OpenCounted/sqlite", BareOpenCounted},
        {"LastWith50/ours", OursLastWith50},
        {"LastWith50/sqlite", BareLastWith50},
        {"SortIndexed/ours", OursSortIndexed},
        {"SortIndexed/sqlite", BareSortIndexed},
        {"FindIndexed/ours", OursFindIndexed},
        {"FindIndexed/sqlite", BareFindIndexed},
        {"FindMessage/ours", OursFindMessage},
        {"FindMessage/sqlite", BareFindMessage},
        {"Bookmark/ours", OursBookmark},
        {"Bookmark/sqlite", BareBookmark},
        {"BookmarkPosition/ours", OursBookmarkPosition},
        {"BookmarkPosition/sqlite", BareBookmarkPosition},
    };
    // The size is the outer loop, so all 16 figures of one size are registered together and each
    // "ours" is followed by its "sqlite" partner. The size is added to the name, as in
    // "Bookmark/ours/1000".
    for (int rows : {1000, 200000, 1000000})
        for (const auto& [name, run] : figures)
            benchmark::RegisterBenchmark(name, run)->Arg(rows)->Unit(benchmark::kMicrosecond);
    // One pass is enough for a heap figure, and it keeps blocks left over from earlier passes out
    // of the measurement.
    benchmark::RegisterBenchmark("Memory/ours", OursMemory)->Arg(1000000)->Iterations(1)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Closed after the last benchmark and while the application object still exists.
    CloseSharedConnection();
    return 0;
}
