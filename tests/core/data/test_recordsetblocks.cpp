/*
 * Checks a cursor that fetches its rows in blocks against a model that holds the full key list.
 * RecordsetWalk fills a table with many ties and Nulls, reads the expected order with a plain
 * query, and then makes each move, search, addition and deletion on both sides, comparing them
 * after the step. The steps build on each other, since the model carries its position from one to
 * the next, so changing or reordering one alters what the later ones expect. The second part
 * checks the speed side: with the real table definitions and indexes, it asks SQLite how it would
 * run the block reads of each list order and accepts no sorting.
 */
#include "support/dbfixture.h"

#include "core/data/dberror.h"
#include "core/data/keyedselect.h"
#include "core/data/listorders.h"
#include "core/data/recordset.h"
#include "core/data/tabledefs.h"
#include "core/data/tablesql.h"

#include <QSqlRecord>

namespace {

// A selection and the same rows read whole: its SELECT with the tie between equal rows written
// out (key order, backwards when every term of the order descends).
struct WalkCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    const char* sql;
    // Used for both statements, so sql and fullSql need the same placeholders in the same order.
    QVariantList binds;
    const char* fullSql;
};

// In these full statements, the order term 1 means the first result column, which is the key. It
// is written "1 desc" only where both terms of the selection descend; one ascending term is enough
// to keep the ties in rising key order.
const WalkCase kWalks[] = {
    {"AscendingWithNulls", "select * from WALK order by A, B", {}, "select vorna_rowid from WALK order by A, B, 1"},
    {"MixedDirections",
     "select * from WALK order by A desc, B",
     {},
     "select vorna_rowid from WALK order by A desc, B, 1"},
    {"AllDescendingWithACondition",
     "select * from WALK where C <> ? order by A desc, B desc",
     {"c7"},
     "select vorna_rowid from WALK where C <> ? order by A desc, B desc, 1 desc"},
    {"Expressions",
     "select B, C, A from WALK order by upper(B) desc, A + 0",
     {},
     "select vorna_rowid from WALK order by upper(B) desc, A + 0, 1"},
    {"NullsWhereAsked",
     "select * from WALK order by B desc nulls first, A nulls last",
     {},
     "select vorna_rowid from WALK order by B desc nulls first, A nulls last, 1"},
    {"KeyOrder", "select * from WALK", {}, "select vorna_rowid from WALK order by 1"},
    {"Aliased",
     "select W.* from WALK W where W.A > ? order by W.B, W.A desc",
     {1},
     "select W.vorna_rowid from WALK W where W.A > ? order by W.B, W.A desc, 1"},
};

// Lets the test framework show a failing case by its name instead of its raw bytes.
void PrintTo(const WalkCase& walk, std::ostream* os) {
    *os << walk.name;
}

// Must not be a multiple of 7, or the multiplication in SetUp would repeat rows instead of
// visiting each number once. It must also leave more than 900 rows in every selection.
constexpr int kRows = 1500;

// What the recordset should show: the fully read list and the current position.
struct Expected {
    std::vector<qint64> keys;
    int pos = 0;
    bool deleted = false; // the current row was deleted; `pos` is the row that followed it
    int size() const { return int(keys.size()); }
};

// The base fixture supplies the two connections, and the parameter picks the selection, so the one
// long walk runs once for each entry of kWalks.
class RecordsetWalk : public TwoStations, public ::testing::WithParamInterface<WalkCase> {
protected:
    void SetUp() override {
        TwoStations::SetUp();
        ExecuteSQL("CREATE TABLE WALK (vorna_rowid INTEGER PRIMARY KEY, A INTEGER, B TEXT COLLATE NOCASE, "
                   "C TEXT COLLATE NOCASE)");
        Transaction t;
        for (int k = 0; k < kRows; ++k) {
            // Many rows tie in A and B, some hold Null, and the file is not in their order.
            const int i = (k * 7) % kRows;
            // For k = 1, i is 7, giving A = 0, B = 'B19' (7 * 37 % 40) and C = 'c7'. For k = 0, A
            // and B are both Null. B changes between upper and lower case to test the case-blind
            // order, and each C value occurs three times.
            ExecuteSQL("INSERT INTO WALK (A, B, C) VALUES (?, ?, ?)",
                       {i % 11 == 0 ? QVariant() : QVariant(i % 7),
                        i % 13 == 0 ? QVariant() : QVariant(QString(i % 3 ? "B%1" : "b%1").arg(i * 37 % 40)),
                        QString("c%1").arg(i % 500)});
        }
        t.Commit();
    }

    // Takes the whole order from SQLite in one query, without the block logic under test.
    std::vector<qint64> fullList() const {
        std::vector<qint64> keys;
        QSqlQuery q = Query(GetParam().fullSql, GetParam().binds);
        while (q.next())
            keys.push_back(q.value(0).toLongLong());
        return keys;
    }

