// Search of the messages of a communications log of 1,000,000 entries, through the log window's
// Search button, its prompt and notice answered at once: a tag held by one entry, a building
// named by about 500, and two letters that the text index cannot narrow by. Beside each: the bare
// LIKE scan that gives the same rows (the count and the first screen), the same read narrowed by
// the text index, and a plain table view filled from that read and painted. The log is written three
// times: in English letters alone, with a name beyond them (Gómez, Łukasz, Dvořák, ...) in 5 % of
// its entries ("Some"), and with one in every entry ("Beyond").
#include "benchdb.h"
#include "benchwindow.h"

#include "core/data/database.h"
#include "core/data/tabledefs.h"
#include "core/data/tablesql.h"
#include "core/data/textindex.h"
#include "logs/frmCommunication.h"

#include "answerer.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>
#include <QTableView>

namespace {

constexpr int kEntries = 1000000;
constexpr int kScreen = 50;

// The tag of entry n: six hexadecimal digits spread over the entries.
QString Tag(qint64 n) {
    return QString("%1").arg((n * 2654435761LL) % 16777216, 6, 16, QChar('0')).toUpper();
}

enum class Letters { English, Some, Beyond };

// The names of the entries: in English letters alone, or beyond them; eight characters each.
constexpr const char* kEnglishNames = "Smith   Jones   Brown   Miller  Davis   Wilson  Taylor  Clark   ";
constexpr const char* kBeyondNames = "Gómez   Łukasz  Dvořák  Öztürk  Nuñez   Šimek   Jørgen  Müller  ";

QString DatabaseOf(Letters letters) {
    static const QString folder = QFileInfo(Db().databaseName()).path();
    const char* names[] = {"vornadb.mdb", "some.mdb", "beyond.mdb"};
    return QDir(folder).filePath(names[int(letters)]);
}

// Signs the shared connection on to the log of the letters.
void Use(Letters letters) {
    if (Db().databaseName() != DatabaseOf(letters))
        OpenSharedConnection(DatabaseOf(letters));
}

void FillLog(Letters letters) {
    Use(letters);
    const TableDefinition& commlog = gTableDefs[TableIndex("COMMLOG")];
    ExecuteSQL(CreateTableSql(commlog));
    for (const QString& sql : CreateIndexSql(commlog))
        ExecuteSQL(sql);
    // Of every twenty entries, so many name someone beyond English letters.
    const int beyond = letters == Letters::English ? 0 : letters == Letters::Some ? 1 : 20;
    Transaction t;
    ExecuteSQL("WITH RECURSIVE i(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM i WHERE n + 1 < ?) "
               "INSERT INTO COMMLOG (LOG_DATE, LOG_TIME, UNIT_TO, UNIT_FR, MESSAGE) "
               "SELECT date('2000-01-01', '+' || (n / 500) || ' days'), "
               "date('2000-01-01', '+' || (n / 500) || ' days') || ' ' || time((n % 500) * 172, 'unixepoch'), "
               "'UNIT' || (n % 97), 'DESK' || (n % 13), "
               "'Entry ' || n || ': ' || rtrim(substr(iif(n % 20 < ?, ?, ?), 1 + 8 * ((n / 3) % 8), 8)) || ' ' || "
               "substr('PatrolGate  Alarm Radio Fire  Medic ', 1 + 6 * (n % 6), 6) || "
               "' unit reports ' || substr('secure  checked cleared open    ', 1 + 8 * (n % 4), 8) || ' at bldg ' || "
               "(n % 1999) || ', tag ' || printf('%06X', (n * 2654435761) % 16777216) || '.' FROM i",
               {kEntries, beyond, kBeyondNames, kEnglishNames});
    t.Commit();
    CreateTextIndexes(Db());
}

void Fill() {
    for (Letters letters : {Letters::Some, Letters::Beyond, Letters::English})
        FillLog(letters);
}

struct Case {
    QString typed;
    int rows; // -1: as many as the bare scan counts
    Letters letters = Letters::English;
};

const Case kOneTag{"tag " + Tag(777777), 1};
const Case kBuilding{"bldg 1234,", 500};
const Case kTwoLetters{"7c", -1};
const Case kOneTagSome{"tag " + Tag(777777), 1, Letters::Some};
const Case kTwoLettersSome{"rk", -1, Letters::Some};
const Case kOneTagBeyond{"tag " + Tag(777777), 1, Letters::Beyond};
const Case kTwoLettersBeyond{"óm", -1, Letters::Beyond};

void Ours(benchmark::State& state, const Case& c) {
    Use(c.letters);
    frmCommunication window;
    Show(window);
    QAbstractButton* search = window.findChild<QAbstractButton*>("cmdSearch");
    Answerer answerer(c.typed);
    for (auto _ : state) {
        search->click();
        QApplication::processEvents();
    }
    QSqlQuery count = Query("select count(*) from COMMLOG where MESSAGE like ?", {"%" + c.typed + "%"});
    const int rows = c.rows >= 0 ? c.rows : count.next() ? count.value(0).toInt() : -1;
    count.finish();
    if (window.Data1().RecordCount() != rows)
        state.SkipWithError(QString("unexpected rows: %1 of %2").arg(window.Data1().RecordCount()).arg(rows).toStdString().c_str());
    state.counters["rows"] = window.Data1().RecordCount();
}

const QString kOrder = " order by LOG_DATE, LOG_TIME";

void BareScan(benchmark::State& state, const Case& c) {
    Use(c.letters);
    const QString pattern = "%" + c.typed + "%";
    for (auto _ : state) {
        Bare("select count(*) from COMMLOG where MESSAGE like ?", {pattern});
        Bare("select * from COMMLOG where MESSAGE like ?" + kOrder + " limit " + QString::number(kScreen), {pattern});
    }
}

QString IndexedWhere() {
    return " where MESSAGE like ? and vorna_rowid in (select rowid from COMMLOG_text where COMMLOG_text match ?)";
}

void BareIndex(benchmark::State& state, const Case& c) {
    Use(c.letters);
    const QVariantList binds{"%" + c.typed + "%", '"' + c.typed + '"'};
    for (auto _ : state) {
        Bare("select count(*) from COMMLOG" + IndexedWhere(), binds);
        Bare("select * from COMMLOG" + IndexedWhere() + kOrder + " limit " + QString::number(kScreen), binds);
    }
}

// A plain table view of the window's size, filled from the narrowed read of the first screen and
// painted.
void PlainView(benchmark::State& state, const Case& c) {
    Use(c.letters);
    const QVariantList binds{"%" + c.typed + "%", '"' + c.typed + '"'};
    QTableView view;
    view.resize(1600, 1000);
    view.show();
    int rows = 0;
    for (auto _ : state) {
        Bare("select count(*) from COMMLOG" + IndexedWhere(), binds);
        rows = ShowFirstScreen(
            view, "select * from COMMLOG" + IndexedWhere() + kOrder + " limit " + QString::number(kScreen), binds);
    }
    state.counters["rows"] = rows;
}

} // namespace

BENCHMARK_CAPTURE(Ours, OneTag, kOneTag)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BareScan, OneTag, kOneTag)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BareIndex, OneTag, kOneTag)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PlainView, OneTag, kOneTag)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Ours, Building, kBuilding)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BareScan, Building, kBuilding)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BareIndex, Building, kBuilding)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PlainView, Building, kBuilding)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Ours, TwoLetters, kTwoLetters)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BareScan, TwoLetters, kTwoLetters)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Ours, OneTagSome, kOneTagSome)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BareIndex, OneTagSome, kOneTagSome)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Ours, TwoLettersSome, kTwoLettersSome)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BareScan, TwoLettersSome, kTwoLettersSome)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Ours, OneTagBeyond, kOneTagBeyond)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BareIndex, OneTagBeyond, kOneTagBeyond)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Ours, TwoLettersBeyond, kTwoLettersBeyond)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BareScan, TwoLettersBeyond, kTwoLettersBeyond)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return RunOverDatabase(argc, argv, Fill);
}
