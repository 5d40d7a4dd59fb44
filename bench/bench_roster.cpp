// The person list and the housing list over a roster of 50,000 persons with 100,000 vehicles, each
// figure beside the bare SQLite work through Qt SQL that gives the rows the window shows (the same
// SELECT stepped to the first screen of rows, with the count the window's scroll bar needs):
// opening the person list, Find by last name, the housing list's Address heading (the street
// order), one delete of a person with the rows of the registers, and the person editor opened on
// one person with its four register grids loaded (beside the SELECTs of its row, look-ups and
// grids). Prompts, confirmations and notices are answered at once. Beside the opening, the least
// any window showing those rows costs: the same first screen read into a plain item model and
// painted by a plain table view.
#include "core/data/database.h"
#include "core/data/listorders.h"
#include "core/data/recordset.h"
#include "core/data/tabledefs.h"
#include "core/data/tablesql.h"
#include "core/ui/DataGrid.h"
#include "core/ui/ListWindow.h"
#include "roster/editor/frmPersonnelAdd.h"
#include "roster/frmHousing.h"
#include "roster/frmPerson.h"

#include "answerer.h"
#include "benchmain.h"
#include "benchwindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlRecord>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

namespace {

constexpr int kPersons = 50000;
constexpr int kScreen = 50;

// The roster in a database of its own: persons in no name order in the file, two vehicles each.
void OpenRoster() {
    static QTemporaryDir dir;
    const QString path = dir.filePath("roster.mdb");
    OpenSharedConnection(path);
    ReadStructureData();
    Transaction t;
    for (int table = 0; table < kTableCount; ++table) {
        const TableDefinition& def = gTableDefs[table];
        ExecuteSQL(CreateTableSql(def));
        for (const QString& sql : CreateIndexSql(def))
            ExecuteSQL(sql);
    }
    ExecuteSQL("WITH RECURSIVE i(x) AS (SELECT 0 UNION ALL SELECT x + 1 FROM i WHERE x + 1 < ?) "
               "INSERT INTO tblPERSONNEL (LastName, FirstName, Grade, Rate, DutyStation, Address, City, HomePhone) "
               "SELECT 'Name' || (n % 9973), 'First' || (n % 101), 'E' || (n % 9), 'MA' || (n % 3), 'Station', "
               "(n % 3000 + 1) || ' Street ' || (n % 211), 'City', '555-0100' FROM (SELECT (x * 7919) % ? AS n FROM i)",
               {kPersons, kPersons});
    ExecuteSQL("INSERT INTO tblVEHICLE (PID, VehPlate) SELECT PID, 'A' || PID FROM tblPERSONNEL");
    ExecuteSQL("INSERT INTO tblVEHICLE (PID, VehPlate) SELECT PID, 'B' || PID FROM tblPERSONNEL");
    t.Commit();
}

void FirstScreen(const QString& where, const QString& order, const QVariantList& binds = {}) {
    Bare("select count(*) from tblPERSONNEL" + where, binds);
    Bare("select * from tblPERSONNEL" + where + " order by " + order + " limit " + QString::number(kScreen), binds);
}

void OursOpen(benchmark::State& state) {
    for (auto _ : state) {
        frmPerson window;
        Show(window);
        if (window.Data1().AbsolutePosition() != 0)
            state.SkipWithError("not on the first row");
    }
}
void BareOpen(benchmark::State& state) {
    for (auto _ : state)
        FirstScreen("", "LastName, FirstName");
}

void PlainViewOpen(benchmark::State& state) {
    for (auto _ : state) {
        Bare("select count(*) from tblPERSONNEL");
        QSqlQuery q =
            Query("select * from tblPERSONNEL order by LastName, FirstName limit " + QString::number(kScreen));
        const int columns = q.record().count();
        QStandardItemModel model(0, columns);
        while (q.next()) {
            QList<QStandardItem*> row;
            for (int c = 0; c < columns; ++c)
                row.append(new QStandardItem(q.value(c).toString()));
            model.appendRow(row);
        }
        QTableView view;
        view.setModel(&model);
        view.resize(1600, 1000);
        view.show();
        QApplication::processEvents();
    }
}

void OursFind(benchmark::State& state) {
    frmPerson window;
    Show(window);
    Answerer answerer("Name977");
    QAbstractButton* find = window.findChild<QAbstractButton*>("cmdFind");
    for (auto _ : state) {
        find->click();
        QApplication::processEvents();
    }
}
void BareFind(benchmark::State& state) {
    for (auto _ : state)
        FirstScreen(" where LastName like ? escape '\\'", "LastName,FirstName", {"%Name977%"});
}

void OursStreet(benchmark::State& state) {
    frmHousing window;
    Show(window);
    int address = 0;
    while (window.Data1().FieldNames().value(address) != "Address")
        ++address;
    for (auto _ : state) {
        emit window.grid()->horizontalHeader()->sectionClicked(address);
        QApplication::processEvents();
    }
}
void BareStreet(benchmark::State& state) {
    for (auto _ : state)
        FirstScreen("", kStreetOrder);
}

void OursDelete(benchmark::State& state) {
    frmPerson window;
    Show(window);
    Answerer answerer("");
    QAbstractButton* del = window.findChild<QAbstractButton*>("cmdDelete");
    for (auto _ : state) {
        del->click();
        QApplication::processEvents();
    }
}
void BareDelete(benchmark::State& state) {
    for (auto _ : state) {
        QSqlQuery q = Query("select PID from tblPERSONNEL order by LastName, FirstName limit 1");
        const qint64 pid = q.next() ? q.value(0).toLongLong() : 0;
        q.finish();
        {
            Transaction t;
            for (const char* table : {"tblPERSONNEL", "tblVEHICLE", "TRAFFIC", "WEAPONS", "INTERVW"})
                ExecuteSQL(QString("delete from %1 where PID = ?").arg(table), {pid});
            t.Commit();
        }
        FirstScreen("", "LastName, FirstName");
    }
}

// A person in the middle of the roster.
qint64 EditedPerson() {
    QSqlQuery q = Query("select PID from tblPERSONNEL order by PID limit 1 offset ?", {kPersons / 2});
    return q.next() ? q.value(0).toLongLong() : 0;
}

void OursEditor(benchmark::State& state) {
    const QString pid = QString::number(EditedPerson());
    // Cancel as soon as the editor shows: nothing is written.
    QTimer closer;
    closer.setInterval(0);
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (auto* editor = qobject_cast<frmPersonnelAdd*>(QApplication::activeModalWidget()))
            editor->cmdCancel->click();
    });
    closer.start();
    for (auto _ : state) {
        Recordset rs("select * from tblPERSONNEL where PID = ?", {pid.toLongLong()});
        frmPersonnelAdd editor;
        editor.Display(rs, 2, 0, pid);
        if (editor.dbgdVehicles->Rows() != 2)
            state.SkipWithError("the vehicles are not loaded");
    }
}
void BareEditor(benchmark::State& state) {
    const qint64 pid = EditedPerson();
    for (auto _ : state) {
        Bare("select * from tblPERSONNEL where PID = ?", {pid});
        Bare("select DUTYSTN, UIC from COMMAND order by DUTYSTN");
        Bare("select MAKE from tblTypeMake order by MAKE");
        Bare("select CODE, Description from tblTypeColor order by CODE");
        for (const char* table : {"tblVEHICLE", "WEAPONS", "TRAFFIC", "INTERVW"})
            Bare(QString("select * from %1 where PID = ?").arg(table), {pid});
    }
}

} // namespace

int main(int argc, char** argv) {
    return RunBenchmarks(argc, argv, [] {
        OpenRoster();
        const std::pair<const char*, void (*)(benchmark::State&)> figures[] = {
            {"PersonListOpen/ours", OursOpen},           {"PersonListOpen/sqlite", BareOpen},
            {"PersonListOpen/plainview", PlainViewOpen}, {"FindLastName/ours", OursFind},
            {"FindLastName/sqlite", BareFind},           {"AddressHeading/ours", OursStreet},
            {"AddressHeading/sqlite", BareStreet},       {"PersonEditorOpen/ours", OursEditor},
            {"PersonEditorOpen/sqlite", BareEditor},     {"DeletePerson/ours", OursDelete},
            {"DeletePerson/sqlite", BareDelete},
        };
        for (const auto& [name, run] : figures)
            benchmark::RegisterBenchmark(name, run)->Unit(benchmark::kMillisecond);
    });
}