    // Reads the value straight from the table by key, so the comparison does not depend on the
    // recordset's own copy.
    QString c(qint64 key) const {
        QSqlQuery q = Query("SELECT C FROM WALK WHERE vorna_rowid = ?", {key});
        return q.next() ? q.value(0).toString() : QString();
    }

    // Asks for the position, which can itself make the recordset work it out. Steps meant to run
    // before that must not call this.
    void check(Recordset& rs, const Expected& e, const std::string& step) const {
        SCOPED_TRACE(step);
        ASSERT_EQ(rs.RecordCount(), e.size());
        ASSERT_EQ(rs.AbsolutePosition(), e.pos);
        EXPECT_EQ(rs.IsBOF(), e.pos < 0 || e.size() == 0);
        // After the last row is deleted, the position equals the size, yet the end is reached only
        // with the next move. With three rows, deleting the third gives position 2, size 2 and no
        // end state.
        EXPECT_EQ(rs.IsEOF(), (e.pos >= e.size() && !e.deleted) || e.size() == 0);
        if (e.deleted) {
            EXPECT_EQ(ErrorOf([&] { rs.Bookmark(); }), kErrNoCurrentRecord);
        } else if (e.pos >= 0 && e.pos < e.size()) {
            EXPECT_EQ(rs.Bookmark(), e.keys[e.pos]);
        }
    }

    // The first row from `from` on whose C matches, as Find compares it.
    int expectedFind(const Expected& e, int from, const std::function<bool(const QString&)>& match) const {
        for (int p = std::max(from, 0); p < e.size(); ++p)
            if (match(c(e.keys[p])))
                return p;
        return e.size();
    }
};

