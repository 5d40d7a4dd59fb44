#include "reportsfixture.h"
#include "support/modal.h"
#include "support/qtprinters.h"

#include "core/data/database.h"
#include "core/data/state.h"
#include "reports/frmCrosstab.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QPieSeries>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

class CrosstabWindow : public ReportsTest {
protected:
    void TearDown() override {
        gICRMarks.clear();
        ReportsTest::TearDown();
    }
    frmCrosstab* openWindow() {
        auto* w = qobject_cast<frmCrosstab*>(open("frmCrosstab"));
        EXPECT_NE(w, nullptr);
        return w;
    }
    static QCheckBox* box(QWidget* w, const QString& name) { return w->findChild<QCheckBox*>(name); }
    static void click(QWidget* w, const QString& name) { w->findChild<QAbstractButton*>(name)->click(); }
    static bool shown(QWidget* w, const QString& name) {
        QWidget* child = w->findChild<QWidget*>(name);
        return child->isVisibleTo(child->parentWidget());
    }
    void seed() {
        ExecuteSQL("INSERT INTO tblICR (IncidID, IncidNo, ReportType, ReceivedDate, ICRlocation) VALUES "
                   "(1, '2400001234', 1, '2024-01-05', '100'), (2, '2400001235', 1, '2024-01-06', '200')");
        ExecuteSQL("INSERT INTO tblOffense (IncidID, OffenseCode) VALUES (1, '13A'), (1, '120'), (2, '220')");
    }
};

TEST_F(CrosstabWindow, OpensOnCrimeTypeRowsByLocationColumns) {
    frmCrosstab* w = openWindow();
    EXPECT_TRUE(box(w, "chkCrossCol_0")->isChecked());
    EXPECT_TRUE(box(w, "chkCrossRow_1")->isChecked());
    EXPECT_FALSE(box(w, "chkCrossRow_0")->isChecked());
    EXPECT_TRUE(box(w, "chkCrossCrime_0")->isChecked());
    EXPECT_TRUE(box(w, "chkCrossLocation_0")->isChecked());
    EXPECT_TRUE(box(w, "chkCross_0")->isChecked());
    EXPECT_FALSE(shown(w, "fraRptType"));
    EXPECT_TRUE(shown(w, "fraCrime"));
    EXPECT_FALSE(box(w, "chkCrossRow_0")->isEnabled()) << "the column's dimension";
    EXPECT_FALSE(box(w, "chkCrossCol_1")->isEnabled()) << "the row's dimension";
    EXPECT_FALSE(box(w, "chkCross_1")->isEnabled()) << "nothing marked";
    gICRMarks.assign(5, true);
    EXPECT_FALSE(box(w, "chkCross_1")->isEnabled());
    EXPECT_EQ(w->HelpId(), 5300);

    click(w, "chkCrossRow_1");
    EXPECT_TRUE(box(w, "chkCrossRow_1")->isChecked()) << "a ticked box stays ticked";
}

TEST_F(CrosstabWindow, AnAgeColumnShowsThePersonTypesBelowTheCrimeGroups) {
    frmCrosstab* w = openWindow();
    click(w, "chkCrossCol_5");
    EXPECT_TRUE(shown(w, "fraCrime"));
    EXPECT_TRUE(shown(w, "fraRptType"));
    EXPECT_TRUE(box(w, "chkCrossReport_0")->isChecked());
    const QWidget* crime = w->findChild<QWidget*>("fraCrime");
    EXPECT_GT(w->findChild<QWidget*>("fraRptType")->y(), crime->y() + crime->height());
    EXPECT_TRUE(box(w, "chkCrossCol_0")->isEnabled());
    EXPECT_FALSE(box(w, "chkCrossCol_0")->isChecked());
}

TEST_F(CrosstabWindow, BeginWithoutDataRefusesAndStaysOnTheChoices) {
    frmCrosstab* w = openWindow();
    QStringList shownText;
    Modal::next([&](QWidget* d) {
        shownText = Modal::labels(d);
        Modal::click(d, "cmdOK");
    });
    click(w, "cmdBegin");
    EXPECT_TRUE(Modal::allDone());
    EXPECT_TRUE(shownText.contains("There is no column data.")) << shownText.join('|').toStdString();
    EXPECT_FALSE(shown(w, "fraResult"));
}

TEST_F(CrosstabWindow, TheTableThenItsChartsThenBackToTheSameChoices) {
    seed();
    frmCrosstab* w = openWindow();
    click(w, "cmdBegin");
    EXPECT_TRUE(shown(w, "fraResult"));
    EXPECT_EQ(w->HelpId(), 5350);
    const QString text = w->findChild<QPlainTextEdit*>("txtResult")->toPlainText();
    EXPECT_TRUE(text.contains("Tally of Offenses"));
    EXPECT_TRUE(text.contains("1**")) << text.toStdString();
    EXPECT_FALSE(w->findChild<QPushButton*>("cmdCancel")->isEnabled());

    auto* combo = w->findChild<QComboBox*>("cmbGraph");
    EXPECT_EQ(combo->count(), 3); // 1**, 2**, Total
    click(w, "cmdBar");
    auto* view = w->findChild<QChartView*>("Graph1");
    EXPECT_TRUE(shown(w, "Graph1"));
    EXPECT_EQ(view->chart()->title(), "Tally of Offenses");
    EXPECT_EQ(w->GraphFootnote(), "Crime type: 1**");
    auto* bars = qobject_cast<QBarSeries*>(view->chart()->series().value(0));
    ASSERT_NE(bars, nullptr);
    ASSERT_EQ(bars->count(), 1);
    EXPECT_EQ(bars->barSets()[0]->count(), 2);
    EXPECT_EQ(bars->barSets()[0]->at(0), 2.0); // 13A and 120 at location 1**
    EXPECT_EQ(bars->barSets()[0]->at(1), 0.0);

    combo->setCurrentIndex(2);
    click(w, "cmdPie");
    auto* pie = qobject_cast<QPieSeries*>(view->chart()->series().value(0));
    ASSERT_NE(pie, nullptr);
    EXPECT_EQ(pie->count(), 2);
    EXPECT_EQ(pie->slices()[0]->label(), "1**");
    EXPECT_EQ(pie->slices()[1]->value(), 1.0) << "column totals";
    EXPECT_EQ(w->GraphFootnote(), "Crime type: Total");

    click(w, "cmdQuit");
    EXPECT_FALSE(shown(w, "Graph1"));
    EXPECT_TRUE(shown(w, "fraResult"));
    click(w, "cmdQuit");
    EXPECT_FALSE(shown(w, "fraResult"));
    EXPECT_EQ(w->HelpId(), 5300);
    EXPECT_TRUE(w->findChild<QPushButton*>("cmdCancel")->isEnabled());
    EXPECT_TRUE(box(w, "chkCrossRow_1")->isChecked());
    EXPECT_TRUE(box(w, "chkCrossCol_0")->isChecked());
}

} // namespace
