#include "support/dbfixture.h"

#include "core/data/dberror.h"
#include "core/data/recordset.h"

#include <QFile>

namespace {

QString Describe(const std::vector<TableUse>& uses) {
    QStringList parts;
    for (const TableUse& u : uses)
        parts << QString("%1:%2").arg(u.table).arg(int(u.op));
    return parts.join(' ');
}

// Select 0, Insert 1, Update 2, Delete 3.
TEST(TablesOfStatement, FindsEachTableWithItsOperation) {
    const std::pair<const char*, const char*> cases[] = {
        {"select * from LOCATION order by CODE asc;", "LOCATION:0"},
        {"SELECT a.X FROM [COMMLOG] a, \"JOURNAL\" AS j LEFT JOIN tblICR ON 1", "COMMLOG:0 JOURNAL:0 tblICR:0"},
        {"select * from T where NAME = 'from X' and Y in (select Z from U)", "T:0 U:0"},
        {"INSERT INTO COMMLOG (LOG_DATE) SELECT LOG_DATE FROM exp.COMMLOG", "COMMLOG:1 exp.COMMLOG:0"},
        {"update main.DEFAULTS set VIA = ? where 1", "DEFAULTS:2"},
        {"UPDATE OR REPLACE T SET a = (SELECT b FROM U)", "T:2 U:0"},
        {"delete from tblOffense where IncidID in (select IncidID from tblICR)", "tblOffense:3 tblICR:0"},
        {"CREATE TABLE X (A TEXT)", ""},
        {"select count(*) from (select * from LEAVE) -- from NOTHIS", "LEAVE:0"},
    };
    for (const auto& [sql, expected] : cases)
        EXPECT_EQ(Describe(TablesOfStatement(sql)), expected) << sql;
}

using RightsHook = TwoStations;

// Every read and write through the data layer asks the hook, and a refusal raises the "no
// permission" error of that operation without touching the table.
TEST_F(RightsHook, IsAskedForEveryReadAndWriteAndItsRefusalRaisesNoPermission) {
    struct Case {
        TableOp refused;
        int error;
    };
    const Case cases[] = {{TableOp::Select, kErrNoReadPermission},
                          {TableOp::Insert, kErrNoInsertPermission},
                          {TableOp::Update, kErrNoUpdatePermission},
                          {TableOp::Delete, kErrNoDeletePermission}};
    const std::function<void()> recordsetUse[] = {[] { Recordset rs("select * from LOCATION"); },
                                                  [] {
                                                      Recordset rs("select * from LOCATION");
                                                      rs.AddNew();
                                                      rs.setField("CODE", "NEW");
                                                      rs.Update();
                                                  },
                                                  [] {
                                                      Recordset rs("select * from LOCATION");
                                                      rs.setField("CODE", "NEW");
                                                      rs.Update();
                                                  },
                                                  [] {
                                                      Recordset rs("select * from LOCATION");
                                                      rs.Delete();
                                                  }};
    const char* statement[] = {"SELECT * FROM LOCATION", "INSERT INTO LOCATION (CODE) VALUES ('NEW')",
                               "UPDATE LOCATION SET CODE = 'NEW'", "DELETE FROM LOCATION"};
    for (int i = 0; i < 4; ++i) {
        const Case c = cases[i];
        std::vector<std::pair<QString, TableOp>> asked;
        SetTableRightsHook([&](const QString& table, TableOp op) {
            asked.emplace_back(table, op);
            return op != c.refused;
        });
        EXPECT_EQ(ErrorOf(recordsetUse[i]), c.error) << i;
        EXPECT_EQ(ErrorOf([&] { i == 0 ? (void)Query(statement[i]) : (void)ExecuteSQL(statement[i]); }), c.error) << i;
        ASSERT_FALSE(asked.empty());
        EXPECT_EQ(asked.back(), std::make_pair(QString("LOCATION"), c.refused)) << i;
    }
    SetTableRightsHook({});
    QSqlQuery q = Query("SELECT group_concat(CODE) FROM LOCATION");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), "AAA,BBB,CCC");
}

TEST_F(RightsHook, GuardsTheSharedConnectionOnly) {
    SetTableRightsHook([](const QString&, TableOp) { return false; });
    EXPECT_EQ(ErrorOf([&] { ExecuteSQL("DELETE FROM LOCATION WHERE CODE = 'AAA'", {}, other); }), 0);
    EXPECT_EQ(ErrorOf([&] { Query("SELECT * FROM LOCATION"); }), kErrNoReadPermission);
}

using Connections = TwoStations;

TEST_F(Connections, ExclusiveOpenIsRefusedWhileInUseAndBarsOthers) {
    onOther("BEGIN IMMEDIATE");
    EXPECT_EQ(ErrorOf([&] { OpenConnection("third", path, OpenMode::Exclusive); }), kErrInUse);
    EXPECT_FALSE(QSqlDatabase::contains("third"));
    onOther("ROLLBACK");

    CloseSharedConnection();
    OpenSharedConnection(path, OpenMode::Exclusive);
    EXPECT_EQ(ErrorOf([&] { OpenConnection("third", path); }), kErrInUse);
    EXPECT_EQ(ErrorOf([&] { onOther("SELECT * FROM LOCATION"); }), kErrLocked);
    ExecuteSQL("UPDATE LOCATION SET PLACE = 'alone'");

    OpenSharedConnection(path);
    onOther("UPDATE LOCATION SET PLACE = 'shared again'");
}

TEST_F(Connections, DamagedOrForeignFilesAreCorrupt) {
    const QString bad = dir.filePath("bad.mdb");
    QFile f(bad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(4096, 'x'));
    f.close();
    EXPECT_EQ(ErrorOf([&] { OpenConnection("bad", bad); }), kErrCorrupt);
    EXPECT_FALSE(QSqlDatabase::contains("bad"));
}

TEST_F(Connections, StatementErrorsCarryTheirNumbers) {
    EXPECT_EQ(ErrorOf([&] { Query("SELECT * FROM NOTHERE"); }), kErrNoSuchTable);
    EXPECT_EQ(ErrorOf([&] { ExecuteSQL("SELEC 1"); }), kErrDatabase);
    EXPECT_EQ(ExecuteSQL("UPDATE LOCATION SET PLACE = ? WHERE CODE <> ?", {"x", "aaa"}), 2);
}

TEST_F(Connections, TransactionsRollBackUnlessCommitted) {
    {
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
