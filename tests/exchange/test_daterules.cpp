/*
 * Checks how the From and To boxes of the export and deletion forms judge dates. Each case opens a
 * form, acts on its boxes, notes what they show and presses Cancel, so nothing is exported or
 * deleted. The messages and the box texts are then compared with those of the case.
 */
#include "exchangefixture.h"
#include "support/modal.h"

#include "core/app/startup.h"

#include <QLineEdit>
#include <QTest>

namespace {

struct RulesCase {
    const char* name;
    const char* form;
    const char* separator;
    std::function<void(QWidget*)> act; // before Cancel
    QStringList messages;              // as noted by answerMessage
    QStringList boxes;                 // From and To afterwards
};

// GoogleTest finds this by its name and prints the case's name for a failure instead of its raw
// bytes.
void PrintTo(const RulesCase& c, std::ostream* os) {
    *os << c.name;
}

class DateRules : public ExchangeTest, public ::testing::WithParamInterface<RulesCase> {};

// Dates that break a range rule or are blank leave their box empty, while an impossible date such
// as 2024-13-01 stays to be corrected. To may lie in the future; it is compared with From alone.
TEST_P(DateRules, RefuseWhatTheRangeCannotBe) {
    const RulesCase& c = GetParam();
    SetDatePattern(QString("12%117%12026").arg(c.separator));
    signOnAdmin();
    QStringList boxes;
    open(
        c.form,
        [&](QWidget* d) {
            if (c.act)
                c.act(d);
            // Read before Cancel, while the form is still open. displayText also gives the blanks
            // and separators of an empty box.
            for (const char* box : {"txtAdd1_0", "txtAdd1_1"})
                boxes << d->findChild<QLineEdit*>(box)->displayText();
            Modal::click(d, "cmdCancel");
        },
        [&] {
            // One more than expected, so that an unexpected message is noted rather than waited on.
            for (int i = 0; i <= c.messages.size(); ++i)
                answerMessage();
        });
    Modal::reset(); // the answer left for an unexpected message
    EXPECT_EQ(messages, c.messages);
    EXPECT_EQ(boxes, c.boxes);
}

// The lambda copies both texts, because it runs long after the case was built.
auto Leave(QString box, QString text) {
    return [=](QWidget* d) { ExchangeTest::typeAndLeave(d, box, text); };
}

// The cases count from this day as today: 20240201 is one day too late for From.
const QString kToday = "2024/01/31";
const QString kEmpty = "____/__/__";

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, DateRules,
    ::testing::Values(
        RulesCase{"BothBoxesShowToday", "frmUtExCL", "/", nullptr, {}, {kToday, kToday}},
        RulesCase{"DeletionShowsTodayToo", "frmUtDeDJ", "/", nullptr, {}, {kToday, kToday}},
        RulesCase{"FromTomorrowIsEmptied", "frmUtExCL", "/", Leave("txtAdd1_0", "20240201"),
                  {"Data Error: Start date must not be a future date. (2110)"}, {kEmpty, kToday}},
        RulesCase{"ToNextYearPasses", "frmUtExDJ", "/", Leave("txtAdd1_1", "20250131"), {}, {kToday, "2025/01/31"}},
        RulesCase{"ToBeforeFromIsEmptied", "frmUtDeCL", "/", Leave("txtAdd1_1", "20240130"),
                  {"Data Error: End date must be greater than or equal to Start date. (2130)"}, {kToday, kEmpty}},
        RulesCase{"FromChangedLastIsNotCompared", "frmUtExCL", "/",
                  [](QWidget* d) {
                      // From and To on the same day pass. From then moves to the 20th, past To on
                      // the 10th, and no message comes, because the comparison is made on leaving
                      // To.
                      ExchangeTest::typeAndLeave(d, "txtAdd1_0", "20240110");
                      ExchangeTest::typeAndLeave(d, "txtAdd1_1", "20240110");
                      ExchangeTest::typeAndLeave(d, "txtAdd1_0", "20240120");
                  },
                  {}, {"2024/01/20", "2024/01/10"}},
        RulesCase{"EmptyIsRefused", "frmUtExDJ", "/", Leave("txtAdd1_0", ""),
                  {"Data Error: Date must not be blank. (2140)"}, {kEmpty, kToday}},
        RulesCase{"MonthThirteenGivesTheFormatWithTheSeparator", "frmUtDeDJ", "-", Leave("txtAdd1_0", "20241301"),
                  {"Date Error: Incorrect date or format.  Please input as yyyy-mm-dd (1000)"},
                  {"2024-13-01", "2024-01-31"}},
        RulesCase{"CancelLeavesABadDateUnchecked", "frmUtExCL", "/",
                  [](QWidget* d) {
                      // Focus moves between widgets only count in an active window, so the typing
                      // waits for that.
                      d->activateWindow();
                      EXPECT_TRUE(QTest::qWaitForWindowActive(d));
                      auto* box = d->findChild<QLineEdit*>("txtAdd1_0");
                      box->setFocus();
                      QTest::qWait(0);
                      box->clear();
                      QTest::keyClicks(box, "20241301");
                      // The focus goes straight from the bad date to Cancel, which must not set
                      // off the check; month 13 stays in the box without a message.
                      d->findChild<QWidget*>("cmdCancel")->setFocus();
                      QTest::qWait(0);
                  },
                  {}, {"2024/13/01", kToday}}));
// clang-format on

} // namespace
