/*
 * These tests drive the editable grid over a recordset, mostly through its model, and compare what
 * it shows with what the table holds. Typed cells stay in the grid until the user moves to another
 * row or leaves the grid; then the row is written in one go and a signal is sent, which the
 * fixture counts. A second connection plays another workstation that blocks the write. Message
 * boxes are modal, so the answer to each has to be queued before the step that opens it.
 */
#include "support/dbfixture.h"
#include "support/modal.h"

#include "core/data/recordset.h"
#include "core/ui/DataGrid.h"
#include "core/ui/ProgramDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

namespace {

// A window with a grid over LOCATION (AAA, BBB, CCC by code) and a box beside it.
class DataGridTest : public TwoStations {
protected:
    void SetUp() override {
        TwoStations::SetUp();
        rsHolder = std::make_unique<Recordset>("select * from LOCATION order by CODE");
        auto* layout = new QVBoxLayout(&window);
        grid = new DataGrid(&window);
        grid->setObjectName("dbgdTest");
        box = new QLineEdit(&window);
        layout->addWidget(grid);
        layout->addWidget(box);
        // The grid works on the fixture's recordset without owning it, which is why TearDown
        // detaches it first. The columns come from the recordset, so the index of PLACE is looked
        // up after this.
        grid->setRecordset(&rs());
        QObject::connect(grid, &DataGrid::AfterUpdate, [this] { ++updates; });
        QObject::connect(grid, &DataGrid::AfterInsert, [this] { ++inserts; });
        QObject::connect(grid, &DataGrid::AfterDelete, [this] { ++deletes; });
        window.show();
        window.activateWindow();
        // Focus changes are part of what is tested, and they reach the grid and the box only in an
        // active window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        grid->setFocus();
        place = grid->column("PLACE");
    }
    void TearDown() override {
        EXPECT_TRUE(Modal::allDone(100)) << "a queued dialog action never ran";
        Modal::reset();
        // The grid must let go of the recordset before it is destroyed, and the recordset goes
        // before the base class takes down the database.
        grid->setRecordset(nullptr);
        rsHolder.reset();
        TwoStations::TearDown();
    }

    void go(int row) { grid->setCurrentIndex(grid->model()->index(row, place)); }
    // Moves to the row first and then sets the cell through the model, without opening an editor.
    // The change stays pending, so the caller has to leave the row to have it written.
    void type(int row, int column, const QString& text) {
        go(row);
        grid->model()->setData(grid->model()->index(row, column), text);
    }
    QString shown(int row, int column) const { return grid->model()->index(row, column).data().toString(); }
    QString stored(const QString& code) {
        QSqlQuery q = Query("SELECT ifnull(PLACE, '<null>') FROM LOCATION WHERE CODE = ?", {code});
        return q.next() ? q.value(0).toString() : QString("<none>");
    }
    int rows() {
        QSqlQuery q = Query("SELECT count(*) FROM LOCATION");
        return q.next() ? q.value(0).toInt() : -1;
    }
    // Answers the next message box with OK and notes its title and text.
    void answer(const QString& button = "cmdOK") {
        Modal::next([this, button](QWidget* d) {
            told << d->windowTitle() + ": " + Modal::text(d, "lblmsg");
            Modal::click(d, button);
        });
    }

