/*
 * Commits values into the offense grid, or deletes from it, and checks the grid, the messages and
 * the stored rows. The grid holds at most ten rows with distinct codes, turns a missing or zero
 * number into 1 with a message, and sets AC to C for the assault codes tried here. Each case seeds
 * its own report and opens the editor on it, and expected messages are announced before the commit
 * that raises them. The change flags are cleared beforehand, so a true value afterwards comes from
 * the edit.
 */
#include "editorfixture.h"
#include "gridsupport.h"

#include "core/data/state.h"
#include "icr/list/icrstate.h"

#include <QSqlQuery>
#include <QTest>
#include <functional>

namespace {

QVariant OffenseStored(qint64 id, const QString& column, int offenseNo) {
    QSqlQuery q = Query("select " + column + " from tblOffense where IncidID = ? and OffenseNo = ?", {id, offenseNo});
    return q.next() ? q.value(0) : QVariant();
}

// Ten distinct codes, enough to fill the grid. 11A is already among them, so the eleventh-row case
// also shows that the row limit is reported rather than the duplicate.
const char* const kSeededCodes[] = {"09A", "09B", "09C", "100", "11A", "11B", "11C", "11D", "120", "200"};

TEST_F(EditorTest, OffenseGridRefusesAndCompletesWhatIsCommitted) {
    struct Case {
        const char* name;
        int seeded; // offenses stored before, numbered 1.., with the codes of kSeededCodes
        int row;    // -1: the add line
        const char* column;
        QVariant value;
        const char* message; // "" for none
        const char* column2; // a column checked afterwards in the grid, and its value
        QVariant expected;
    };
    const Case cases[] = {
        {"an eleventh row is refused", 10, -1, "OffenseCode", "11A", "Only 10 items are allowed.", "OffenseCode", {}},
        {"a tenth row may still change", 10, 9, "OffenseCode", "210", "", "OffenseCode", "210"},
        {"a code of another row is refused", 2, 0, "OffenseCode", "09B", "Offense Codes must be unique.", "OffenseCode",
         "09A"},
        {"the assault code forces completed", 1, 0, "OffenseCode", "13B", "", "AC", "C"},
        {"a # of 0 becomes 1 with the message", 1, 0, "OffenseNo", "0", "# cannot be 0.", "OffenseNo", 1},
        {"a new row without a # gets 1", 0, -1, "Basis", "F", "# cannot be 0.", "OffenseNo", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const qint64 id = seedReport();
        for (int n = 1; n <= c.seeded; ++n)
            seed("tblOffense",
                 {{"IncidID", id}, {"OffenseNo", n}, {"OffenseCode", kSeededCodes[n - 1]}, {"AC", "A"}});
        Messages messages;
        edit(id, "ANN", [&](frmICRAdd* w) {
            if (*c.message)
                messages.expect();
            DataGrid* g = w->dbgdOffense;
            // Rows count from 0 and offense numbers from 1, so row 9 is the tenth offense; Rows()
            // itself is the add line.
            const int row = c.row < 0 ? g->Rows() : c.row;
            Commit(g, row, c.column, c.value);
            EXPECT_EQ(g->value(c.column2).toString(), c.expected.toString());
            g->refresh();
        });
        EXPECT_EQ(messages.seen, *c.message ? QStringList{c.message} : QStringList{});
        ExecuteSQL("delete from tblOffense");
    }
}

TEST_F(EditorTest, OffenseGridLetsARowKeepItsOwnCodeAndHoldsCompletedForAssaults) {
    const qint64 id = seedReport();
    seed("tblOffense", {{"IncidID", id}, {"OffenseNo", 1}, {"OffenseCode", "13A"}, {"AC", "C"}});
    seed("tblOffense", {{"IncidID", id}, {"OffenseNo", 2}, {"OffenseCode", "120"}, {"AC", "A"}});
    gICRListChanged = false;
    edit(id, "ANN", [&](frmICRAdd* w) {
        DataGrid* g = w->dbgdOffense;
        EXPECT_TRUE(Commit(g, 1, "OffenseCode", "210"));
        // Back to the code the row has in the store: its own 120 must not count as a duplicate.
        EXPECT_TRUE(Commit(g, 1, "OffenseCode", "120"));
        EXPECT_TRUE(g->Update());
        // Row 0 has 13A, so A is turned back into C.
        Commit(g, 0, "AC", "A");
        EXPECT_EQ(g->value("AC").toString(), "C");
    });
    EXPECT_EQ(OffenseStored(id, "OffenseCode", 2).toString(), "120");
    EXPECT_TRUE(gICRListChanged);
}

TEST_F(EditorTest, ANewOffenseWithOnlyACodeIsSavedWithItsDefaults) {
    struct Case {
        const char* code;
        const char* ac;
    };
    for (const Case& c : {Case{"120", "A"}, Case{"13C", "C"}}) {
        SCOPED_TRACE(c.code);
        const qint64 id = seedReport();
        gOffensesChanged = false;
        Messages messages;
        edit(id, "ANN", [&](frmICRAdd* w) {
            // No number is given, so the message comes and the row gets 1, which the lookups below
            // rely on.
            messages.expect();
            DataGrid* g = w->dbgdOffense;
            Commit(g, 0, "OffenseCode", c.code);
            EXPECT_TRUE(g->Update());
        });
        EXPECT_EQ(messages.seen, QStringList{"# cannot be 0."});
        EXPECT_EQ(OffenseStored(id, "Basis", 1).toString(), "U");
        EXPECT_EQ(OffenseStored(id, "AC", 1).toString(), c.ac);
        EXPECT_EQ(OffenseStored(id, "Bias", 1).toInt(), 0);
        // A null would also read as 0 above, so this tells a stored 0 from no value.
        EXPECT_FALSE(OffenseStored(id, "Bias", 1).isNull());
        EXPECT_TRUE(gOffensesChanged);
    }
}

TEST_F(EditorTest, DeletingAnOffenseTakesItsPropertyWithItOrNothingAtAll) {
    // The shared connection may not change the schema: a connection of its own sets the trigger.
    const auto onSchema = [](const QString& sql) {
        {
            // The handle must go before the connection is closed, as Qt counts a connection as in
            // use while a QSqlDatabase copy of it lives.
            const QSqlDatabase schema = OpenConnection("schema", gDbPath);
            ExecuteSQL(sql, {}, schema);
        }
        CloseConnection("schema");
    };
    const auto count = [](const char* table, qint64 offense) {
        QSqlQuery q = Query(QString("select count(*) from %1 where OffenseID = ?").arg(table), {offense});
        // -1 equals no expected count, so a failed query cannot pass for an empty table.
        return q.next() ? q.value(0).toInt() : -1;
    };
    for (const bool refused : {false, true}) {
        SCOPED_TRACE(refused ? "the store refuses to delete the offense" : "deleted");
        const qint64 id = seedReport();
        const qint64 first = seed("tblOffense", {{"IncidID", id}, {"OffenseNo", 1}, {"OffenseCode", "120"}});
        const qint64 second = seed("tblOffense", {{"IncidID", id}, {"OffenseNo", 2}, {"OffenseCode", "220"}});
        seed("tblProperty", {{"OffenseID", first}, {"PropertyCode", "03"}});
        seed("tblProperty", {{"OffenseID", first}, {"PropertyCode", "13"}});
        // Shares code 03 with the first offense, so a delete that went by code instead of by
        // offense would show in this one's count.
        seed("tblProperty", {{"OffenseID", second}, {"PropertyCode", "03"}});
        // The trigger aborts only the offense's own delete. Both properties must still be there
        // afterwards, so a count of 2 rather than 0 shows that the two deletes stand or fall
        // together.
        if (refused)
            onSchema("CREATE TRIGGER keep BEFORE DELETE ON tblOffense BEGIN SELECT RAISE(ABORT, 'kept'); END");
        gOffensesChanged = false;
        errors().clear();
        edit(id, "ANN", [&](frmICRAdd* w) {
            Modal::press("cmdOK");
            w->dbgdOffense->setCurrentIndex(w->dbgdOffense->model()->index(0, 0));
            QTest::keyClick(w->dbgdOffense, Qt::Key_Delete);
        });
        EXPECT_EQ(count("tblOffense", first), refused ? 1 : 0);
        EXPECT_EQ(count("tblProperty", first), refused ? 2 : 0);
        EXPECT_EQ(count("tblProperty", second), 1);
        EXPECT_EQ(gOffensesChanged, !refused);
        EXPECT_EQ(errors().size(), refused ? 1 : 0);
        // The trigger must go first, or the clean-up of tblOffense below would be aborted too.
        if (refused)
            onSchema("DROP TRIGGER keep");
        ExecuteSQL("delete from tblProperty");
        ExecuteSQL("delete from tblOffense");
    }
}

} // namespace
