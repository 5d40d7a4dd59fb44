// A list window over a communications log of 1,000, 200,000 and 1,000,000 entries, each figure
// beside the bare SQLite work through Qt SQL that gives the rows it shows: opening it (load, first
// show on the last row, the grid painted), a heading click on an indexed and on an unindexed order,
// Find on the date and Search in the messages. Find and Search run through the window's buttons;
// their prompt and notice are answered at once. The figure at 1,000 entries is mostly the window's
// own work: its widgets, dialogs and painting.
#include "benchmain.h"
#include "commlog.h"

#include "core/data/database.h"
#include "core/ui/ListWindow.h"

#include "answerer.h"
#include "benchwindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QSqlRecord>
#include <QTableView>
#include <QTimer>
#include <benchmark/benchmark.h>

namespace {

const QString kOrder = "LOG_DATE Asc, LOG_TIME Asc";

ListWindowDesign CommLog() {
    ListWindowDesign d;
    d.formName = "frmCommunication";
    d.caption = "Communications Log";
    d.helpId = 4100;
    d.buttons = {ListButton::Add,    ListButton::Delete, ListButton::Edit, ListButton::Find,
                 ListButton::Search, ListButton::Print,  ListButton::Help, ListButton::Exit};
    d.table = "COMMLOG";
    d.recordSource = "select * from COMMLOG order by LOG_DATE, LOG_TIME;";
    d.columns = {{"LOG_DATE", "Date", 1200},
                 {"LOG_TIME", "Time", 1000},
                 {"UNIT_TO", "To", 1155},
                 {"UNIT_FR", "From", 1080},
                 {"MESSAGE", "Message", 8000}};
    d.sortMap = {kOrder, "LOG_TIME Asc, LOG_DATE Asc", "UNIT_TO, " + kOrder, "UNIT_FR, " + kOrder,
                 "MESSAGE, " + kOrder};
    d.initialSort = kOrder;
    d.find = ListPrompt{"CommLog Date:", 4140, "LOG_DATE", FindKind::Date, ""};
    d.search = ListPrompt{"Message:", 4150, "MESSAGE", FindKind::Contains, ""};
    return d;
}

// Reads every column of every row of the statement.
int Rows(benchmark::State& state) {
    const int rows = int(state.range(0));
    OpenCommLog(rows);
    return rows;
}

// A window the size of a screen, shown and painted.
void OursOpen(benchmark::State& state) {
    const int rows = Rows(state);
    for (auto _ : state) {
        ListWindow window(CommLog());
        Show(window);
        if (window.Data1().AbsolutePosition() != rows - 1)
            state.SkipWithError("not on the last row");
    }
}
void BareOpen(benchmark::State& state) {
    Rows(state);
    for (auto _ : state) {
        Bare("select count(*) from COMMLOG");
        Bare("select * from COMMLOG order by LOG_DATE desc, LOG_TIME desc limit 50");
    }
}

void HeadingClick(benchmark::State& state, int column) {
    Rows(state);
    ListWindow window(CommLog());
    Show(window);
    for (auto _ : state) {
        emit window.grid()->horizontalHeader()->sectionClicked(column);
        QApplication::processEvents();
    }
}
void OursSortIndexed(benchmark::State& state) {
    HeadingClick(state, 1);
}
void BareSortIndexed(benchmark::State& state) {
    Rows(state);
    for (auto _ : state) {
        Bare("select count(*) from COMMLOG");
        Bare("select * from COMMLOG order by LOG_TIME, LOG_DATE limit 50");
    }
}
void OursSortUnindexed(benchmark::State& state) {
    HeadingClick(state, 2);
}
void BareSortUnindexed(benchmark::State& state) {
    Rows(state);
    for (auto _ : state) {
        Bare("select count(*) from COMMLOG");
        Bare("select * from COMMLOG order by UNIT_TO, LOG_DATE, LOG_TIME limit 50");
    }
}

void Click(benchmark::State& state, const char* button, const QString& typed, int expectedRows) {
    ListWindow window(CommLog());
    Show(window);
    QAbstractButton* b = window.findChild<QAbstractButton*>(button);
    Answerer answerer(typed);
    for (auto _ : state) {
        b->click();
        QApplication::processEvents();
        if (window.Data1().RecordCount() != expectedRows)
            state.SkipWithError("unexpected rows");
    }
}
void OursFindDate(benchmark::State& state) {
    const QString date = LateLogDate(Rows(state));
    Click(state, "cmdFind", QString(date).replace('-', '/'), 500);
}
void BareFindDate(benchmark::State& state) {
    const QString date = LateLogDate(Rows(state));
    const QString next = QDate::fromString(date, "yyyy-MM-dd").addDays(1).toString("yyyy-MM-dd");
    for (auto _ : state) {
        Bare("select count(*) from COMMLOG where LOG_DATE >= ? and LOG_DATE < ?", {date, next});
        Bare("select * from COMMLOG where LOG_DATE >= ? and LOG_DATE < ? order by LOG_DATE, LOG_TIME limit 50",
             {date, next});
    }
}
void OursSearchMessage(benchmark::State& state) {
    const int rows = Rows(state);
    Click(state, "cmdSearch", QString("entry %1:").arg(rows - 10), 1);
}
void BareSearchMessage(benchmark::State& state) {
    const int rows = Rows(state);
    const QString pattern = QString("%entry %1:%").arg(rows - 10);
    for (auto _ : state) {
        Bare("select count(*) from COMMLOG where MESSAGE like ? escape '\\'", {pattern});
        Bare("select * from COMMLOG where MESSAGE like ? escape '\\' order by LOG_DATE, LOG_TIME limit 50", {pattern});
    }
}

} // namespace

int main(int argc, char** argv) {
    return RunBenchmarks(argc, argv, [] {
        const std::pair<const char*, void (*)(benchmark::State&)> figures[] = {
            {"OpenOnLastRow/ours", OursOpen},
            {"OpenOnLastRow/sqlite", BareOpen},
            {"HeadingIndexed/ours", OursSortIndexed},
            {"HeadingIndexed/sqlite", BareSortIndexed},
            {"HeadingUnindexed/ours", OursSortUnindexed},
            {"HeadingUnindexed/sqlite", BareSortUnindexed},
            {"FindDate/ours", OursFindDate},
            {"FindDate/sqlite", BareFindDate},
            {"SearchMessage/ours", OursSearchMessage},
            {"SearchMessage/sqlite", BareSearchMessage},
        };
        for (int rows : {1000, 200000, 1000000})
            for (const auto& [name, run] : figures)
                benchmark::RegisterBenchmark(name, run)->Arg(rows)->Unit(benchmark::kMillisecond);
    });
}
