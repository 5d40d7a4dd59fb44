/*
 * Checks the complainant, victim, witness and suspect grids through the open editor, from the
 * values typed into a cell to the rows left in the database. A typed SSN or duty station fills
 * further cells, an update stamps the row with its type, a row button hands the person to a
 * registered detail handler, and a deletion clears dependent rows. The duty station look-up and
 * the detail handlers are global, so the tests that set them also clear them at their end.
 */
#include "editorfixture.h"
#include "gridsupport.h"

#include "core/data/general.h"
#include "icr/editor/persongrids.h"
#include "icr/list/icrdetails.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTest>

namespace {

// Gives -1 when the query yields no row, so a failed query can't pass for a count of 0.
int Count(const QString& sql, const QVariantList& binds) {
    QSqlQuery q = Query(sql, binds);
    return q.next() ? q.value(0).toInt() : -1;
}

TEST_F(EditorTest, ATypedSsnFillsTheRowFromTheNewestKnownPerson) {
    struct Case {
        const char* name;
        const char* grid;
        const char* ssn;
        const char* column;
        const char* expected;
    };
    // The known persons belong to a second report, so a hit shows that the search reaches beyond
    // the report being edited.
    const qint64 other = seed("tblICR", {{"IncidNo", "240001200009"}});
    const auto person = [&](const QVariantMap& values) {
        QVariantMap row = values;
        row.insert("IncidID", other);
        seed("tblPeople", row);
    };
    person({{"SSN", "111"}, {"LastName", "STORED"}, {"Type", "C"}});
    seed("tblPERSONNEL", {{"SSN", "111"}, {"LastName", "ROSTER"}});
    // The order of these two matters: the later insert gets the higher PersonID, which makes NEWER
    // the expected name.
    person({{"SSN", "222"}, {"LastName", "OLDER"}});
    person({{"SSN", "222"}, {"LastName", "NEWER"}});
    seed("tblPERSONNEL", {{"SSN", "333"}, {"LastName", "R"}, {"Sex", "M"}, {"Hair", "BRO"}, {"BRANCH", 3}});
    person({{"SSN", "444"}, {"Incidents", 2}, {"Age1", "30"}, {"Age2", "31"}});
    // The two Nulls test different rules: Incidents counts as 0 and becomes 1, while FirstName
    // must not overwrite what was typed.
    person({{"SSN", "555"}, {"Incidents", QVariant()}, {"LastName", "L"}, {"FirstName", QVariant()}});
    person({{"SSN", "12'3"}, {"LastName", "O'NEIL"}});
    // For a suspect the stored number of incidents goes up by one, so the 2 of SSN 444 gives 3.
    // The roster rows use SSN 333, which no stored person has, so their values can come only from
    // tblPERSONNEL.
    const Case cases[] = {
        {"stored people win over the roster", "dbgdComplainant", "111", "LastName", "STORED"},
        {"the highest PersonID wins", "dbgdWitness", "222", "LastName", "NEWER"},
        {"a roster-only victim gets the sex", "dbgdVictim", "333", "Sex", "M"},
        {"a roster-only victim gets the branch number", "dbgdVictim", "333", "Branch", "3"},
        {"a roster-only victim gets no ages", "dbgdVictim", "333", "Age1", ""},
        {"a roster-only suspect gets the hair", "dbgdSuspect", "333", "Hair", "BRO"},
        {"a roster-only suspect gets no sex", "dbgdSuspect", "333", "Sex", ""},
        {"a suspect's incidents count on", "dbgdSuspect", "444", "Incidents", "3"},
        {"a suspect gets both ages", "dbgdSuspect", "444", "Age2", "31"},
        {"empty incidents give 1", "dbgdSuspect", "555", "Incidents", "1"},
        {"a victim gets the ages", "dbgdVictim", "444", "Age1", "30"},
        {"an empty source keeps the cell", "dbgdSuspect", "555", "FirstName", "TYPED"},
        {"an SSN with an apostrophe is found", "dbgdComplainant", "12'3", "LastName", "O'NEIL"},
        {"an unknown SSN leaves the row", "dbgdComplainant", "999", "FirstName", "TYPED"},
    };
    const qint64 id = seedReport();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        edit(id, "ANN", [&](frmICRAdd* w) {
            auto* g = w->findChild<DataGrid*>(c.grid);
            // Typed before the SSN, so that a case can tell a cell that was kept from one that was
            // filled.
            Commit(g, 0, "FirstName", "TYPED");
            Commit(g, 0, "SSN", c.ssn);
            EXPECT_EQ(NullToEmpty(g->value(c.column)), c.expected);
            // Every case uses row 0 of the same report; the row is reread here rather than written
            // with Update().
            g->refresh();
        });
    }
    EXPECT_EQ(errors(), QStringList());
}

