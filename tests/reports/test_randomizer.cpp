/*
 * Opens the schedule form and works it as a user would: reads the proposed values, prints, and
 * types ranges that must be refused. typeAndLeave ends with Tab because the form checks a box when
 * it is left, and answer has to be queued before the typing that brings up the message box. The
 * drawn schedules depend on a shared random sequence, so the test that compares them seeds it
 * first.
 */
#include "reportsfixture.h"
#include "support/modal.h"

#include "core/security/sitedata.h"
#include "core/ui/ProgramDialog.h"
#include "core/ui/inputbox.h"
#include "print/printstate.h"
#include "reports/frmRandomizer.h"
#include "reports/schedule.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace {

// Boxes 0 and 1 are the start and end date, 2 and 3 the start and end time.
QLineEdit* box(QWidget* w, int i) {
    return w->findChild<QLineEdit*>(QString("txtICR1_%1").arg(i));
}

class Randomizer : public ReportsTest {
public:
    // Types into a date or time box and tabs out of it.
    static void typeAndLeave(QWidget* w, int i, const QString& text) {
        QLineEdit* b = box(w, i);
        b->setFocus();
        QTest::qWait(0);
        b->clear();
        QTest::keyClicks(b, text);
        QTest::keyClick(b, Qt::Key_Tab);
        QTest::qWait(0);
    }

protected:
    void SetUp() override {
        ReportsTest::SetUp();
        gSiteName = "NAS KEY WEST";
    }
    frmRandomizer* openRandomizer() { return qobject_cast<frmRandomizer*>(open("frmRandomizer")); }
    // Answers the next message box with OK, noting its title, text and help id.
    void answer() {
        Modal::next([this](QWidget* d) {
            // One string holds title, text and help id, so a single comparison covers all three.
            // The cast is unchecked: the next box must be a ProgramDialog.
            messages << QString("%1: %2 (%3)")
                            .arg(d->windowTitle(), Modal::text(d, "lblmsg"))
                            .arg(static_cast<ProgramDialog*>(d)->helpId());
            Modal::click(d, "cmdOK");
        });
    }
    QStringList messages;
};

TEST_F(Randomizer, DefaultsComeFromTheClockAndPrintFromTheFrameCorner) {
    frmRandomizer* w = openRandomizer();
    ASSERT_NE(w, nullptr);
    QStringList shown;
    for (int i = 0; i < 4; ++i)
        shown << MaskedText(box(w, i));
    for (int i = 0; i < 5; ++i)
        shown << w->findChild<QLineEdit*>(QString("txtMar_%1").arg(i))->text();
    EXPECT_EQ(shown,
              (QStringList{"2024/03/06", "2024/04/04", "0000", "2359", "30", "10", "0", "9", "Randomized Schedule"}));
    SeedRnd(5);
    ASSERT_TRUE(printAll(w));
    EXPECT_EQ(gPrintHelpID, 5600);
    const int count = w->LastSchedule().count;
    EXPECT_GE(count, 20);
    EXPECT_LE(count, 40);
    const QStringList lines = printedLines(1, 19.1, 7.245);
    EXPECT_EQ(lines.at(2), "Report criteria: 30 +/- 10 events");
    EXPECT_EQ(lines.at(3), "    # of events: " + QString::number(count));
    // Seven heading lines, one line per event and the closing rule; with at most 40 events that is
    // 48 lines, so page 1 holds them all.
    EXPECT_EQ(lines.size(), 7 + count + 1);
    const auto criteria = at(1, "Report");
    ASSERT_TRUE(criteria);
    EXPECT_NEAR(criteria->x(), 19.1, 0.5);
    // The criteria are the third line, so they stand two line steps of 4.5 below the first at
    // 7.245.
    EXPECT_NEAR(criteria->y(), 16.245, 0.5);

    // Each Print continues the sequence; the same seed gives the same schedule again.
    const QString first = w->LastSchedule().text;
    ASSERT_TRUE(printAll(w));
    EXPECT_NE(w->LastSchedule().text, first);
    SeedRnd(5);
    ASSERT_TRUE(printAll(w));
    EXPECT_EQ(w->LastSchedule().text, first);
}

TEST_F(Randomizer, ALayoutThatDoesNotFitEndsPrintWithTheErrorReport) {
    // One character more than the 50 that a schedule's heading line has room for.
    gSiteName = QString(51, u'S');
    frmRandomizer* w = openRandomizer();
    const QString shown = printRefused(w);
    EXPECT_TRUE(shown.contains("site name")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("Randomizer - cmdprint_Click")) << shown.toStdString();
    // An override cursor set for printing must be gone after the error too, or the program would
    // keep showing it.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

struct CheckCase {
    const char* name;
    std::function<void(QWidget*)> act;
    QString message;
    int box;          // the box refused, which keeps the focus
    QString boxAfter; // its text afterwards
};

void PrintTo(const CheckCase& c, std::ostream* os) {
    *os << c.name;
}

class RandomizerChecks : public Randomizer, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(RandomizerChecks, RefuseWhatTheRangesCannotBe) {
    const CheckCase& c = GetParam();
    QWidget* w = openRandomizer();
    w->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w->window()));
    answer();
    c.act(w);
    ASSERT_TRUE(Modal::allDone());
    EXPECT_EQ(messages, QStringList{"Date Error: " + c.message + " (5600)"});
    EXPECT_EQ(MaskedText(box(w, c.box)), c.boxAfter);
    // The focus may come back a few events later, so it is waited for, up to half a second.
    EXPECT_TRUE(QTest::qWaitFor([&] { return w->window()->focusWidget() == box(w, c.box); }, 500));
}

auto Leave(std::initializer_list<std::pair<int, QString>> typed) {
    // The case is stored and run later, when the array behind the initializer_list is gone, so the
    // pairs are copied into a list that the lambda owns. They are typed in order: end time 0800 is
    // accepted against start 0000, then start 1700 is refused, which leaves a single message.
    const QList<std::pair<int, QString>> all(typed);
    return [all](QWidget* w) {
        for (const auto& [i, text] : all)
            Randomizer::typeAndLeave(w, i, text);
    };
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, RandomizerChecks,
    ::testing::Values(
        CheckCase{"StartTimeAfterEndTimeIsEmptied", Leave({{3, "0800"}, {2, "1700"}}),
                  "Start time must be smaller than or equal to End time.", 2, "____"},
        CheckCase{"EndTimeBeforeStartTimeIsEmptied", Leave({{2, "1200"}, {3, "1100"}}),
                  "End time must be greater than or equal to Start time.", 3, "____"},
        CheckCase{"BlankTime", Leave({{2, ""}}), "Time must not be blank.", 2, "____"},
        CheckCase{"BlankDate", Leave({{0, ""}}), "Date must not be blank.", 0, "____/__/__"},
        CheckCase{"EndDateBeforeStartDateIsEmptied", Leave({{1, "20240301"}}),
                  "End date must be greater than or equal to Start date.", 1, "____/__/__"}),
    ::testing::PrintToStringParamName());
// clang-format on

} // namespace
