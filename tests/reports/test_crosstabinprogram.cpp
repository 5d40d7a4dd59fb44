#include "support/runningprogram.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QPieSeries>

// The crosstab's chart in the running program.

namespace {

class CrosstabInProgram : public RunningProgram {};

// A table of one column charts the chosen row as two bars, its count and beside it, unlabelled,
// the row's total; the pie shows the two as slices that both carry a label.
TEST_F(CrosstabInProgram, AOneColumnTableChartsTheRowBesideItsTotal) {
    for (const char* incidNo : {"2400001234", "2400001235"}) {
        const qint64 id = store("INSERT INTO tblICR (IncidNo, ReportType, ReceivedDate, ICRlocation) "
                                "VALUES (?, 1, '2024-01-05', '100')",
                                {incidNo});
        store("INSERT INTO tblOffense (IncidID, OffenseCode) VALUES (?, '13A')", {id});
    }
    User::menu("Reports/Crosstab Report...");
    QWidget* w = User::activeWindow();
    ASSERT_NE(w, nullptr);
    User::press(w, "cmdBegin");
    User::press(w, "cmdBar");
    auto* view = User::find<QChartView>(w, "Graph1");
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->isVisible());
    auto* bars = qobject_cast<QBarSeries*>(view->chart()->series().value(0));
    ASSERT_NE(bars, nullptr);
    auto* axis = qobject_cast<QBarCategoryAxis*>(bars->attachedAxes().value(0));
    ASSERT_NE(axis, nullptr);
    EXPECT_EQ(axis->count(), 2) << axis->categories().join('|').toStdString();
    EXPECT_EQ(axis->categories().value(0), "1**");
    EXPECT_EQ(axis->categories().value(1).trimmed(), "");
    ASSERT_EQ(bars->barSets().value(0)->count(), 2);
    EXPECT_EQ(bars->barSets()[0]->at(0), 2.0);
    EXPECT_EQ(bars->barSets()[0]->at(1), 2.0) << "the row's total";

    User::press(w, "cmdPie");
    auto* pie = qobject_cast<QPieSeries*>(view->chart()->series().value(0));
    ASSERT_NE(pie, nullptr);
    ASSERT_EQ(pie->count(), 2);
    for (const QPieSlice* slice : pie->slices())
        EXPECT_FALSE(slice->label().trimmed().isEmpty());
}

} // namespace