TEST_P(RecordsetWalk, EveryPositionMatchesTheFullyReadSelection) {
    Recordset rs(GetParam().sql, GetParam().binds);
    ASSERT_FALSE(rs.IsReadOnly());
    Expected e{fullList()};
    const int n = e.size();
    // The moves below use fixed distances and need room. The smallest selection is the aliased
    // one: A > 1 also drops the Nulls and leaves 973 rows.
    ASSERT_GT(n, 900);
    check(rs, e, "open");

    // Runs the move, then sets the model to the position the caller worked out. With quiet, the
    // comparison is left out, so the recordset is not asked for its position between moves.
    const auto step = [&](const std::string& name, const std::function<void()>& ours, int pos, bool quiet = false) {
        ours();
        e.pos = pos;
        e.deleted = false;
        if (!quiet)
            check(rs, e, name);
    };
    step(
        "last", [&] { rs.MoveLast(); }, n - 1);
    for (int i = 1; i <= 3; ++i)
        step(
            "previous from the last", [&] { rs.MovePrevious(); }, n - 1 - i);
    step(
        "to the middle", [&] { rs.Move(n / 2); }, n / 2);
    // A run this long goes past the end of a fetched block, so rows must join up across blocks
    // without a gap or a repeat.
    for (int i = 1; i <= 140; ++i)
        step(
            "next from the middle " + std::to_string(i), [&] { rs.MoveNext(); }, n / 2 + i);
    step(
        "near the start", [&] { rs.Move(5); }, 5);
    // The last pass, with i at -1, steps before the first row. That is allowed once, and the move
    // after it is the error.
    for (int i = 4; i >= -1; --i)
        step(
            "previous to the start", [&] { rs.MovePrevious(); }, i);
    EXPECT_EQ(ErrorOf([&] { rs.MovePrevious(); }), kErrNoCurrentRecord);
    step(
        "next from before the first", [&] { rs.MoveNext(); }, 0);

    // A bookmark far from the rows read, and moves from it before its position is asked.
    const int marked = n * 3 / 4;
    step(
        "bookmark", [&] { EXPECT_TRUE(rs.SetBookmark(e.keys[marked])); }, marked, true);
    for (int i = 1; i <= 70; ++i) {
        step(
            "next from the bookmark", [&] { rs.MoveNext(); }, marked + i, true);
        // Compares the key only; the position is first asked after the 70 moves, when it must
        // still come out right.
        EXPECT_EQ(rs.Bookmark(), e.keys[marked + i]);
    }
    check(rs, e, "after the bookmark");
    step(
        "bookmark again", [&] { EXPECT_TRUE(rs.SetBookmark(e.keys[marked])); }, marked, true);
    for (int i = 1; i <= 70; ++i)
        step(
            "previous from the bookmark", [&] { rs.MovePrevious(); }, marked - i, true);
    check(rs, e, "before the bookmark");

    // Find runs from the current row on.
    const QString wanted = c(e.keys[e.pos + 40]).toUpper();
    const auto equal = [&](const QString& v) { return v.compare(wanted, Qt::CaseInsensitive) == 0; };
    const int equalAt = expectedFind(e, e.pos, equal);
    step(
        "find equal", [&] { EXPECT_TRUE(rs.Find("C", Recordset::FindOp::Equal, wanted)); }, equalAt);
    // The search includes the current row, so repeating it stays in place.
    step(
        "find equal again from it", [&] { EXPECT_TRUE(rs.Find("C", Recordset::FindOp::Equal, wanted)); }, equalAt);
    // Covers c49 and c490 to c499, so several rows match and the second search below has something
    // to find after the first.
    const auto like = [](const QString& v) { return v.startsWith("c49", Qt::CaseInsensitive); };
    step(
        "first", [&] { rs.MoveFirst(); }, 0);
    const int likeAt = expectedFind(e, 0, like);
    step(
        "find like", [&] { EXPECT_TRUE(rs.Find("C", Recordset::FindOp::Like, "C49%")); }, likeAt);
    step(
        "next after the found", [&] { rs.MoveNext(); }, likeAt + 1);
    const int likeAgain = expectedFind(e, likeAt + 1, like);
    step(
        "find like again", [&] { EXPECT_TRUE(rs.Find("C", Recordset::FindOp::Like, "C49%")); }, likeAgain);
    step(
        "find nothing", [&] { EXPECT_FALSE(rs.Find("C", Recordset::FindOp::Equal, "none")); }, n);

    // Rows added here join the end; a deleted row stays current until the next move.
    const auto add = [&](const QString& value) {
        rs.AddNew();
        rs.setField("C", value);
        rs.Update();
        QSqlQuery q = Query("SELECT max(vorna_rowid) FROM WALK");
        ASSERT_TRUE(q.next());
        e.keys.push_back(q.value(0).toLongLong());
        e.pos = e.size() - 1;
        e.deleted = false;
    };
    add("added1");
    check(rs, e, "added");
    step(
        "previous from the added", [&] { rs.MovePrevious(); }, e.size() - 2);
    step(
        "next to the added", [&] { rs.MoveNext(); }, e.size() - 1);
    step(
        "first", [&] { rs.MoveFirst(); }, 0);
    step(
        "find the added", [&] { EXPECT_TRUE(rs.Find("C", Recordset::FindOp::Equal, "ADDED1")); }, e.size() - 1);

    // Erasing the key makes the position point at the row that followed. After deleting row 10,
    // the next move therefore stays at 10, and the one before it is 9.
    const auto remove = [&](const std::string& name) {
        rs.Delete();
        e.keys.erase(e.keys.begin() + e.pos);
        e.deleted = true;
        check(rs, e, name);
    };
    step(
        "to row 10", [&] { rs.Move(10); }, 10);
    remove("deleted row 10");
    step(
        "next after the deleted", [&] { rs.MoveNext(); }, 10);
    step(
        "previous", [&] { rs.MovePrevious(); }, 9);
    // The added row holds the last place, so size - 2 is the final row of the selection proper.
    // Deleting it tests the step from the sorted rows to the added ones.
    step(
        "to the row before the added", [&] { rs.Move(e.size() - 2); }, e.size() - 2);
    remove("deleted the last of the selection");
    step(
        "next after it is the added", [&] { rs.MoveNext(); }, e.size() - 1);
    step(
        "last", [&] { rs.MoveLast(); }, e.size() - 1);
    remove("deleted the added");
    step(
        "next after the deleted last", [&] { rs.MoveNext(); }, e.size());
    step(
        "previous from the end", [&] { rs.MovePrevious(); }, e.size() - 1);

    // A requery reads the selection again; rows added here that still belong to it stay at the end.
    add("added2");
    add("added3");
    // Copied before the requery, because the model's list is replaced just below.
    const std::vector<qint64> added(e.keys.end() - 2, e.keys.end());
    rs.Requery();
    e.keys = fullList();
    std::vector<qint64> stay;
    for (qint64 key : added) {
        // The full query sorts the added rows in, so they are taken out and put back at the end.
        // Where nothing is erased, the row fails the condition: added rows have Null in A, so W.A
        // > 1 drops both of them.
        if (std::erase(e.keys, key) > 0)
            stay.push_back(key);
    }
    e.keys.insert(e.keys.end(), stay.begin(), stay.end());
    e.pos = 0;
    e.deleted = false;
    check(rs, e, "requeried");
    step(
        "last after the requery", [&] { rs.MoveLast(); }, e.size() - 1);

    // Every row shows its values, and a walk from either end meets every row in order.
    const int cColumn = int(rs.FieldNames().indexOf("C"));
    for (int p = 0; p < e.size(); ++p)
        ASSERT_EQ(rs.ValueAt(p, cColumn).toString(), c(e.keys[p])) << p;
    rs.MoveFirst();
    // The move in the loop header also runs after the last row, so the loop ends in the end state
    // checked next; the backward walk ends before the first row in the same way.
    for (int p = 0; p < e.size(); ++p, rs.MoveNext())
        ASSERT_EQ(rs.Bookmark(), e.keys[p]) << p;
    EXPECT_TRUE(rs.IsEOF());
    rs.MoveLast();
    for (int p = e.size() - 1; p >= 0; --p, rs.MovePrevious())
        ASSERT_EQ(rs.Bookmark(), e.keys[p]) << p;
    EXPECT_TRUE(rs.IsBOF());
}

