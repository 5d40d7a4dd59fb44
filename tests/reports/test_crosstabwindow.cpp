#include "reportsfixture.h"
#include "support/modal.h"
#include "support/qtprinters.h"

#include "core/data/database.h"
#include "core/data/state.h"
#include "core/security/sitedata.h"
#include "support/pdftext.h"
#include "support/printfixture.h"
#include "reports/frmCrosstab.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QFile>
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

// Print acts on what is on view: the table goes to the printer as text, page after page with its
// title repeated (also without a site name, whose empty line once ended the header early); the
// chart as one picture on one page, at the printable area's corner.
TEST_F(CrosstabWindow, PrintGivesTheTableOrTheChartOnView) {
    ExecuteSQL("INSERT INTO tblICR (IncidID, IncidNo, ReportType, ReceivedDate, ICRlocation) VALUES "
               "(1, '2400001234', 1, '2024-01-05', '100'), (2, '2400001235', 1, '2024-01-06', '200')");
    for (int code = 100; code < 180; ++code)
        ExecuteSQL("INSERT INTO tblOffense (IncidID, OffenseCode) VALUES (?, ?)", {1 + code % 2, QString::number(code)});
    gSiteName.clear();
    frmCrosstab* w = openWindow();
    click(w, "chkCrossCrime_2");
    click(w, "cmdBegin");
    ASSERT_TRUE(shown(w, "fraResult"));

    AnswerPdfFile(pdfPath());
    click(w, "cmdPrint");
    EXPECT_TRUE(Modal::allDone());
    const QStringList pages = PdfLayoutText(pdfPath()).split('\f', Qt::SkipEmptyParts);
    ASSERT_GE(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains("Tally of Offenses"));
    for (int p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE(p);
        EXPECT_TRUE(pages[p].contains("Page " + QString::number(p + 1)));
        EXPECT_EQ(pages[p].count("Crime type"), 1) << "the table title on every page";
        EXPECT_EQ(pages[p].contains("(continued)"), p + 1 < pages.size());
    }
    EXPECT_TRUE(pages.last().contains("Prepared by"));
    EXPECT_TRUE(PdfImages(pdfPath()).isEmpty());

    QFile::remove(pdfPath());
    click(w, "cmdBar");
    AnswerPdfFile(pdfPath());
    click(w, "cmdPrint");
    EXPECT_TRUE(Modal::allDone());
    EXPECT_EQ(PdfPageSizes(pdfPath()).size(), 1);
    EXPECT_FALSE(PdfLayoutText(pdfPath()).contains("Tally of Offenses")) << "no table text";
    const QList<PdfImage> images = PdfImages(pdfPath());
    ASSERT_EQ(images.size(), 1);
    const QWidget* chart = w->findChild<QWidget*>("Graph1");
    const double mmPerPixel = 25.4 / chart->logicalDpiX();
    EXPECT_NEAR(images[0].left, (215.9 - 203.2002) / 2, 0.5);
    EXPECT_NEAR(images[0].top, (279.4 - 263.49) / 2, 0.5);
    EXPECT_NEAR(images[0].width, chart->width() * mmPerPixel, 0.5);
    EXPECT_NEAR(images[0].height, chart->height() * mmPerPixel, 0.5);
}

} // namespace