    Recordset& rs() { return *rsHolder; }
    // Declared before the window, so that the grid, a child of the window, is destroyed first even
    // where TearDown has not run.
    std::unique_ptr<Recordset> rsHolder;
    QWidget window;
    DataGrid* grid = nullptr;
    QLineEdit* box = nullptr;
    int place = -1;
    int updates = 0, inserts = 0, deletes = 0;
    QStringList told;
};

TEST_F(DataGridTest, AnEditedRowIsWrittenOnceWhenTheUserLeavesItOrTheGrid) {
    type(0, place, "first");
    type(0, grid->column("CODE"), "AAB");
    EXPECT_EQ(stored("AAA"), "Place AAA") << "nothing is written while the row is being edited";
    EXPECT_TRUE(grid->DataChanged());
    // Two cells were changed, the code among them, yet leaving the row gives a single write: the
    // count is 1 and the row is now found under AAB.
    go(1);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(stored("AAB"), "first");
    EXPECT_FALSE(grid->DataChanged());

    type(1, place, "second");
    // Moving the focus out of the grid writes the row as well, although the current row stays the
    // same.
    box->setFocus();
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(stored("BBB"), "second");
    grid->setFocus();
    box->setFocus();
    go(2);
    EXPECT_EQ(updates, 2) << "a row left without a change is not written";
}

TEST_F(DataGridTest, AWriteBlockedByAnotherWorkstationIsToldAndKeepsTheTypedRow) {
    // This takes the write lock on the whole database, so the grid's write to AAA is blocked
    // although the other station changes CCC.
    onOther("BEGIN IMMEDIATE");
    onOther("UPDATE LOCATION SET PLACE = 'theirs' WHERE CODE = 'CCC'");
    type(0, place, "mine");
    answer();
    go(1);
    ASSERT_TRUE(Modal::allDone());
    EXPECT_EQ(told, QStringList{"Data Alert: This record is currently open for use by another user."});
    EXPECT_EQ(grid->currentIndex().row(), 0) << "the grid stays on the row that was not written";
    EXPECT_EQ(shown(0, place), "mine");
    EXPECT_EQ(grid->value("PLACE").toString(), "mine");
    EXPECT_TRUE(grid->DataChanged());
    EXPECT_EQ(updates, 0);

    onOther("ROLLBACK");
    // The typed text was kept, so leaving the row again is enough to write it once the lock is
    // gone.
    go(1);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(stored("AAA"), "mine");
}

TEST_F(DataGridTest, TheAddLineTakesANewRowAndDeleteAsksFirst) {
    // The add line comes after the records: with three of them its index is 3 and the model has 4
    // rows.
    const int addLine = rs().RecordCount();
    EXPECT_EQ(grid->model()->rowCount(), addLine + 1);
    type(addLine, grid->column("CODE"), "DDD");
    type(addLine, place, "new");
    EXPECT_EQ(rows(), 3);
    // The new row reaches the table only when it is left. There are then 4 records and a new add
    // line, so the model has 5 rows.
    go(0);
    EXPECT_EQ(inserts, 1);
    EXPECT_EQ(stored("DDD"), "new");
    EXPECT_EQ(grid->model()->rowCount(), addLine + 2) << "a fresh add line follows the new row";

    go(1);
    // The key opens a question, and only OK deletes: after Cancel there are still 4 rows.
    Modal::press("cmdCancel");
    QTest::keyClick(grid, Qt::Key_Delete);
    EXPECT_EQ(rows(), 4);
    Modal::press("cmdOK");
    QTest::keyClick(grid, Qt::Key_Delete);
    EXPECT_EQ(stored("BBB"), "<none>");
    EXPECT_EQ(deletes, 1);
    EXPECT_EQ(rs().field("CODE").toString(), "CCC") << "the recordset stands on the row that followed";
}

TEST_F(DataGridTest, EachRightOffRefusesItsOwnStepAndAllOffDropEveryKey) {
    struct Case {
        const char* name;
        bool add, del, update;
    };
    for (const Case& c : {Case{"no adding", false, true, true}, Case{"no deleting", true, false, true},
                          Case{"no changing", true, true, false}, Case{"nothing", false, false, false}}) {
        SCOPED_TRACE(c.name);
        grid->setProperty("AllowAddNew", c.add);
        grid->setProperty("AllowDelete", c.del);
        grid->setProperty("AllowUpdate", c.update);
        const int count = rs().RecordCount();
        EXPECT_EQ(grid->model()->rowCount(), count + (c.add ? 1 : 0));
        EXPECT_EQ(grid->model()->flags(grid->model()->index(0, place)).testFlag(Qt::ItemIsEditable), c.update);
        // The question in an earlier round may have taken the activation from the window, and the
        // keys below need the grid to have the focus.
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        grid->setFocus();
        go(0);
        QTest::keyClick(grid, Qt::Key_Z);
        // If the cell may be edited, the first key has opened an editor that now holds the focus,
        // so Return has to go there; otherwise it goes to whatever has the focus.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCoreApplication::processEvents(); // the cell is committed after its key
        // The question comes only where deleting is allowed. An answer queued in the other rounds
        // would never be used and would fail the check below.
        if (c.del)
            Modal::press("cmdCancel");
        QTest::keyClick(grid, Qt::Key_Delete);
        EXPECT_TRUE(Modal::allDone());
        go(1);
        EXPECT_EQ(stored("AAA"), c.update ? "z" : "Place AAA");
        // Puts the table back and reloads recordset and grid, so that each round starts from
        // "Place AAA".
        ExecuteSQL("UPDATE LOCATION SET PLACE = 'Place AAA' WHERE CODE = 'AAA'");
        rs().Requery();
        grid->refresh();
    }
}

TEST_F(DataGridTest, ACancelledCellKeepsItsValueAndADropDownRowPutsItsFirstCell) {
    // The handler stays connected for the whole test but refuses by the old value, so row 1 is
    // held back while the later change in row 0 goes through.
    QObject::connect(grid, &DataGrid::BeforeColUpdate,
                     [](int, const QVariant& old, bool& cancel) { cancel = old.toString() == "Place BBB"; });
    type(1, place, "refused");
    EXPECT_EQ(shown(1, place), "Place BBB");
    EXPECT_FALSE(grid->DataChanged());

    // A semicolon separates the cells of one drop-down row. The list shows them side by side with
    // two blanks between, but just the first, "South", goes into the field.
    grid->setDropDown(place, QStringList{"North;the north gate", "South;the south gate"});
    const QModelIndex cell = grid->model()->index(0, place);
    go(0);
    // The editor is created directly and not by the view, so the test also has to hand over its
    // value and delete it.
    QWidget* editor = grid->itemDelegate()->createEditor(grid->viewport(), {}, cell);
    auto* combo = qobject_cast<QComboBox*>(editor);
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->itemText(1), "South  the south gate");
    combo->setCurrentIndex(1);
    grid->itemDelegate()->setModelData(editor, grid->model(), cell);
    delete editor;
    EXPECT_EQ(grid->value("PLACE").toString(), "South");
}

} // namespace