INSTANTIATE_TEST_SUITE_P(Selections, RecordsetWalk, ::testing::ValuesIn(kWalks),
                         [](const ::testing::TestParamInfo<WalkCase>& info) { return std::string(info.param.name); });

// The orders of the list windows, as the windows write them.
const std::pair<const char*, QString> kListOrders[] = {
    {"COMMLOG", "LOG_DATE, LOG_TIME"},
    {"COMMLOG", "LOG_TIME Asc, LOG_DATE Asc"},
    {"JOURNAL", "JRN_DATE, JRN_TIME"},
    {"JOURNAL", "JRN_TIME Asc, JRN_DATE Asc"},
    {"tblICR", kIcrListOrder},
    {"tblICR", kIcrYearOrder},
    {"tblICR", "ReportType Desc, IncidNo"},
    {"tblICR", "ICRstatus, IncidNo Desc"},
    {"tblICR", "StartDate Desc, StartTime Desc"},
    {"tblICR", "StartTime Desc, StartDate Desc"},
    {"tblICR", "IncidNo Desc"},
    {"tblICR", "ICRlocation, IncidNo"},
    {"tblICR", "Author, IncidNo"},
    {"tblPERSONNEL", "LastName,FirstName"},
};

// Lists the steps SQLite would take without running the statement; column 3 of the result holds
// the text of a step. The values are bound as in a real read.
QStringList Plan(const Statement& statement) {
    QSqlQuery q = PrepareBound(Db(), "EXPLAIN QUERY PLAN " + statement.sql, statement.binds);
    EXPECT_TRUE(q.exec()) << statement.sql.toStdString();
    QStringList steps;
    while (q.next())
        steps << q.value(3).toString();
    return steps;
}

// Each block of a list order is read from an index: the first and last rows, and the rows after and
// before any row, with or without Nulls in its order.
TEST(ListOrders, EveryBlockOfAListOrderIsReadFromAnIndexWithoutSorting) {
    QTemporaryDir dir;
    OpenSharedConnection(dir.filePath("vornadb.mdb"));
    ReadStructureData();
    for (const char* table : {"COMMLOG", "JOURNAL", "tblICR", "tblPERSONNEL"}) {
        const TableDefinition& def = gTableDefs[TableIndex(table)];
        // The tables stay empty. The plan is chosen from the tables and indexes that exist, so
        // rows are not needed, but the indexes must be made before any plan is asked for.
        ExecuteSQL(CreateTableSql(def));
        for (const QString& sql : CreateIndexSql(def))
            ExecuteSQL(sql);
    }
    for (const auto& [table, order] : kListOrders) {
        const std::optional<KeyedSelect> select =
            KeyedSelect::Parse(Db(), QString("select * from %1 order by %2").arg(table, order), {});
        ASSERT_TRUE(select) << table;
        // With no conditions, reading forward gives the first block and reading backward the last.
        std::vector<Statement> reads = {select->rows({}, 0, true, 50), select->rows({}, 0, false, 50)};
        for (const QVariant& value : {QVariant("x"), QVariant()}) {
            // A made-up row to continue from: key 1, then one value repeated ten places beyond the
            // column count. It is tried once with text and once with Null, because SQL comparisons
            // treat Null differently and the conditions must use an index in both cases.
            QVariantList row{1};
            for (int c = 0; c < select->columnNames().size() + 10; ++c)
                row << value;
            for (bool forward : {true, false})
                for (const KeyedSelect::Part& part : select->seek(row, forward, false))
                    reads.push_back(select->rows(part.conditions, part.fixed, forward, 50));
        }
        for (const Statement& read : reads) {
            const QStringList plan = Plan(read);
            // SQLite reports a sort as "TEMP B-TREE", which would mean reading the matching rows
            // before giving the first. The second check also rules out a plain scan of the table,
            // whose step names no index.
            EXPECT_FALSE(plan.join('|').contains("TEMP B-TREE"))
                << order.toStdString() << ": " << read.sql.toStdString();
            EXPECT_TRUE(plan.join('|').contains("INDEX")) << order.toStdString() << ": " << read.sql.toStdString();
        }
    }
    // Closed before the temporary folder is destroyed at the end of the test, so the database file
    // is free to be removed.
    CloseSharedConnection();
}

} // namespace
