/*
 * Puts a table model over a recordset of LOCATION rows and checks that the two stay in step.
 * Sorting through the model reorders the recordset, while rows added or deleted behind the model
 * are followed by refresh() before they are counted again. In the other direction, the current
 * index of a view moves the current row of the recordset.
 */
#include "support/dbfixture.h"

#include "core/data/recordset.h"
#include "core/data/recordsetmodel.h"

#include <QAbstractItemModelTester>
#include <QTableView>

namespace {

using RecordsetModelTest = TwoStations;

TEST_F(RecordsetModelTest, ServesTheRowsSortsAndPassesTheModelTester) {
    Recordset rs("select * from LOCATION order by CODE");
    RecordsetModel model(&rs);
    // In Fatal mode the tester aborts the run at the first broken model rule, so it is attached
    // before the sort and the refreshes.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);

    ASSERT_EQ(model.rowCount(), 3);
    ASSERT_EQ(model.columnCount(), 2);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), "CODE");
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), "PLACE");
    EXPECT_EQ(model.data(model.index(2, 1)).toString(), "Place CCC");

    model.sort(0, Qt::DescendingOrder);
    EXPECT_EQ(model.data(model.index(0, 0)).toString(), "CCC");
    EXPECT_EQ(rs.AbsolutePosition(), 0);

    rs.AddNew();
    rs.setField("CODE", "ABC");
    rs.Update();
    model.refresh();
    EXPECT_EQ(model.rowCount(), 4);
    EXPECT_EQ(model.data(model.index(3, 0)).toString(), "ABC");

    // A row deleted elsewhere shows empty rather than failing the view.
    onOther("DELETE FROM LOCATION WHERE CODE = 'BBB'");
    rs.Requery();
    model.refresh();
    EXPECT_EQ(model.rowCount(), 3);
}

TEST_F(RecordsetModelTest, CurrentRowFollowsTheView) {
    Recordset rs("select * from LOCATION order by CODE");
    RecordsetModel model(&rs);
    QTableView view;
    view.setModel(&model);
    model.followCurrentRow(view.selectionModel());
    view.setCurrentIndex(model.index(2, 0));
    EXPECT_EQ(rs.field("CODE").toString(), "CCC");
    // Column 1 this time: the row alone decides the position.
    view.setCurrentIndex(model.index(1, 1));
    EXPECT_EQ(rs.field("CODE").toString(), "BBB");
}

} // namespace
