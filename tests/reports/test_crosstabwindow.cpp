/*
 * Drives the crosstab window by the object names of its boxes and buttons and reads back what it
 * shows: the result text, the chart's series and the printed PDF. Control goes from the choices by
 * cmdBegin to the table, from there by cmdBar or cmdPie to a chart, and cmdQuit goes back one step
 * at a time. The rows are inserted before cmdBegin, and marks before the window opens. The marks
 * are a global that the fixture clears after each test.
 */
#include "reportsfixture.h"
#include "support/modal.h"
#include "support/qtprinters.h"
#include "support/textfit.h"

#include "core/data/database.h"
#include "core/data/state.h"
#include "core/security/sitedata.h"
#include "reports/frmCrosstab.h"
#include "support/pdftext.h"
#include "support/printfixture.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QPieSeries>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

class CrosstabWindow : public ReportsTest {
protected:
    // gICRMarks is global, so marks left by one test would still stand when the next one opens the
    // window.
    void TearDown() override {
        gICRMarks.clear();
        ReportsTest::TearDown();
    }
    // The check does not stop the test: on a wrong window type the caller gets null and fails at
    // its first use of it.
    frmCrosstab* openWindow() {
        auto* w = qobject_cast<frmCrosstab*>(open("frmCrosstab"));
        EXPECT_NE(w, nullptr);
        return w;
    }
    static QCheckBox* box(QWidget* w, const QString& name) { return w->findChild<QCheckBox*>(name); }
    // QAbstractButton covers check boxes and push buttons alike. The name must exist, and a click
    // on a disabled button does nothing in Qt.
    static void click(QWidget* w, const QString& name) { w->findChild<QAbstractButton*>(name)->click(); }
    // Asks about the child relative to its direct parent, so the answer is the child's own hidden
    // state. It holds while the window is off screen, but a control inside a hidden frame still
    // counts as shown.
    static bool shown(QWidget* w, const QString& name) {
        QWidget* child = w->findChild<QWidget*>(name);
        return child->isVisibleTo(child->parentWidget());
    }
    // By crime group and location group this gives 1** with 2 and 0, 2** with 0 and 1, and column
    // totals of 2 and 1: report 1 at location 100 has 13A and 120, report 2 at 200 has 220.
    void seed() {
        ExecuteSQL("INSERT INTO tblICR (IncidID, IncidNo, ReportType, ReceivedDate, ICRlocation) VALUES "
                   "(1, '2400001234', 1, '2024-01-05', '100'), (2, '2400001235', 1, '2024-01-06', '200')");
        ExecuteSQL("INSERT INTO tblOffense (IncidID, OffenseCode) VALUES (1, '13A'), (1, '120'), (2, '220')");
    }
};

// Row and column boxes with the same number stand for the same dimension, so the one chosen on one
// side is disabled on the other.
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
    // The window is already open here: marks that come later do not enable the box.
    gICRMarks.assign(5, true);
    EXPECT_FALSE(box(w, "chkCross_1")->isEnabled());
    EXPECT_EQ(w->HelpId(), 5300);

    // A plain check box would be cleared by this second click; here the row keeps a choice.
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
    // Dimension 0 is free again once the column has moved to 5, because the row still holds 1.
    EXPECT_TRUE(box(w, "chkCrossCol_0")->isEnabled());
    EXPECT_FALSE(box(w, "chkCrossCol_0")->isChecked());
}

// The choices with the person types below the crime groups, the table and the chart each show
// every text whole, and no control lies over another: the result takes the choices' place.
TEST_F(CrosstabWindow, EachFaceShowsItsTextsWholeAndItsControlsApart) {
    seed();
    frmCrosstab* w = openWindow();
    click(w, "chkCrossCol_5");
    // Faults of the three faces go into one list checked at the end, so a failure names them
    // together.
    QStringList faults = LayoutFaults(w);
    click(w, "cmdBegin");
    EXPECT_FALSE(shown(w, "picAdd"));
    faults << LayoutFaults(w);
    click(w, "cmdBar");
    faults << LayoutFaults(w);
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
    // The first click leaves the chart for the table, the second leaves the table for the choices.
    click(w, "cmdQuit");
    click(w, "cmdQuit");
    EXPECT_TRUE(shown(w, "picAdd"));
}