TEST_F(EditorTest, NewPersonRowsAreStampedAndADutyStationGivesItsUic) {
    seed("COMMAND", {{"DUTYSTN", "HQ"}, {"UIC", "N0001"}});
    gRsCommand = std::make_unique<Recordset>("select DUTYSTN, UIC from COMMAND order by DUTYSTN");
    const qint64 id = seedReport();
    edit(id, "ANN", [&](frmICRAdd* w) {
        for (const char* grid : {"dbgdVictim", "dbgdWitness", "dbgdSuspect"}) {
            auto* g = w->findChild<DataGrid*>(grid);
            Commit(g, 0, "LastName", grid);
            // The QString makes this a comparison of text; two plain char pointers would be
            // compared by address. Only the victim gets a station that COMMAND knows.
            Commit(g, 0, "DutyStation", grid == QString("dbgdVictim") ? "HQ" : "O'Brien Hall");
            EXPECT_TRUE(g->Update());
        }
    });
    // The grid's name was typed as the last name, so it finds the row that grid wrote; the
    // report's id keeps other reports out.
    const auto stored = [&](const char* name, const char* column) {
        QSqlQuery q =
            Query(QString("select %1 from tblPeople where LastName = ? and IncidID = ?").arg(column), {name, id});
        return q.next() ? NullToEmpty(q.value(0)) : QString("missing");
    };
    // Both stamps are joined: Type "V" and OtherType "I".
    EXPECT_EQ(stored("dbgdVictim", "Type") + stored("dbgdVictim", "OtherType"), "VI");
    EXPECT_EQ(stored("dbgdWitness", "Type"), "W");
    EXPECT_EQ(stored("dbgdSuspect", "Type"), "O");
    EXPECT_EQ(stored("dbgdVictim", "UIC"), "N0001");
    // An unknown station is stored as typed but brings no UIC.
    EXPECT_EQ(stored("dbgdWitness", "UIC"), "");
    EXPECT_EQ(stored("dbgdSuspect", "DutyStation"), "O'Brien Hall");
    gRsCommand.reset();
}

TEST_F(EditorTest, AMissingDutyStationJoinsTheDropDownOnceWhateverItsCase) {
    const qint64 id = seedReport();
    // COMMAND has no rows in this test, so the list can hold only what the grids add.
    gRsCommand = std::make_unique<Recordset>("select DUTYSTN, UIC from COMMAND order by DUTYSTN");
    edit(id, "ANN", [&](frmICRAdd* w) {
        // Two different grids add the station and a third shows it, which works because they share
        // the one look-up. The first spelling stays.
        Commit(w->dbgdVictim, 0, "DutyStation", "O'Brien Hall");
        Commit(w->dbgdWitness, 0, "DutyStation", "o'brien hall");
        auto* g = w->dbgdSuspect;
        const QModelIndex cell = g->model()->index(0, g->column("DutyStation"));
        g->setCurrentIndex(cell);
        g->edit(cell);
        auto* combo = g->findChild<QComboBox*>();
        // Within the lambda an ASSERT leaves only the lambda, which is enough to keep the null
        // combo from being used.
        ASSERT_NE(combo, nullptr);
        EXPECT_EQ(combo->count(), 1);
        EXPECT_EQ(combo->itemData(0).toString(), "O'Brien Hall");
    });
    gRsCommand.reset();
}

