#include "editorfixture.h"
#include "gridsupport.h"

#include "core/data/general.h"

#include <QComboBox>
#include <QSqlQuery>

namespace {

// The texts of a drop-down of a grid's cell, as its list shows them.
QStringList DropDown(DataGrid* g, int row, const QString& column) {
    const QModelIndex cell = g->model()->index(row, g->column(column));
    g->setCurrentIndex(cell);
    g->edit(cell);
    QStringList rows;
    if (auto* combo = g->findChild<QComboBox*>())
        for (int i = 0; i < combo->count(); ++i)
            rows << combo->itemData(i).toString();
    g->closePersistentEditor(cell);
    return rows;
}

class OfficerGridTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        seed("OFFICER", {{"LName", "SMITH"}, {"FName", "ANN"}, {"RATE", "MA1"}, {"DUTYSTN", "HQ"}, {"BadgeNo", "77"}});
        seed("COMMAND", {{"DUTYSTN", "HQ"}, {"UIC", "N0001"}});
        gRsOfficer = std::make_unique<Recordset>("select * from OFFICER order by LNAME");
        gRsCommand = std::make_unique<Recordset>("select DUTYSTN, UIC from COMMAND order by DUTYSTN");
    }
    void TearDown() override {
        gRsOfficer.reset();
        gRsCommand.reset();
        EditorTest::TearDown();
    }
    QString stored(const QString& column, const QString& lastName) {
        QSqlQuery q = Query("select " + column + " from tblPeople where LastName = ?", {lastName});
        return q.next() ? NullToEmpty(q.value(0)) : QString("missing");
    }
};

TEST_F(OfficerGridTest, APickedOfficerFillsTheRowAndItsDutyStationGivesTheUic) {
    const qint64 id = seedReport();
    edit(id, "ANN", [&](frmICRAdd* w) {
        Commit(w->dbgdOfficer, 0, "LastName", "SMITH");
        EXPECT_EQ(NullToEmpty(w->dbgdOfficer->value("BadgeNo")), "77");
        EXPECT_TRUE(w->dbgdOfficer->Update());
    });
    EXPECT_EQ(stored("FirstName", "SMITH") + stored("Grade", "SMITH") + stored("DutyStation", "SMITH"), "ANNMA1HQ");
    EXPECT_EQ(stored("UIC", "SMITH") + stored("Type", "SMITH"), "N0001P");
    EXPECT_EQ(stored("IncidID", "SMITH"), QString::number(id));
}

TEST_F(OfficerGridTest, DISABLED_ANameAndADutyStationUnknownToTheLookUpsAreAcceptedAndOfferedOnce) {
    const qint64 id = seedReport();
    edit(id, "ANN", [&](frmICRAdd* w) {
        DataGrid* g = w->dbgdOfficer;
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