TEST_F(CrosstabWindow, BeginWithoutDataRefusesAndStaysOnTheChoices) {
    frmCrosstab* w = openWindow();
    QStringList shownText;
    // The answer is queued before the click, because a modal dialog holds the click until it is
    // closed. The labels are copied out while the dialog still exists.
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
    // The combo starts on its first entry, so the chart shows row 1** until another is picked.
    EXPECT_EQ(w->GraphFootnote(), "Crime type: 1**");
    auto* bars = qobject_cast<QBarSeries*>(view->chart()->series().value(0));
    ASSERT_NE(bars, nullptr);
    ASSERT_EQ(bars->count(), 1);
    EXPECT_EQ(bars->barSets()[0]->count(), 2);
    EXPECT_EQ(bars->barSets()[0]->at(0), 2.0); // 13A and 120 at location 1**
    // Location group 2** has no offense of this row, yet it keeps its bar, with a count of zero.
    EXPECT_EQ(bars->barSets()[0]->at(1), 0.0);

    // Entry 2 is the Total row, whose slices are 2 for location 1** and 1 for 2**. The choice is
    // made while the bar chart is up and holds for the pie drawn next.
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
    // Eighty codes, 100 to 179, give eighty table rows once single codes are chosen, more than one
    // page takes. Even codes go to report 1 and odd ones to report 2.
    for (int code = 100; code < 180; ++code)
        ExecuteSQL("INSERT INTO tblOffense (IncidID, OffenseCode) VALUES (?, ?)",
                   {1 + code % 2, QString::number(code)});
    gSiteName.clear();
    frmCrosstab* w = openWindow();
    click(w, "chkCrossCrime_2");
    click(w, "cmdBegin");
    ASSERT_TRUE(shown(w, "fraResult"));

    AnswerPdfFile(pdfPath());
    click(w, "cmdPrint");
    EXPECT_TRUE(Modal::allDone());
    // The page texts are parted by form feeds; skipping empty parts keeps a feed after the last
    // page from counting as a page.
    const QStringList pages = PdfLayoutText(pdfPath()).split('\f', Qt::SkipEmptyParts);
    ASSERT_GE(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains("Tally of Offenses"));
    for (int p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE(p);
        EXPECT_TRUE(pages[p].contains("Page " + QString::number(p + 1)));
        EXPECT_EQ(pages[p].count("Crime type"), 1) << "the table title on every page";
        // Each page but the last says that the table goes on.
        EXPECT_EQ(pages[p].contains("(continued)"), p + 1 < pages.size());
    }
    EXPECT_TRUE(pages.last().contains("Prepared by"));
    EXPECT_TRUE(PdfImages(pdfPath()).isEmpty());

    // Without this the checks below could read the table's file if the second print wrote nothing.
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
    // Turns screen pixels into millimetres: at 96 dots an inch a chart 600 pixels wide must print
    // 158.75 mm wide.
    const double mmPerPixel = 25.4 / chart->logicalDpiX();
    // Half of what the paper is wider than the printable area: 12.7 mm over gives a left margin of
    // about 6.35 mm, and 15.91 mm of height gives about 7.96 mm at the top.
    EXPECT_NEAR(images[0].left, (215.9 - 203.2002) / 2, 0.5);
    EXPECT_NEAR(images[0].top, (279.4 - 263.49) / 2, 0.5);
    EXPECT_NEAR(images[0].width, chart->width() * mmPerPixel, 0.5);
    EXPECT_NEAR(images[0].height, chart->height() * mmPerPixel, 0.5);
}

// The last count of the result line that begins with the heading: its row total.
qint64 RowTotal(const QString& text, const QString& heading) {
    // The blank after the heading keeps a longer heading with the same beginning from matching. A
    // missing line fails the test and gives -1, which no count can equal.
    for (const QString& line : text.split('\n')) {
        if (line.startsWith(heading + " "))
            return line.split(' ', Qt::SkipEmptyParts).last().toLongLong();
    }
    ADD_FAILURE() << "no line " << heading.toStdString();
    return -1;
}

// The choices as the user clicks them, through Begin to the table that the window shows.
TEST_F(CrosstabWindow, TheChosenTableIsTheOneShown) {
    // Report 1 has three offenses, two persons of types O and a, and two victims; report 2 has a
    // victim but no offense; report 3 has one offense and no persons.
    ExecuteSQL("INSERT INTO tblICR (IncidID, IncidNo, ReportType, ReceivedDate, ReceivedTime, ICRlocation) VALUES "
               "(1, '2400001234', 1, '2024-01-05', '1899-12-30 23:59:00', '100'), "
               "(2, '2400001235', 1, '2024-01-06', NULL, '100'), (3, '2400001236', 1, '2024-01-07', NULL, '200')");
    ExecuteSQL("INSERT INTO tblOffense (IncidID, OffenseCode) VALUES (1, '13A'), (1, '220'), (1, '290'), (3, '13A')");
    ExecuteSQL("INSERT INTO tblPeople (IncidID, Type, DOB, Sex, Race) VALUES "
               "(1, 'O', '1990-01-05', 'M', 'W'), (1, 'a', '2025-01-01', 'm', 'B'), (1, 'V', NULL, 'F', 'X'), "
               "(1, 'V', '1950-01-01', 'F', 'B'), (2, 'V', '1980-01-01', 'F', 'W')");
    // The clicks change the window's opening choices, so an empty list tests those defaults. For
    // suspects, types O and a make the total of 2. For victims, the two of report 1 count at 13A,
    // while report 2 has no offense to count under.
    struct Case {
        const char* name;
        QStringList clicks;
        QString heading;
        qint64 rowTotal, grandTotal;
    };
    // Report 3 lies past the marks: unmarked.
    const QList<Case> cases = {
        {"crime groups by location groups", {}, "1**", 2, 4},
        {"every code by 3-hour blocks, a report without a time nowhere",
         {"chkCrossCrime_2", "chkCrossCol_3", "chkCrossTime_1"},
         "290",
         1,
         3},
        {"age by sex of suspects", {"chkCrossRow_5", "chkCrossCol_7"}, "26-35", 1, 2},
        {"crime type by race of victims", {"chkCrossCrime_2", "chkCrossCol_6", "chkCrossReport_1"}, "13A", 2, 2},
        {"marked reports only", {"chkCrossCrime_2", "chkCross_1"}, "13A", 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Three entries cover the ids 0 to 2, so the marked case counts the three offenses of
        // report 1 and leaves out the 13A of report 3.
        gICRMarks.assign(3, false);
        gICRMarks[1] = gICRMarks[2] = true;
        frmCrosstab* w = openWindow();
        for (const QString& name : c.clicks)
            click(w, name);
        click(w, "cmdBegin");
        const QString text = w->findChild<QPlainTextEdit*>("txtResult")->toPlainText();
        EXPECT_EQ(RowTotal(text, c.heading), c.rowTotal) << text.toStdString();
        EXPECT_EQ(RowTotal(text, "Totals"), c.grandTotal);
        w->parentWidget()->close(); // the next case opens the window anew
        // A deferred delete waits for the event loop, which this loop does not return to. Sending
        // it here removes the closed window before the next one is looked for.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace
