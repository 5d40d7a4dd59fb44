/*
 * Drives the editor's officer grid on a seeded database and checks what ends up in tblPeople. A
 * test opens a report through edit(), fills cells with Commit(), writes the row with Update() and,
 * once edit() has returned, reads the stored row back by last name. The officer and command
 * look-ups are globals, so the fixture opens them after its rows are seeded and releases them
 * before the base teardown.
 */
#include "editorfixture.h"
#include "gridsupport.h"

#include "core/data/general.h"
#include "core/data/state.h"

#include <QComboBox>
#include <QSqlQuery>

namespace {

// The first cells of the rows of a grid cell's drop-down, read from the cell's own editor: the
// editor of a cell edited before is deleted only later.
QStringList DropDown(DataGrid* g, int row, const QString& column) {
    const QModelIndex cell = g->model()->index(row, g->column(column));
    g->setCurrentIndex(cell);
    g->edit(cell);
    QStringList rows;
    // A cell whose editor is not a combo box gives an empty list.
    if (auto* combo = qobject_cast<QComboBox*>(g->indexWidget(cell)))
        for (int i = 0; i < combo->count(); ++i)
            rows << combo->itemData(i).toString();
    return rows;
}

class OfficerGridTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        seed("OFFICER", {{"LName", "SMITH"}, {"FName", "ANN"}, {"RATE", "MA1"}, {"DUTYSTN", "HQ"}, {"BadgeNo", "77"}});
        seed("COMMAND", {{"DUTYSTN", "HQ"}, {"UIC", "N0001"}});
        openLookUps();
    }
    // Assigning replaces what the globals held, so this can run again after a new sign-on.
    void openLookUps() {
        gRsOfficer = std::make_unique<Recordset>("select * from OFFICER order by LNAME");
        gRsCommand = std::make_unique<Recordset>("select DUTYSTN, UIC from COMMAND order by DUTYSTN");
    }
    void TearDown() override {
        gRsOfficer.reset();
        gRsCommand.reset();
        EditorTest::TearDown();
    }
    // The column name goes into the SQL text, so pass only a plain column name; the last name is
    // bound and may hold an apostrophe. A Null comes back as "", a row not found as "missing".
    QString stored(const QString& column, const QString& lastName) {
        QSqlQuery q = Query("select " + column + " from tblPeople where LastName = ?", {lastName});
        return q.next() ? NullToEmpty(q.value(0)) : QString("missing");
    }
};

TEST_F(OfficerGridTest, APickedOfficerFillsTheRowAndItsDutyStationGivesTheUic) {
    const qint64 id = seedReport();
    edit(id, "ANN", [&](frmICRAdd* w) {
        Commit(w->dbgdOfficer, 0, "LastName", "SMITH");
        // The badge number is there before Update(): the commit of the last name alone fills the
        // row.
        EXPECT_EQ(NullToEmpty(w->dbgdOfficer->value("BadgeNo")), "77");
        EXPECT_TRUE(w->dbgdOfficer->Update());
    });
    EXPECT_EQ(stored("FirstName", "SMITH") + stored("Grade", "SMITH") + stored("DutyStation", "SMITH"), "ANNMA1HQ");
    EXPECT_EQ(stored("UIC", "SMITH") + stored("Type", "SMITH"), "N0001P");
    EXPECT_EQ(stored("IncidID", "SMITH"), QString::number(id));
}

TEST_F(OfficerGridTest, AWriteMetByAnotherWorkstationsLockIsToldAndTheRowWrittenWholeLater) {
    // Signed on anew, so that a write waits only briefly for the lock.
    CloseIcrLookups();
    signOff();
    SetBusyTimeout(100);
    logIn("admin", "");
    OpenIcrLookups();
    openLookUps();
    const qint64 id = seedReport();
    Messages messages;
    {
        // The block ends this handle's life before CloseConnection("other") is called.
        const QSqlDatabase other = OpenConnection("other", gDbPath);
        edit(id, "ANN", [&](frmICRAdd* w) {
            DataGrid* g = w->dbgdOfficer;
            Commit(g, 0, "LastName", "KEPT");
            Commit(g, 0, "DutyStation", "HQ");
            // BEGIN IMMEDIATE takes SQLite's write lock at once, so the first Update() gives up
            // after 100 ms. The typed values must survive that, because the second Update() writes
            // the same row after the rollback.
            ExecuteSQL("BEGIN IMMEDIATE", {}, other);
            messages.expect();
            EXPECT_FALSE(g->Update());
            EXPECT_EQ(NullToEmpty(g->value("LastName")) + NullToEmpty(g->value("DutyStation")), "KEPTHQ");
            ExecuteSQL("ROLLBACK", {}, other);
            EXPECT_TRUE(g->Update());
        });
    }
    CloseConnection("other");
    SetBusyTimeout(kBusyTimeoutMs);
    EXPECT_EQ(messages.seen, QStringList{"This record is currently open for use by another user."});
    EXPECT_EQ(stored("Type", "KEPT") + stored("UIC", "KEPT"), "PN0001");
    EXPECT_EQ(stored("IncidID", "KEPT"), QString::number(id));
}

TEST_F(OfficerGridTest, ANameAndADutyStationUnknownToTheLookUpsAreAcceptedAndOfferedOnce) {
    const qint64 id = seedReport();
    edit(id, "ANN", [&](frmICRAdd* w) {
        DataGrid* g = w->dbgdOfficer;
        // The second name differs only in case, so both rows are stored but the lists keep just
        // the first spelling.
        for (const char* name : {"O'Brien", "o'brien"}) {
            Commit(g, g->Rows(), "LastName", name);
            Commit(g, g->Rows(), "DutyStation", "Pier 7");
            EXPECT_TRUE(g->Update());
        }
        EXPECT_EQ(DropDown(g, 0, "LastName"), QStringList({"SMITH", "O'Brien"}));
        EXPECT_EQ(DropDown(g, 0, "DutyStation"), QStringList({"HQ", "Pier 7"}));
    });
    EXPECT_EQ(stored("DutyStation", "O'Brien"), "Pier 7");
    EXPECT_EQ(stored("UIC", "O'Brien"), "");
}

} // namespace
