/*
 * Checks the database layer from two sides: the shared connection, which the program works through
 * and which asks a hook for the right to each table operation, and a second connection to the same
 * file, which does not. A test sets the hook, runs a statement or recordset on the shared
 * connection and compares the error number, 0 meaning success. It then reads the outcome through
 * the second connection, where the hook cannot get in the way. The later tests cover exclusive
 * opening, damaged files, error numbers and transactions.
 */
#include "support/dbfixture.h"

#include "core/data/dberror.h"
#include "core/data/recordset.h"
#include "core/data/tabledefs.h"

#include <QFile>

namespace {

// The shared connection of an account that holds every right on LOCATION and STATUS but the one
// a case takes away.
class TableRights : public TwoStations {
protected:
    // The tables and the index are made before a test sets its hook, because with a hook in place
    // the shared connection refuses changes to the schema.
    void SetUp() override {
        TwoStations::SetUp();
        ExecuteSQL("CREATE TABLE STATUS (ID INTEGER PRIMARY KEY AUTOINCREMENT, CODE TEXT COLLATE NOCASE, TEXT TEXT)");
        ExecuteSQL("INSERT INTO STATUS (CODE, TEXT) VALUES ('AAA', 'open')");
        ExecuteSQL("CREATE INDEX ByCode ON LOCATION (CODE)");
    }
    void withoutRight(const QString& table, TableOp op) {
        // Captures by value, since the hook is called long after this function has returned.
        SetTableRightsHook([=](const QString& t, TableOp o) { return !(t == table && o == op); });
    }
    // Grants every table operation but still leaves a hook in place, so the refusals that do not
    // depend on a right remain in force.
    void withEveryRight() {
        SetTableRightsHook([](const QString&, TableOp) { return true; });
    }
    QString scalar(const QString& sql) {
        QSqlQuery q(other);
        return q.exec(sql) && q.next() ? q.value(0).toString() : QString("<none>");
    }
};

// However a statement names its tables, SQLite reports each one to the rights check.
TEST_F(TableRights, EveryStatementFormNeedsTheRightOfEachTableItUses) {
    struct Case {
        const char* sql;
        const char* table;
        TableOp op;
        int error;
    };
    // Each row names the single right that is taken away and the error this must cause. Some
    // rights are less obvious than the verb: REPLACE deletes the row it conflicts with and so
    // needs the delete right, ON CONFLICT DO UPDATE needs the update right, and count(*) needs the
    // read right though it names no column.
    const Case cases[] = {
        {"SELECT L.CODE FROM (LOCATION L INNER JOIN STATUS S ON L.CODE = S.CODE)", "STATUS", TableOp::Select,
         kErrNoReadPermission},
        {"SELECT * FROM STATUS, (SELECT 1) x, LOCATION", "LOCATION", TableOp::Select, kErrNoReadPermission},
        {"SELECT PLACE FROM LOCATION INDEXED BY ByCode WHERE CODE = 'AAA'", "LOCATION", TableOp::Select,
         kErrNoReadPermission},
        {"SELECT count(*) FROM LOCATION", "LOCATION", TableOp::Select, kErrNoReadPermission},
        {"SELECT 1 WHERE EXISTS (SELECT 1 FROM \"STATUS\")", "STATUS", TableOp::Select, kErrNoReadPermission},
        {"WITH gone AS (SELECT 'AAA' AS c) DELETE FROM LOCATION WHERE CODE IN (SELECT c FROM gone)", "LOCATION",
         TableOp::Delete, kErrNoDeletePermission},
        {"WITH p AS (SELECT 'x' AS v) UPDATE LOCATION SET PLACE = (SELECT v FROM p)", "LOCATION", TableOp::Update,
         kErrNoUpdatePermission},
        {"REPLACE INTO LOCATION (vorna_rowid, CODE, PLACE) VALUES (1, 'AAA', 'again')", "LOCATION", TableOp::Delete,
         kErrNoDeletePermission},
        {"INSERT OR REPLACE INTO STATUS (ID, CODE) VALUES (1, 'AAA')", "STATUS", TableOp::Delete,
         kErrNoDeletePermission},
        {"INSERT INTO LOCATION (vorna_rowid, CODE) VALUES (1, 'ZZZ') ON CONFLICT (vorna_rowid) DO UPDATE SET "
         "CODE = excluded.CODE",
         "LOCATION", TableOp::Update, kErrNoUpdatePermission},
        {"DELETE FROM 'LOCATION' WHERE CODE = 'CCC'", "LOCATION", TableOp::Delete, kErrNoDeletePermission},
        {"INSERT INTO [STATUS] (CODE) SELECT CODE FROM main.LOCATION", "STATUS", TableOp::Insert,
         kErrNoInsertPermission},
        {"UPDATE STATUS SET TEXT = replace(TEXT, 'o', 'O')", "STATUS", TableOp::Update, kErrNoUpdatePermission},
    };
    for (const Case& c : cases) {
        withoutRight(c.table, c.op);
        // Joins the contents of both tables into one string, which must be the same after the
        // refusal: a refused statement may not have changed a row before it failed.
        const QString before = scalar("SELECT group_concat(CODE || PLACE) FROM LOCATION") +
                               scalar("SELECT group_concat(CODE || TEXT) FROM STATUS");
        EXPECT_EQ(ErrorOf([&] { Query(c.sql); }), c.error) << c.sql;
        EXPECT_EQ(scalar("SELECT group_concat(CODE || PLACE) FROM LOCATION") +
                      scalar("SELECT group_concat(CODE || TEXT) FROM STATUS"),
                  before)
            << c.sql;
    }
    // The same statements now all succeed, which proves that they are valid SQL and that the
    // missing right alone caused the errors above.
    withEveryRight();
    for (const Case& c : cases)
        EXPECT_EQ(ErrorOf([&] { Query(c.sql).finish(); }), 0) << c.sql;
    // replace() is a function, not the REPLACE of a conflict.
    withoutRight("STATUS", TableOp::Delete);
    EXPECT_EQ(ErrorOf([&] { ExecuteSQL("UPDATE STATUS SET TEXT = replace(TEXT, 'O', 'o')"); }), 0);
}

// A name that a statement gives to a common table expression is no table: the statement needs the
// rights of the tables that the expression reads, and no more. A defined table's name given to an
// expression counts as that table.
TEST_F(TableRights, ACommonTableExpressionNeedsTheRightsOfTheTablesItReads) {
    ReadStructureData();
    // The hook holds this variable by reference, so the loop below gives and takes the right to
    // LOCATION without setting a new hook.
    bool readsLocation = true;
    SetTableRightsHook([&](const QString& t, TableOp) { return (t == "LOCATION" && readsLocation) || t == "STATUS"; });
    struct Case {
        const char* sql;
        const char* count;
        bool readsLocation;
    };
    // LOCATION holds three rows and STATUS one. In the fifth case the count of 1 shows that the
    // name means the expression, not the table with its three rows, and yet the right to LOCATION
    // is required. The last case joins the three rows of the table with the one row of the
    // expression, giving 3.
    const Case cases[] = {
        {"WITH c AS (SELECT CODE FROM LOCATION GROUP BY CODE) SELECT count(*) FROM c", "3", true},
        {"WITH c(x) AS MATERIALIZED (SELECT PLACE FROM LOCATION), \"d\" AS (SELECT x FROM c) SELECT count(*) FROM d",
         "3", true},
        {"WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 5) SELECT count(*) FROM n", "5",
         false},
        {"WITH s AS (SELECT CODE FROM STATUS GROUP BY CODE) SELECT count(*) FROM s", "1", false},
        {"WITH LOCATION AS (SELECT 1 AS x) SELECT count(*) FROM LOCATION", "1", true},
        {"SELECT count(*) FROM LOCATION, (WITH LOCATION AS (SELECT 1) SELECT * FROM LOCATION)", "3", true},
    };
    for (const bool right : {true, false}) {
        readsLocation = right;
        for (const Case& c : cases) {
            QString count;
            const int error = ErrorOf([&] {
                QSqlQuery q = Query(c.sql);
                count = q.next() ? q.value(0).toString() : QString();
            });
            // Without the right to LOCATION, the recursive count and the one on STATUS must still
            // work, with the same results as before.
            if (right || !c.readsLocation) {
                EXPECT_EQ(error, 0) << c.sql;
                EXPECT_EQ(count, c.count) << c.sql;
            } else {
                EXPECT_EQ(error, kErrNoReadPermission) << c.sql;
            }
        }
    }
}

// The program's own reads of the rows it deletes need the delete right alone while it reads to
// delete them; other tables, and the same reads at other times, need the read right.
TEST_F(TableRights, TheRowsThatTheProgramDeletesAreReadWithTheDeleteRight) {
    // The account may delete from LOCATION and nothing else: it may not read that table, nor use
    // STATUS in any way.
    SetTableRightsHook([](const QString& t, TableOp o) { return t == "LOCATION" && o == TableOp::Delete; });
    const QString count = "SELECT count(*) FROM LOCATION WHERE CODE <> 'CCC'";
    // Deletes one row for each run, and finds that row by reading the table it deletes from, which
    // is why the read right comes into question.
    const QString deleting =
        "DELETE FROM main.LOCATION WHERE rowid IN (SELECT rowid FROM LOCATION WHERE CODE <> 'CCC' LIMIT 1)";
    EXPECT_EQ(ErrorOf([&] { Query(count).finish(); }), kErrNoReadPermission);
    EXPECT_EQ(ErrorOf([&] { ExecuteSQL(deleting); }), kErrNoReadPermission);
    {
        // The allowance lasts as long as this object, hence the block around it. The table name
        // matches in spite of its different case.
        const ReadingToDelete reading("Location");
        EXPECT_EQ(ErrorOf([&] {
                      QSqlQuery q = Query(count);
                      EXPECT_TRUE(q.next() && q.value(0).toInt() == 2);
                  }),
                  0);
        // Two rows have a code other than CCC, so two runs of one row each remove AAA and BBB.
        for (int part = 0; part < 2; ++part)
            EXPECT_EQ(ErrorOf([&] { ExecuteSQL(deleting); }), 0);
        // The allowance covers LOCATION only; the codes to delete come from STATUS, which still
        // needs its own read right.
        EXPECT_EQ(ErrorOf([&] { ExecuteSQL("DELETE FROM LOCATION WHERE CODE IN (SELECT CODE FROM STATUS)"); }),
                  kErrNoReadPermission);
    }
    // With the object gone even a simple WHERE needs the read right, because it reads CODE to find
    // the row. The row CCC therefore stays.
    EXPECT_EQ(ErrorOf([&] { ExecuteSQL("DELETE FROM LOCATION WHERE CODE = 'CCC'"); }), kErrNoReadPermission);
    EXPECT_EQ(scalar("SELECT group_concat(CODE) FROM LOCATION"), "CCC");
}

// Attached files, the schema, writing pragmas and the engine's own tables belong to the maintenance
// work on its own connections; the shared connection refuses them to the administrator too.
TEST_F(TableRights, MaintenanceStatementsAreRefusedToEveryAccount) {
    // A hook that agrees to everything shows that these refusals do not come from a missing table
    // right.
    withEveryRight();
    const QString statements[] = {
        "ATTACH DATABASE '" + path + "' AS again",
        "DROP TABLE STATUS",
        "ALTER TABLE STATUS ADD COLUMN X TEXT",
        "CREATE INDEX ByText ON STATUS (TEXT)",
        "CREATE TEMP TABLE scratch (X TEXT)",
        "PRAGMA writable_schema = 1",
        "PRAGMA foreign_keys = ON",
        "DELETE FROM sqlite_sequence",
        "VACUUM INTO '" + dir.filePath("copy.mdb") + "'",
    };
    for (const QString& sql : statements)
        EXPECT_EQ(ErrorOf([&] { ExecuteSQL(sql); }), kErrNoPermission) << sql.toStdString();
    // The ATTACH above was refused, so no database goes by the name again, and the error is an
    // unknown table instead of a missing permission.
    EXPECT_EQ(ErrorOf([&] { ExecuteSQL("INSERT INTO again.LOCATION (CODE) VALUES ('x')"); }), kErrNoSuchTable);
    // Only STATUS is found: the table was not dropped and the index ByText was not created.
    EXPECT_EQ(scalar("SELECT group_concat(name) FROM sqlite_master WHERE name IN ('STATUS', 'ByText')"), "STATUS");
    // The one row inserted into STATUS set this counter to 1; it would be gone if the DELETE on
    // sqlite_sequence had worked.
    EXPECT_EQ(scalar("SELECT seq FROM sqlite_sequence"), "1");
    EXPECT_FALSE(QFile::exists(dir.filePath("copy.mdb")));
    // What describes the database stays open to everyone.
    QSqlQuery info = Query("PRAGMA table_info(STATUS)");
    EXPECT_TRUE(info.next());
}

// Opening a recordset takes the read right alone. The first case therefore fails while opening,
// and the other three open normally and are refused in the edit that follows.
TEST_F(TableRights, RecordsetsMeetTheSameCheck) {
    struct Case {
        TableOp refused;
        int error;
        std::function<void()> use;
    };
    const Case cases[] = {{TableOp::Select, kErrNoReadPermission, [] { Recordset rs("select * from LOCATION"); }},
                          {TableOp::Insert, kErrNoInsertPermission,
                           [] {
                               Recordset rs("select * from LOCATION");
                               rs.AddNew();
                           }},
                          {TableOp::Update, kErrNoUpdatePermission,
                           [] {
                               Recordset rs("select * from LOCATION");
                               rs.setField("CODE", "NEW");
                               rs.Update();
                           }},
                          {TableOp::Delete, kErrNoDeletePermission, [] {
                               Recordset rs("select * from LOCATION");
                               rs.Delete();
                           }}};
    for (const Case& c : cases) {
        withoutRight("LOCATION", c.refused);
        EXPECT_EQ(ErrorOf(c.use), c.error) << int(c.refused);
    }
    SetTableRightsHook({});
    // All three codes are as they were, so none of the refused edits reached the file.
    EXPECT_EQ(scalar("SELECT group_concat(CODE) FROM LOCATION"), "AAA,BBB,CCC");
}

TEST_F(TableRights, GuardTheSharedConnectionOnly) {
    SetTableRightsHook([](const QString&, TableOp) { return false; });
    // The hook refuses everything, but a statement given the second connection does not ask it.
    EXPECT_EQ(ErrorOf([&] { ExecuteSQL("DELETE FROM LOCATION WHERE CODE = 'AAA'", {}, other); }), 0);
    EXPECT_EQ(ErrorOf([&] { Query("SELECT * FROM LOCATION"); }), kErrNoReadPermission);
}

using Connections = TwoStations;

TEST_F(Connections, ExclusiveOpenIsRefusedWhileInUseAndBarsOthers) {
    // Takes the write lock without changing anything, which is enough to count as the file being
    // in use.
    onOther("BEGIN IMMEDIATE");
    EXPECT_EQ(ErrorOf([&] { OpenConnection("third", path, OpenMode::Exclusive); }), kErrInUse);
    // A failed opening must also remove the connection's name, which would otherwise stay
    // registered with Qt.
    EXPECT_FALSE(QSqlDatabase::contains("third"));
    onOther("ROLLBACK");

    CloseSharedConnection();
    OpenSharedConnection(path, OpenMode::Exclusive);
    // Opening a new connection reports the file as in use, whereas a statement on a connection
    // that was already open, as on the next line, reports it as locked.
    EXPECT_EQ(ErrorOf([&] { OpenConnection("third", path); }), kErrInUse);
    EXPECT_EQ(ErrorOf([&] { onOther("SELECT * FROM LOCATION"); }), kErrLocked);
    ExecuteSQL("UPDATE LOCATION SET PLACE = 'alone'");

    // Opening the file again in the default mode gives up the exclusive hold, so the second
    // station can write once more.
    OpenSharedConnection(path);
    onOther("UPDATE LOCATION SET PLACE = 'shared again'");
}

TEST_F(Connections, DamagedOrForeignFilesAreCorrupt) {
    const QString bad = dir.filePath("bad.mdb");
    QFile f(bad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // A block of the letter x has no SQLite header. SQLite does not read a file when it merely
    // opens it, so the error shows that OpenConnection also reads from it.
    f.write(QByteArray(4096, 'x'));
    f.close();
    EXPECT_EQ(ErrorOf([&] { OpenConnection("bad", bad); }), kErrCorrupt);
    EXPECT_FALSE(QSqlDatabase::contains("bad"));
}

TEST_F(Connections, StatementErrorsCarryTheirNumbers) {
    EXPECT_EQ(ErrorOf([&] { Query("SELECT * FROM NOTHERE"); }), kErrNoSuchTable);
    EXPECT_EQ(ErrorOf([&] { ExecuteSQL("SELEC 1"); }), kErrDatabase);
    // The result is the number of rows changed. Codes compare without regard to case, so "aaa"
    // excludes the row AAA and two of the three rows remain; an exact comparison would give 3.
    EXPECT_EQ(ExecuteSQL("UPDATE LOCATION SET PLACE = ? WHERE CODE <> ?", {"x", "aaa"}), 2);
}

TEST_F(Connections, TransactionsRollBackUnlessCommitted) {
    {
        // Leaving the block without Commit undoes the delete. Were it kept, the count at the end
        // would be 0; as it is, only the committed delete of AAA counts and two of the three rows
        // are left.
        Transaction t;
        ExecuteSQL("DELETE FROM LOCATION");
    }
    {
        Transaction t;
        ExecuteSQL("DELETE FROM LOCATION WHERE CODE = 'AAA'");
        t.Commit();
    }
    QSqlQuery q = Query("SELECT count(*) FROM LOCATION");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 2);
}

} // namespace