TEST_F(EditorTest, ARowButtonOpensTheClickedPersonWithItsOwnKey) {
    const qint64 id = seedReport();
    const qint64 first = seed("tblPeople", {{"IncidID", id}, {"Type", "V"}, {"SequenceNo", "01"}});
    seed("tblPeople", {{"IncidID", id}, {"Type", "V"}, {"SequenceNo", "02"}});
    QList<qint64> opened;
    // Stands in for the victim dialog: it notes which person was opened and sets DD2701, as a
    // dialog would write back through the grid.
    RegisterIcrDetail("frmDVictim", [&](const IcrDetailCall& call) {
        opened << gPersonID;
        EXPECT_EQ(call.rs.field("PersonID").toLongLong(), gPersonID);
        call.grid->setValue("DD2701", true);
    });
    edit(id, "ANN", [&](frmICRAdd* w) {
        // Gives the witness grid a newer key than the seeded victims have, so the click must take
        // the key from the victim's own row.
        Commit(w->dbgdWitness, 0, "SequenceNo", "01");
        EXPECT_TRUE(w->dbgdWitness->Update());
        w->dbgdVictim->setCurrentIndex(w->dbgdVictim->model()->index(0, 0));
        emit w->dbgdVictim->BtnClick();
        EXPECT_EQ(w->txtICR.value(15)->text(), "1");
        // Row 2 has not been written when its button is clicked, yet the handler must already see
        // its key. The box then goes from 1 to 2, as DD2701 is now set on two victims.
        Commit(w->dbgdVictim, 2, "SequenceNo", "03");
        emit w->dbgdVictim->BtnClick();
        EXPECT_EQ(w->txtICR.value(15)->text(), "2");
        // An empty row opens nothing.
        w->dbgdVictim->setCurrentIndex(w->dbgdVictim->model()->index(3, 0));
        emit w->dbgdVictim->BtnClick();
    });
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[0], first);
    // The row typed last holds the highest PersonID, so the maximum is its key.
    EXPECT_EQ(opened[1], Count("select max(PersonID) from tblPeople", {}));
    EXPECT_EQ(Count("select count(*) from tblPeople where DD2701 <> 0 and Type = 'V'", {}), 2);

    // The same click on a stored row must not reach the handler under this permission value.
    gPermEnclosure = "ttft";
    opened.clear();
    edit(id, "ANN", [&](frmICRAdd* w) {
        w->dbgdVictim->setCurrentIndex(w->dbgdVictim->model()->index(0, 0));
        emit w->dbgdVictim->BtnClick();
    });
    EXPECT_TRUE(opened.isEmpty()) << "no edit right opens nothing";
    // The handler holds a reference to the local list, so it must be gone before the test returns.
    RegisterIcrDetail("frmDVictim", {});
}

TEST_F(EditorTest, DeletingASuspectTakesItsRowsAndTheVictimsSlotsWithIt) {
    const qint64 id = seedReport();
    const qint64 suspect = seed("tblPeople", {{"IncidID", id}, {"Type", "O"}, {"SequenceNo", "01"}});
    const qint64 victim = seed("tblPeople", {{"IncidID", id}, {"Type", "V"}, {"SequenceNo", "01"}});
    for (const char* table : {"tblPeopleArrest", "tblPeopleDescription"})
        seed(table, {{"PersonID", suspect}});
    seed("tblPeopleOffense", {{"PersonID", suspect}, {"Offense01", "120"}});
    // Slot 01 names the suspect to be deleted and slot 02 another person, to tell a cleared slot
    // from a cleared row.
    seed("tblPeopleOffense", {{"PersonID", victim},
                              {"Offender01", suspect},
                              {"Relationship01", "AQ"},
                              {"Offender02", 99},
                              {"Relationship02", "ST"}});
    edit(id, "ANN", [&](frmICRAdd* w) {
        // Queued before the key press, because the confirmation dialog blocks until its button is
        // pressed.
        Modal::press("cmdOK");
        w->dbgdSuspect->setCurrentIndex(w->dbgdSuspect->model()->index(0, 0));
        QTest::keyClick(w->dbgdSuspect, Qt::Key_Delete);
    });
    for (const char* table : {"tblPeople", "tblPeopleArrest", "tblPeopleDescription", "tblPeopleOffense"})
        EXPECT_EQ(Count(QString("select count(*) from %1 where PersonID = ?").arg(table), {suspect}), 0) << table;
    QSqlQuery q = Query("select Offender01, Relationship01, Offender02, Relationship02 from tblPeopleOffense "
                        "where PersonID = ?",
                        {victim});
    ASSERT_TRUE(q.next());
    // The offender and the relationship are emptied together, and slot 02 stays where it was
    // rather than moving up.
    EXPECT_TRUE(q.value(0).isNull());
    EXPECT_TRUE(q.value(1).isNull());
    EXPECT_EQ(q.value(2).toLongLong(), 99);
    EXPECT_EQ(q.value(3).toString(), "ST");
}

} // namespace
