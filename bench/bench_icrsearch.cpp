// The people search window over 10,000 people of 1,000 reports, each with a marks description, in
// a temporary database built from the table definitions: reading the rows with their incident
// numbers and marks into the grid and the printed list, and drawing the list's last page on the
// preview's page picture.
#include "benchdb.h"
#include "benchwindow.h"

#include "core/data/database.h"
#include "core/data/tabledefs.h"
#include "core/data/tablesql.h"
#include "icr/list/frmPeopSearch.h"
#include "icr/list/searchsources.h"
#include "print/PictureTarget.h"
#include "print/pagedispatch.h"
#include "print/printstate.h"

#include <QApplication>
#include <QTableView>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kReports = 1000;
constexpr int kPeople = 10000;

void Fill() {
    CreateAllTables();
    Transaction t;
    QSqlQuery report = PrepareBound(Db(), "INSERT INTO tblICR (IncidNo) VALUES (?)", {});
    for (int i = 1; i <= kReports; ++i) {
        report.bindValue(0, "2400012" + QString::number(i).rightJustified(5, '0'));
        if (!report.exec())
            throw std::runtime_error("report insert failed");
    }
    QSqlQuery person = PrepareBound(Db(),
                                    "INSERT INTO tblPeople (IncidID, Type, SSN, Grade, FirstName, LastName, Alias) "
                                    "VALUES (?, ?, ?, 'SGT', ?, 'Smith', ?)",
                                    {});
    QSqlQuery marks = PrepareBound(
        Db(), "INSERT INTO tblPeopleDescription (PersonID, MarksDescription) VALUES (last_insert_rowid(), ?)", {});
    for (int n = 0; n < kPeople; ++n) {
        person.bindValue(0, n % kReports + 1);
        person.bindValue(1, QString("CVWSOAP").at(n % 7));
        person.bindValue(2, QString::number(100000000 + n));
        person.bindValue(3, QString("John%1").arg(n));
        person.bindValue(4, n % 3 == 0 ? QVariant("Jack") : QVariant());
        marks.bindValue(0, QString("Tattoo number %1").arg(n));
        if (!person.exec() || !marks.exec())
            throw std::runtime_error("person insert failed");
    }
    t.Commit();
}

// The rows found by name, read and filled into the window's grid and printed list; with `shown`,
// the window is shown and painted as well.
void FillPeopleWindow(benchmark::State& state, bool shown) {
    int rows = 0;
    for (auto _ : state) {
        frmPeopSearch window;
        window.Fill(PeopleRows(*PeopleSearchSource("Name (alias)", "smith"), false));
        if (shown) {
            window.show();
            QApplication::processEvents();
        }
        rows = window.grid()->model()->rowCount();
    }
    if (rows != kPeople)
        state.SkipWithError("rows missing");
    state.counters["rows"] = rows;
}
BENCHMARK_CAPTURE(FillPeopleWindow, Filled, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FillPeopleWindow, Shown, true)->Unit(benchmark::kMillisecond);

// The same rows with their incident numbers and marks read by one bare query.
const QString kPeopleRead =
    "select p.*, (select IncidNo from tblICR i where i.IncidID = p.IncidID), (select MarksDescription from "
    "tblPeopleDescription d where d.PersonID = p.PersonID) from tblPeople p where ifnull(p.FirstName, '') || ' ' || "
    "ifnull(p.LastName, '') || ' ' || ifnull(p.Alias, '') like ? order by p.IncidID, p.Type";

void BM_BarePeopleRead(benchmark::State& state) {
    for (auto _ : state)
        Bare(kPeopleRead, {"%smith%"});
}
BENCHMARK(BM_BarePeopleRead)->Unit(benchmark::kMillisecond);

// A plain table view of the window's grid size over the first screen of those rows, painted.
void BM_PlainPeopleView(benchmark::State& state) {
    int rows = 0;
    for (auto _ : state) {
        QTableView view;
        view.resize(630, 331);
        view.show();
        rows = ShowFirstScreen(view, kPeopleRead + " limit 30", {"%smith%"});
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_PlainPeopleView)->Unit(benchmark::kMillisecond);

void BM_DrawLastPage(benchmark::State& state) {
    frmPeopSearch window;
    window.Fill(PeopleRows(*PeopleSearchSource("Name (alias)", ""), false));
    const int last = window.report().PageCount();
    PictureTarget picture;
    picture.resize(700, 908);
    picture.SetScale(185.2, 240.2);
    gPrintTarget = &picture;
    for (auto _ : state) {
        gTotalPages = 0;
        PrintVornForm(33, last);
    }
    gPrintTarget = nullptr;
    state.counters["pages"] = last;
}
BENCHMARK(BM_DrawLastPage)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return RunOverDatabase(argc, argv, Fill);
}
