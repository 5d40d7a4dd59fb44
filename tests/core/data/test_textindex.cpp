/*
 * Exercises the text index that narrows LIKE searches in the MESSAGE column of COMMLOG. A search
 * asks NarrowedByTextIndex for an extra condition and keeps its own LIKE, so the index only picks
 * candidates; the tests compare the result with a plain scan of the table. Triggers carry writes
 * from both connections into the index, and the tests change rows, rights, keys and the index
 * itself to see that the two agree. An incomplete or damaged index is passed over until
 * EnsureTextIndexes makes it again.
 */
#include "core/data/database.h"
#include "core/data/dberror.h"
#include "core/data/maintenance.h"
#include "core/data/recordset.h"
#include "core/data/tablerights.h"
#include "core/data/tabledefs.h"
#include "core/data/tablesql.h"
#include "core/data/textfold.h"
#include "core/data/textindex.h"

#include "support/dbfixture.h"
#include "support/errorof.h"
#include "support/filebytes.h"

#include <gtest/gtest.h>

namespace {

class TextIndexTest : public TwoStations {
protected:
    // The structure data must be read before CreateTableSql can take the COMMLOG definition. The
    // twelve rows go in before the index is created, so CreateTextIndexes has to take up rows
    // already there, one of them with a Null message. Their keys run from 1 to 12, and later tests
    // rely on that.
    void SetUp() override {
        TwoStations::SetUp();
        ReadStructureData();
        ExecuteSQL(CreateTableSql(gTableDefs[TableIndex("COMMLOG")]));
        int minute = 0;
        for (const QVariant& message :
             {QVariant("Gate ÄBC secure"), QVariant("gate äbc open"), QVariant("GATE ABC closed"),
              QVariant("100% secure"), QVariant("lot_7 checked"), QVariant("lot77 checked"), QVariant("say \"hi\" now"),
              QVariant(), QVariant("Straße Ünit 4"), QVariant("STRASSE ünit 4"), QVariant("a-b-c radio"),
              QVariant("🚓🚓 car")})
            add(message, ++minute);
        CreateTextIndexes(Db());
    }

    void add(const QVariant& message, int minute) {
        ExecuteSQL("INSERT INTO COMMLOG (LOG_DATE, LOG_TIME, MESSAGE) VALUES ('2026-03-05', ?, ?)",
                   {QString("1899-12-30 10:%1:00").arg(minute % 60, 2, 10, QChar('0')), message});
    }

    // The keys of the rows that the LIKE pattern gives, in the log's order, read by every row or
    // narrowed by the index where it can narrow.
    QList<qint64> found(const QString& pattern, bool narrowed, bool folded = false) {
        QString sql = "SELECT vorna_rowid FROM COMMLOG WHERE " + (folded ? FoldedLike("MESSAGE") : "MESSAGE LIKE ?");
        QVariantList binds{pattern};
        // The condition is asked for in both modes but added only when narrowed is set. If the
        // index cannot serve the pattern there is no condition, and the narrowed search becomes
        // the plain scan.
        if (const auto condition = NarrowedByTextIndex(Db(), "COMMLOG", "MESSAGE", pattern); narrowed && condition) {
            // Joined to the LIKE with AND, so a row that the index gives too much is still
            // dropped, but one that it misses is lost.
            sql += " AND " + condition->sql;
            binds += condition->binds;
        }
        QSqlQuery q = Query(sql + " ORDER BY LOG_DATE, LOG_TIME", binds);
        QList<qint64> keys;
        while (q.next())
            keys << q.value(0).toLongLong();
        return keys;
    }

    // The scan is the measure: the keys and their order must agree. A pattern that cannot be
    // narrowed passes trivially, so tests that need the index in use also assert
    // NarrowedByTextIndex.
    void expectSameRowsAsTheScan(const QStringList& patterns) {
        for (const QString& pattern : patterns)
            EXPECT_EQ(found(pattern, true), found(pattern, false)) << pattern.toStdString();
    }

