#include "core/data/database.h"
#include "core/data/dberror.h"
#include "core/data/tabledefs.h"
#include "core/data/tablesql.h"
#include "core/data/textindex.h"

#include "support/dbfixture.h"
#include "support/errorof.h"

#include <gtest/gtest.h>

namespace {

class TextIndexTest : public TwoStations {
protected:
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
    QList<qint64> found(const QString& pattern, bool narrowed) {
        QString sql = "SELECT vorna_rowid FROM COMMLOG WHERE MESSAGE LIKE ?";
        QVariantList binds{pattern};
        if (const auto condition = NarrowedByTextIndex(Db(), "COMMLOG", "MESSAGE", pattern); narrowed && condition) {
            sql += " AND " + condition->sql;
            binds += condition->binds;
        }
        QSqlQuery q = Query(sql + " ORDER BY LOG_DATE, LOG_TIME", binds);
        QList<qint64> keys;
        while (q.next())
            keys << q.value(0).toLongLong();
        return keys;
    }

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

TEST_F(TextIndexTest, TriggersKeepTheIndexInStepWithEveryWriter) {
    add("late gate report", 40);
    onOther("UPDATE COMMLOG SET MESSAGE = 'gate moved' WHERE MESSAGE = '100% secure'");
    onOther("UPDATE COMMLOG SET MESSAGE = NULL WHERE MESSAGE = 'GATE ABC closed'");
    onOther("UPDATE COMMLOG SET LOG_DATE = '2026-03-04' WHERE MESSAGE = 'lot77 checked'");
    ExecuteSQL("DELETE FROM COMMLOG WHERE MESSAGE = 'Gate ÄBC secure'");
    onOther("INSERT INTO COMMLOG (LOG_DATE, MESSAGE) VALUES ('2026-03-01', 'other gate')");
    expectSameRowsAsTheScan(patterns + QStringList{"%late%", "%moved%"});
    EXPECT_EQ(found("%gate%", true).size(), 4);
    EXPECT_EQ(
        ErrorOf([] { ExecuteSQL("INSERT INTO COMMLOG_text (COMMLOG_text, rank) VALUES ('integrity-check', 1)"); }), 0);
}

TEST_F(TextIndexTest, AnIncompleteIndexIsNotUsedUntilItIsMadeAgain) {
    ExecuteSQL("DROP TRIGGER COMMLOG_text_update");
    EXPECT_FALSE(NarrowedByTextIndex(Db(), "COMMLOG", "MESSAGE", "%gate%"));
    ExecuteSQL("UPDATE COMMLOG SET MESSAGE = 'renamed' WHERE MESSAGE = 'gate äbc open'");
    EnsureTextIndexes(Db());
    expectSameRowsAsTheScan(patterns + QStringList{"%renamed%"});
}

TEST_F(TextIndexTest, TheIndexIsReadAndWrittenWithTheRightsOfItsTable) {
    QSet<TableOp> rights;
    SetTableRightsHook([&](const QString& table, TableOp op) { return table == "COMMLOG" && rights.contains(op); });
    rights = {TableOp::Insert};
    add("gate added by a dispatcher", 50);
    EXPECT_EQ(ErrorOf([&] { found("%gate%", true); }), kErrNoReadPermission);
    rights = {TableOp::Select, TableOp::Delete};
    EXPECT_EQ(found("%gate%", true).size(), 4);
    ExecuteSQL("DELETE FROM COMMLOG WHERE MESSAGE = 'gate added by a dispatcher'");
    EXPECT_EQ(found("%gate%", true).size(), 3);
    rights = {TableOp::Select};
    EXPECT_EQ(ErrorOf([&] { ExecuteSQL("INSERT INTO COMMLOG_text (COMMLOG_text) VALUES ('rebuild')"); }),
              kErrNoInsertPermission);
}

} // namespace
