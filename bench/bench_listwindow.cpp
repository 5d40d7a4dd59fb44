// A list window over 200,000 location codes in a temporary database: opening it (load, first
// show on the last row), Find on the code, Search in the place names and a heading click. Find and
// Search run through the window's buttons; their prompt and notice are answered at once.
#include "core/data/database.h"
#include "core/ui/ListWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

namespace {

constexpr int kRows = 200000;

void FillLocations() {
    ExecuteSQL("CREATE TABLE LOCATION (CODE TEXT(3) COLLATE NOCASE CHECK(length(CODE) <= 3), "
               "PLACE TEXT(30) COLLATE NOCASE CHECK(length(PLACE) <= 30), "
               "vorna_rowid INTEGER PRIMARY KEY AUTOINCREMENT)");
    Transaction t;
    QSqlQuery insert = PrepareBound(Db(), "INSERT INTO LOCATION (CODE, PLACE) VALUES (?, ?)", {});
    for (int i = 0; i < kRows; ++i) {
        const int n = (i * 7919) % kRows;
        insert.bindValue(0, QString("%1").arg(n % 1000, 3, 10, QChar('0')));
        insert.bindValue(1, n % 1000 == 7 ? QString("O'Neil Gate %1").arg(n) : QString("Building %1 gate").arg(n));
        if (!insert.exec())
            throw std::runtime_error("insert failed");
    }
    t.Commit();
}

ListWindowDesign Locations() {
    ListWindowDesign d;
    d.formName = "frmLocations";
    d.caption = "Locations";
    d.helpId = 7130;
    d.buttons = {ListButton::Add,    ListButton::Delete, ListButton::Edit, ListButton::Find,
                 ListButton::Search, ListButton::Print,  ListButton::Help, ListButton::Exit};
    d.table = "LOCATION";
    d.recordSource = "select * from LOCATION order by CODE asc;";
    d.columns = {{"CODE", "Code", 1296}, {"PLACE", "Location name", 8281}};
    d.sortMap = {"CODE", "PLACE"};
    d.initialSort = "CODE";
    d.find = ListPrompt{"Code:", 7130, "CODE", FindKind::Equal, ""};
    d.search = ListPrompt{"Place:", 7130, "PLACE", FindKind::Contains, ""};
    return d;
}

// Answers every prompt with the text and presses OK on every notice, as soon as it shows.
class Answerer {
public:
    explicit Answerer(const QString& text) {
        m_timer.setInterval(0);
        QObject::connect(&m_timer, &QTimer::timeout, [text] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog || !dialog->isVisible())
                return;
            if (auto* box = dialog->findChild<QLineEdit*>("txtInput"))
                box->setText(text);
            if (auto* ok = dialog->findChild<QAbstractButton*>("cmdOK"))
                ok->click();
        });
        m_timer.start();
    }

private:
    QTimer m_timer;
};

void BM_OpenWindow(benchmark::State& state) {
    for (auto _ : state) {
        ListWindow window(Locations());
        window.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(window.Data1().AbsolutePosition());
    }
}

void Click(benchmark::State& state, const char* button, const QString& typed, int expectedRows) {
    ListWindow window(Locations());
    window.show();
    QApplication::processEvents();
    QAbstractButton* b = window.findChild<QAbstractButton*>(button);
    Answerer answerer(typed);
    for (auto _ : state) {
        b->click();
        if (window.Data1().RecordCount() != expectedRows)
            state.SkipWithError("unexpected rows");
    }
}

void BM_FindCode(benchmark::State& state) {
    Click(state, "cmdFind", "123", kRows / 1000);
}

void BM_SearchPlace(benchmark::State& state) {
    Click(state, "cmdSearch", "o'neil", kRows / 1000);
}

void BM_HeadingClick(benchmark::State& state) {
    ListWindow window(Locations());
    window.show();
    QApplication::processEvents();
    for (auto _ : state) {
        emit window.grid()->horizontalHeader()->sectionClicked(1);
        benchmark::DoNotOptimize(window.Data1().RecordCount());
    }
}

} // namespace

BENCHMARK(BM_OpenWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindCode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchPlace)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeadingClick)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    OpenSharedConnection(dir.filePath("vornadb.mdb"));
    FillLocations();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    CloseSharedConnection();
    return 0;
}
