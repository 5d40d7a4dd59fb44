// The personnel list window over 50,000 persons with 100,000 vehicles: a heading click on each
// sorted column, and Find of a last name held by 11 persons, through the window's header and Find
// button (the prompt and notice answered at once). Beside each: the bare query that gives the same
// first screen (the count and the first rows in the same order), and a plain table view filled from
// it and painted.
#include "benchdb.h"
#include "benchwindow.h"

#include "core/data/database.h"
#include "roster/frmPerson.h"

#include "answerer.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QTableView>

namespace {

constexpr int kPersons = 50000;
constexpr int kScreen = 50;

void Fill() {
    CreateAllTables();
    Transaction t;
    ExecuteSQL("WITH RECURSIVE i(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM i WHERE x < ?) "
               "INSERT INTO tblPERSONNEL (LastName, FirstName, SSN, Grade, Rate, DutyStation, BadgeNo) "
               "SELECT 'Last' || ((x * 7919) % ?), 'First' || (x % 977), printf('%09d', (x * 104729) % 1000000000), "
               "'E' || (x % 9), substr('MA BM OS GM ', 1 + 3 * (x % 4), 2), 'Station ' || (x % 313), "
               "printf('%05d', x) FROM i",
               {kPersons, kPersons});
    ExecuteSQL("INSERT INTO tblVEHICLE (PID, DECAL, VehMake, VehPlate) "
               "SELECT PID, printf('%06d', PID), 'Make', 'P' || PID FROM tblPERSONNEL "
               "UNION ALL SELECT PID, printf('%06d', PID + 500000), 'Make', 'Q' || PID FROM tblPERSONNEL");
    t.Commit();
}

// The window's heading clicks, in the order of its columns.
const QStringList kOrders = {"LastName, FirstName",         "FirstName, LastName",
                             "SSN, LastName, FirstName",    "Grade, LastName, FirstName",
                             "Rate, LastName, FirstName",   "DutyStation, LastName, FirstName",
                             "BadgeNo, LastName, FirstName"};

const QStringList kHeadings = {"Last Name", "First Name", "SSN", "Grade", "Rate", "Duty Station", "Badge #"};

// The grid's section under a heading.
int Section(QHeaderView* header, const QString& heading) {
    for (int s = 0; s < header->count(); ++s) {
        if (!header->isSectionHidden(s) &&
            header->model()->headerData(s, Qt::Horizontal).toString().compare(heading, Qt::CaseInsensitive) == 0)
            return s;
    }
    return -1;
}

// Clicks every heading in turn (the figure is of all seven clicks).
void OursHeadings(benchmark::State& state) {
    frmPerson window;
    Show(window);
    QHeaderView* header = window.grid()->horizontalHeader();
    QList<int> sections;
    for (const QString& heading : kHeadings)
        sections << Section(header, heading);
    for (auto _ : state) {
        for (const int section : sections) {
            emit header->sectionClicked(section);
            QApplication::processEvents();
        }
    }
    state.SetItemsProcessed(state.iterations() * kOrders.size());
    if (window.Data1().RecordCount() != kPersons || window.sortKey() != kOrders.last())
        state.SkipWithError("not sorted by the last heading");
}

QString FirstScreen(const QString& where, const QString& order) {
    return "select * from tblPERSONNEL" + where + " order by " + order + " limit " + QString::number(kScreen);
}

void BareHeadings(benchmark::State& state) {
    for (auto _ : state) {
        for (const QString& order : kOrders) {
            Bare("select count(*) from tblPERSONNEL");
            Bare(FirstScreen("", order));
        }
    }
    state.SetItemsProcessed(state.iterations() * kOrders.size());
}

void PlainView(benchmark::State& state, const QString& where, const QVariantList& binds, const QStringList& orders) {
    QTableView view;
    view.resize(1600, 1000);
    view.show();
    int rows = 0;
    for (auto _ : state) {
        for (const QString& order : orders) {
            Bare("select count(*) from tblPERSONNEL" + where, binds);
            rows = ShowFirstScreen(view, FirstScreen(where, order), binds);
        }
    }
    state.SetItemsProcessed(state.iterations() * orders.size());
    state.counters["rows"] = rows;
}

void PlainViewHeadings(benchmark::State& state) {
    PlainView(state, "", {}, kOrders);
}

const QString kFound = "st4321";
const QString kFindWhere = " where LastName like ? escape '\\'";

void OursFind(benchmark::State& state) {
    frmPerson window;
    Show(window);
    QAbstractButton* find = window.findChild<QAbstractButton*>("cmdFind");
    Answerer answerer(kFound);
    for (auto _ : state) {
        find->click();
        QApplication::processEvents();
    }
    state.counters["rows"] = window.Data1().RecordCount();
    if (window.Data1().RecordCount() != 11)
        state.SkipWithError("unexpected rows");
}

void BareFind(benchmark::State& state) {
    for (auto _ : state) {
        Bare("select count(*) from tblPERSONNEL" + kFindWhere, {"%" + kFound + "%"});
        Bare(FirstScreen(kFindWhere, kOrders[0]), {"%" + kFound + "%"});
    }
}

void PlainViewFind(benchmark::State& state) {
    PlainView(state, kFindWhere, {"%" + kFound + "%"}, {kOrders[0]});
}

} // namespace

BENCHMARK(OursHeadings)->Unit(benchmark::kMillisecond);
BENCHMARK(BareHeadings)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainViewHeadings)->Unit(benchmark::kMillisecond);
BENCHMARK(OursFind)->Unit(benchmark::kMillisecond);
BENCHMARK(BareFind)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainViewFind)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return RunOverDatabase(argc, argv, Fill);
}