    // Patterns with and without a run of three characters between the wildcards.
    const QStringList patterns = {"%gate%",   "%GATE ä%", "%äbc%",    "%ÄBC%",     "%0% s%",
                                  "%t_7%",    "%lot%7%",  "%\"hi\"%", "%strasse%", "%ünit%",
                                  "%Ünit 4%", "%a-b-c%",  "%🚓🚓 %",    "%nothing%", "%gate%secure%"};
};

TEST_F(TextIndexTest, NarrowedSearchGivesTheRowsOfTheScanInTheirOrder) {
    expectSameRowsAsTheScan(patterns);
    EXPECT_TRUE(NarrowedByTextIndex(Db(), "COMMLOG", "MESSAGE", "%gate%secure%"));
    EXPECT_EQ(found("%gate%", true).size(), 3);
    EXPECT_EQ(found("%äbc%", true).size(), 1); // LIKE folds only the English letters
    // Without a run of three characters there is nothing to narrow by: the scan alone reads.
    for (const QString pattern : {"%ab%", "%", "%_%", "%t_7", "%🚓🚓%"})
        EXPECT_FALSE(NarrowedByTextIndex(Db(), "COMMLOG", "MESSAGE", pattern)) << pattern.toStdString();
    EXPECT_FALSE(NarrowedByTextIndex(Db(), "COMMLOG", "UNIT_TO", "%gate%"));
}

// The search folds each letter as its capital (ß as SS, ı as I, ﬁ as FI): the index, which folds the
// case of each letter alone, still finds every row that the folded search matches.
TEST_F(TextIndexTest, NarrowedFoldedSearchGivesTheRowsOfTheFoldedScan) {
    for (const char* message : {"ışık yok", "IŞIK VAR", "ﬁle closed", "official file", "isik"})
        add(message, 30);
    const QList<std::pair<QString, int>> patterns = {
        {"%STRASSE%", 2}, {"%straße%", 2}, {"%stras%", 2},  {"%ASSE Ü%", 2}, {"%sse%", 2},
        {"%IŞIK%", 2},    {"%ışık%", 2},   {"%işik v%", 1}, {"%FILE%", 2},   {"%ﬁle c%", 1},
    };
    for (const auto& [pattern, rows] : patterns) {
        EXPECT_EQ(found(pattern, true, true), found(pattern, false, true)) << pattern.toStdString();
        // The fixed count keeps the test from passing when both searches miss the same rows;
        // %STRASSE% must find both Straße and STRASSE.
        EXPECT_EQ(found(pattern, false, true).size(), rows) << pattern.toStdString();
    }
    EXPECT_TRUE(NarrowedByTextIndex(Db(), "COMMLOG", "MESSAGE", "%STRASSE%"));
    // A pasted text of any length narrows by its first runs.
    const QStringList narrowing = {"%IŞIK%", "%this%", "%visitor sign-in sheet%", "%" + QString(30000, 'a') + "%"};
    for (const QString& pattern : narrowing)
        EXPECT_TRUE(NarrowedByTextIndex(Db(), "COMMLOG", "MESSAGE", pattern)) << pattern.left(30).toStdString();
}

TEST_F(TextIndexTest, TriggersKeepTheIndexInStepWithEveryWriter) {
    add("late gate report", 40);
    onOther("UPDATE COMMLOG SET MESSAGE = 'gate moved' WHERE MESSAGE = '100% secure'");
    onOther("UPDATE COMMLOG SET MESSAGE = NULL WHERE MESSAGE = 'GATE ABC closed'");
    onOther("UPDATE COMMLOG SET LOG_DATE = '2026-03-04' WHERE MESSAGE = 'lot77 checked'");
    ExecuteSQL("DELETE FROM COMMLOG WHERE MESSAGE = 'Gate ÄBC secure'");
    onOther("INSERT INTO COMMLOG (LOG_DATE, MESSAGE) VALUES ('2026-03-01', 'other gate')");
    expectSameRowsAsTheScan(patterns + QStringList{"%late%", "%moved%"});
    // Three gate rows at the start, plus late gate report, gate moved and other gate, less the one
    // set to Null and the one deleted: 3 + 3 - 2 = 4.
    EXPECT_EQ(found("%gate%", true).size(), 4);
    // The integrity-check of FTS5 with rank 1 also compares the index with the rows of the table
    // it indexes, so a stale or missing entry gives an error.
    EXPECT_EQ(
        ErrorOf([] { ExecuteSQL("INSERT INTO COMMLOG_text (COMMLOG_text, rank) VALUES ('integrity-check', 1)"); }), 0);
}

TEST_F(TextIndexTest, AnIncompleteIndexIsNotUsedUntilItIsMadeAgain) {
    ExecuteSQL("DROP TRIGGER COMMLOG_text_update");
    EXPECT_FALSE(NarrowedByTextIndex(Db(), "COMMLOG", "MESSAGE", "%gate%"));
    // With the update trigger gone this change does not reach the index, which still holds the old
    // text; it has to be made again before %renamed% can be found through it.
    ExecuteSQL("UPDATE COMMLOG SET MESSAGE = 'renamed' WHERE MESSAGE = 'gate äbc open'");
    EnsureTextIndexes(Db());
    expectSameRowsAsTheScan(patterns + QStringList{"%renamed%"});
}

// The statements that name the index, its tables or its triggers otherwise than as the program does.
const QStringList kIndexReads = {
    "SELECT * FROM COMMLOG_text_data",
    "SELECT * FROM main.\"commlog_TEXT_data\"",
    "SELECT * FROM [COMMLOG_text_docsize]",
    "SELECT * FROM `COMMLOG_TEXT_IDX`",
    "SELECT * FROM 'COMMLOG_text_config'",
    "WITH c AS (SELECT block FROM COMMLOG_text_data) SELECT count(*) FROM c",
    "SELECT (SELECT count(*) FROM commlog_text_docsize)",
    "SELECT 1 WHERE EXISTS (SELECT 1 FROM main.COMMLOG_text_idx)",
    "SELECT rowid FROM COMMLOG_text WHERE COMMLOG_text MATCH 'gate'",
    "SELECT MESSAGE FROM Commlog_Text",
    "WITH COMMLOG_text_insert AS (SELECT * FROM COMMLOG_text_data) SELECT count(*) FROM COMMLOG_text_insert",
    "WITH COMMLOG_text_update AS (SELECT MESSAGE FROM COMMLOG) SELECT * FROM COMMLOG_text_update",
};
// Covers the index's own commands such as delete-all and rebuild, plain row changes, writes to its
// inner tables, several ways of quoting the names, and a WITH name that equals that of a trigger.
// Each is refused to the three accounts tested, even to the one that may insert into COMMLOG.
const QStringList kIndexWrites = {
    "INSERT INTO COMMLOG_text (COMMLOG_text, rowid, MESSAGE) VALUES ('delete', 1, 'Gate ÄBC secure')",
    "INSERT INTO COMMLOG_text (COMMLOG_text) VALUES ('delete-all')",
    "INSERT INTO main.\"commlog_text\" (commlog_text) VALUES ('optimize')",
    "INSERT INTO [COMMLOG_text] ([COMMLOG_text]) VALUES ('rebuild')",
    "INSERT INTO COMMLOG_text (COMMLOG_text, rank) VALUES ('merge', 500)",
    "INSERT INTO COMMLOG_text (rowid, MESSAGE) VALUES (99, 'planted')",
    "DELETE FROM COMMLOG_text WHERE rowid = 1",
    "UPDATE COMMLOG_text SET MESSAGE = 'x' WHERE rowid = 1",
    "UPDATE COMMLOG_text_data SET block = x'00'",
    "DELETE FROM main.[COMMLOG_text_idx]",
    "INSERT INTO commlog_text_docsize VALUES (999, x'00')",
    "REPLACE INTO COMMLOG_text_config VALUES ('version', 4)",
    "WITH c AS (SELECT 1) INSERT INTO COMMLOG_text (COMMLOG_text) VALUES ('delete-all')",
    "WITH COMMLOG_text_insert AS (SELECT 1) INSERT INTO COMMLOG_text (COMMLOG_text) VALUES ('delete-all')",
    "INSERT INTO COMMLOG_text_data SELECT id + 1000, block FROM COMMLOG_text_data",
};

struct IndexAccount {
    const char* name;
    QSet<TableOp> rights;
};

TEST_F(TextIndexTest, TheIndexIsReadWithTheReadRightOfItsTableAndWrittenByNoStatement) {
    QSet<TableOp> rights;
    // The hook reads rights by reference, so assigning to rights changes what is allowed without
    // setting the hook again. It grants nothing for names other than COMMLOG, so a permitted read
    // of the index must have been judged by the right to that table.
    SetTableRightsHook([&](const QString& table, TableOp op) { return table == "COMMLOG" && rights.contains(op); });
    for (const IndexAccount& account : {IndexAccount{"no right", {}}, IndexAccount{"insert only", {TableOp::Insert}},
                                        IndexAccount{"read only", {TableOp::Select}}}) {
        SCOPED_TRACE(account.name);
        rights = account.rights;
        const QByteArray before = FileBytes(path);
        const bool reads = account.rights.contains(TableOp::Select);
        for (const QString& sql : kIndexReads) {
            EXPECT_EQ(ErrorOf([&] { Query(sql).finish(); }), reads ? 0 : kErrNoReadPermission) << sql.toStdString();
        }
        for (const QString& sql : kIndexWrites) {
            const int error = ErrorOf([&] { ExecuteSQL(sql); });
            EXPECT_TRUE(error == kErrNoInsertPermission || error == kErrNoUpdatePermission ||
                        error == kErrNoDeletePermission)
                << sql.toStdString() << " gave " << error;
        }
        // A refused statement must leave the database file unchanged to the byte, not merely
        // return an error.
        EXPECT_EQ(FileBytes(path), before);
    }
    SetTableRightsHook({});
    EXPECT_EQ(ErrorOf([&] { ExecuteSQL("INSERT INTO COMMLOG_text (COMMLOG_text, rank) VALUES ('integrity-check', 1)"); }),
              0);
    expectSameRowsAsTheScan(patterns);
}

// Each account writes through its one right on a connection opened after its rights were set, so
// that the index opens for the write of its trigger.
TEST_F(TextIndexTest, AnyWriteOfTheTableKeepsTheIndexWhateverElseTheAccountMayDo) {
    QSet<TableOp> rights;
    SetTableRightsHook([&](const QString& table, TableOp op) { return table == "COMMLOG" && rights.contains(op); });
    const auto asFresh = [&](QSet<TableOp> only, const QString& sql) {
        // The handle is emptied first because Qt requires that no QSqlDatabase copy remains when
        // its connection is removed.
        other = QSqlDatabase();
        CloseConnection("other");
        CloseSharedConnection();
        OpenSharedConnection(path);
        other = OpenConnection("other", path);
        rights = only;
        EXPECT_EQ(ErrorOf([&] { ExecuteSQL(sql); }), 0) << sql.toStdString();
    };
    // The check needs rights that the account under test lacks, so the hook is lifted for it and
    // put back with the same rights afterwards.
    const auto expectInStep = [&](int gates) {
        const QSet<TableOp> had = rights;
        SetTableRightsHook({});
        EXPECT_EQ(
            ErrorOf([&] { ExecuteSQL("INSERT INTO COMMLOG_text (COMMLOG_text, rank) VALUES ('integrity-check', 1)"); }),
            0);
        expectSameRowsAsTheScan(patterns + QStringList{"%added%", "%moved%"});
        EXPECT_EQ(found("%gate%", true).size(), gates);
        SetTableRightsHook([&](const QString& table, TableOp op) { return table == "COMMLOG" && rights.contains(op); });
        rights = had;
    };
    // Without the read right a statement names no column of the table to read.
    asFresh({TableOp::Insert}, "INSERT INTO COMMLOG (LOG_DATE, MESSAGE) VALUES ('2026-03-06', 'gate added')");
    expectInStep(4);
    asFresh({TableOp::Update}, "UPDATE COMMLOG SET MESSAGE = 'gate moved'");
    expectInStep(13);
    asFresh({TableOp::Delete}, "DELETE FROM COMMLOG");
    expectInStep(0);
}

// The row that a REPLACE removes leaves the index with it, whichever form the statement takes.
TEST_F(TextIndexTest, EveryFormOfReplaceKeepsTheIndexInStep) {
    // COMMLOG is fully granted and the index's own name is not, so the writes of the triggers must
    // pass on the right to the table.
    SetTableRightsHook([](const QString& table, TableOp) { return table == "COMMLOG"; });
    for (const QString sql : {
             "UPDATE OR REPLACE COMMLOG SET vorna_rowid = 2 WHERE vorna_rowid = 1",
             "REPLACE INTO COMMLOG (vorna_rowid, LOG_DATE, MESSAGE) VALUES (3, '2026-03-05', 'gate replaced')",
             "INSERT OR REPLACE INTO COMMLOG (vorna_rowid, LOG_DATE, MESSAGE) VALUES (4, '2026-03-05', 'lot 9')",
         }) {
        EXPECT_EQ(ErrorOf([&] { ExecuteSQL(sql); }), 0) << sql.toStdString();
        EXPECT_EQ(
            ErrorOf([&] { onOther("INSERT INTO COMMLOG_text (COMMLOG_text, rank) VALUES ('integrity-check', 1)"); }), 0)
            << sql.toStdString();
        expectSameRowsAsTheScan(patterns + QStringList{"%replaced%", "%lot 9%"});
    }
    // The update moves row 1 onto key 2 and removes gate äbc open there; the second statement
    // swaps GATE ABC closed for gate replaced. Of the three gate rows two remain.
    EXPECT_EQ(found("%gate%", true).size(), 2);
}

TEST_F(TextIndexTest, AChangedRowIdMovesTheRowInTheIndex) {
    // Entries are held by row id, so a changed key has to remove the old entry and write one under
    // the new key. The key is set through three of its names, and the third update changes the
    // text as well.
    ExecuteSQL("UPDATE COMMLOG SET rowid = 500 WHERE MESSAGE = 'lot_7 checked'");
    onOther("UPDATE COMMLOG SET \"VORNA_ROWID\" = 501 WHERE MESSAGE = 'a-b-c radio'");
    onOther("UPDATE COMMLOG SET _rowid_ = 502, MESSAGE = 'x-y-z radio' WHERE MESSAGE = 'say \"hi\" now'");
    expectSameRowsAsTheScan(patterns + QStringList{"%x-y-z%", "%radio%"});
    // The _ in the pattern matches one character of any kind, so lot77 with key 6 is found beside
    // lot_7, now 500; their times keep the old order.
    EXPECT_EQ(found("%lot_7%", true), (QList<qint64>{500, 6}));
}

TEST_F(TextIndexTest, AnIndexOfTheEarlierUpdateTriggerIsMadeAgain) {
    ExecuteSQL("DROP TRIGGER COMMLOG_text_update");
    // The trigger has the right name, yet the index counts as incomplete: completeness depends on
    // the definition of the trigger, not just on its presence.
    ExecuteSQL("CREATE TRIGGER \"COMMLOG_text_update\" AFTER UPDATE OF \"MESSAGE\", \"vorna_rowid\" ON \"COMMLOG\" "
               "BEGIN INSERT INTO \"COMMLOG_text\" (\"COMMLOG_text\", rowid, \"MESSAGE\") VALUES ('delete', "
               "old.\"vorna_rowid\", old.\"MESSAGE\"); INSERT INTO \"COMMLOG_text\" (rowid, \"MESSAGE\") VALUES "
               "(new.\"vorna_rowid\", new.\"MESSAGE\"); END");
    EXPECT_FALSE(TextIndexesComplete(Db()));
    EnsureTextIndexes(Db());
    EXPECT_TRUE(TextIndexesComplete(Db()));
}

// Damage done to the index by another program: a search or a write that meets it marks the index
// incomplete, the search reads every row and the write is done.
TEST_F(TextIndexTest, ADamagedIndexIsSetAsideByTheSearchOrTheWriteThatMeetsIt) {
    // The delete-all command empties the index but leaves COMMLOG and the triggers, so the update
    // below asks the index to remove an entry that it no longer has.
    onOther("INSERT INTO COMMLOG_text (COMMLOG_text) VALUES ('delete-all')");
    {
        Recordset log("SELECT * FROM COMMLOG WHERE MESSAGE = 'lot77 checked'");
        log.setField("MESSAGE", "lot77 rechecked");
        EXPECT_EQ(ErrorOf([&] { log.Update(); }), 0);
    }
    EXPECT_EQ(QueryValue(Db(), "SELECT count(*) FROM COMMLOG WHERE MESSAGE = 'lot77 rechecked'").toInt(), 1);
    EXPECT_FALSE(TextIndexesComplete(Db()));
    expectSameRowsAsTheScan(patterns + QStringList{"%recheck%"});
    EnsureTextIndexes(Db());
    ASSERT_TRUE(NarrowedByTextIndex(Db(), "COMMLOG", "MESSAGE", "%gate%"));

    // Overwrites the stored blocks so that reading the index fails, while its tables and triggers
    // are still in place and a search still tries to use it.
    onOther("UPDATE COMMLOG_text_data SET block = x'0102030405060708'");
    // The search's own read meets the damage; the index set aside, the search reads every row.
    bool setAside = false;
    // The flag stays false if the search does not throw, or if the error is not taken for damage
    // to this index, so both cases fail the check below.
    try {
        found("%gate%", true);
    } catch (const AppError& e) {
        setAside = SetAsideDamagedTextIndex(Db(), "COMMLOG", e);
    }
    EXPECT_TRUE(setAside);
    EXPECT_FALSE(NarrowedByTextIndex(Db(), "COMMLOG", "MESSAGE", "%gate%"));
    EXPECT_FALSE(TextIndexesComplete(Db()));
    expectSameRowsAsTheScan(patterns);
    add("written without the index", 59);
    EXPECT_EQ(found("%without%", false).size(), 1);

    // An index too damaged to open: the write that opens it first, on a new connection, is done.
    EnsureTextIndexes(Db());
    onOther("UPDATE COMMLOG_text_data SET block = x'0102030405060708'");
    // A connection that has already read the index could work from what it has loaded; a new one
    // has to open it from the damaged blocks.
    CloseSharedConnection();
    OpenSharedConnection(path);
    {
        Recordset log("SELECT * FROM COMMLOG WHERE MESSAGE = 'a-b-c radio'");
        EXPECT_EQ(ErrorOf([&] { log.Delete(); }), 0);
    }
    EXPECT_FALSE(TextIndexesComplete(Db()));
    EnsureTextIndexes(Db());
    expectSameRowsAsTheScan(patterns);
}

} // namespace
