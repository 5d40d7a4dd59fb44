/*
 * Checks which period the weekly and monthly summary forms propose, how they react to typed dates
 * and which ICRs they then select. The forms derive the proposal from the clock and select as they
 * open, so clock and ICRs are set up before open. Label 0 shows the number of selected ICRs and
 * label 1 their first and last serial. An accepted date selects again, while a refused one is
 * emptied and leaves the count as it was.
 */
#include "summaryfixture.h"
#include "support/modal.h"

#include "core/data/clock.h"
#include "core/ui/inputbox.h"

#include <QLineEdit>
#include <QTest>

namespace {

struct DefaultCase {
    const char* name;
    const char* form;
    // The weekly form proposes the seven days that end yesterday, so 2024/03/01 gives 02/23 to
    // 02/29. The monthly one proposes the whole previous month, so 2023/03/31 gives 02/01 to
    // 02/28.
    QDate today;
    QString start, end; // proposed, as shown
};

void PrintTo(const DefaultCase& c, std::ostream* os) {
    *os << c.name;
}

class SummaryDefaults : public SummaryTest, public ::testing::WithParamInterface<DefaultCase> {};

// The proposed period is selected at once, by whole days: a report of the start day stored without
// a time and one of 23:59 on the end day are in, one of the day before and one of 00:00 on the day
// after are out.
TEST_P(SummaryDefaults, ProposeThePeriodAndSelectItsWholeDays) {
    const DefaultCase& c = GetParam();
    Clock::setNow(QDateTime(c.today, QTime(9, 0)));
    const QDate start = QDate::fromString(c.start, "yyyy/MM/dd");
    const QDate end = QDate::fromString(c.end, "yyyy/MM/dd");
    // The five ICRs differ in serial, 00011 to 00015, so label 1 tells which of them were
    // selected: 00012 and 00013, the two inside the period.
    Icr(1, "240001200011", start.addDays(-1).toString(Qt::ISODate) + " 23:59");
    Icr(2, "240001200012", start.toString(Qt::ISODate));
    Icr(3, "240001200013", end.toString(Qt::ISODate) + " 23:59");
    Icr(4, "240001200014", end.addDays(1).toString(Qt::ISODate) + " 00:00");
    Icr(5, "240001200015", end.addDays(1).toString(Qt::ISODate));
    QWidget* w = open(c.form);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(MaskedText(dateBox(w, 0)), c.start);
    EXPECT_EQ(MaskedText(dateBox(w, 1)), c.end);
    EXPECT_EQ(label(w, 0), "2");
    EXPECT_EQ(label(w, 1), "00012 - 00013");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, SummaryDefaults,
    ::testing::Values(
        DefaultCase{"WeeklyTheSevenDaysBeforeToday", "frmWeekICR", {2024, 3, 1}, "2024/02/23", "2024/02/29"},
        DefaultCase{"WeeklyAcrossTheYear", "frmWeekICR", {2025, 1, 3}, "2024/12/27", "2025/01/02"},
        DefaultCase{"MonthlyLeapFebruary", "frmMonthICR", {2024, 3, 15}, "2024/02/01", "2024/02/29"},
        DefaultCase{"MonthlyFebruaryFromTheLastOfMarch", "frmMonthICR", {2023, 3, 31}, "2023/02/01", "2023/02/28"},
        DefaultCase{"MonthlyJanuaryGivesDecember", "frmMonthICR", {2025, 1, 10}, "2024/12/01", "2024/12/31"}),
    ::testing::PrintToStringParamName());
// clang-format on

TEST_F(SummaryTest, AnEmptyPeriodShowsNoSerials) {
    for (const char* form : {"frmWeekICR", "frmMonthICR"}) {
        // No ICR is seeded, so count and serials show zeros, not blanks.
        QWidget* w = open(form);
        EXPECT_EQ(label(w, 0), "0") << form;
        EXPECT_EQ(label(w, 1), "00000 - 00000") << form;
    }
}

struct SummaryDatesCheckCase {
    const char* name;
    const char* form;
    // Box and text, typed in order. Just the last entry may be refused, since the test expects the
    // focus there. Order matters in the weekly form: a start date moves the end, so an end that is
    // to stand is typed after it.
    QList<std::pair<int, QString>> typed;
    QString message;    // "" when every date is accepted
    QString start, end; // the boxes afterwards
    QString count;      // lblICR_0 afterwards
};

void PrintTo(const SummaryDatesCheckCase& c, std::ostream* os) {
    *os << c.name;
}

class SummaryChecks : public SummaryTest, public ::testing::WithParamInterface<SummaryDatesCheckCase> {};

// Today is 2024/03/05; ICRs were received on 02/20, 02/27 and 03/05.
TEST_P(SummaryChecks, DatesAreCheckedAndAcceptedOnesSelectAgain) {
    const SummaryDatesCheckCase& c = GetParam();
    // The weekly form opens with 02/27 to 03/04 and counts 1, the monthly one with 02/01 to 02/29
    // and counts 2. Refused cases expect these counts unchanged; a weekly start of 02/20 moves the
    // end to 02/27 and counts 2.
    Icr(1, "240001200001", "2024-02-20 10:00");
    Icr(2, "240001200002", "2024-02-27 10:00");
    Icr(3, "240001200003", "2024-03-05");
    QWidget* w = open(c.form);
    w->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w->window()));
    // The answer is queued before typing, and just for cases that expect a message.
    if (!c.message.isEmpty())
        answer();
    for (const auto& [i, text] : c.typed)
        typeAndLeave(w, i, text);
    ASSERT_TRUE(Modal::allDone());
    EXPECT_EQ(messages, c.message.isEmpty() ? QStringList() : QStringList{c.message});
    EXPECT_EQ(MaskedText(dateBox(w, 0)), c.start);
    EXPECT_EQ(MaskedText(dateBox(w, 1)), c.end);
    EXPECT_EQ(label(w, 0), c.count);
    if (!c.message.isEmpty()) {
        // The refused box gets the focus back, perhaps a few events later, hence the wait.
        const int refused = c.typed.last().first;
        EXPECT_TRUE(QTest::qWaitFor([&] { return w->window()->focusWidget() == dateBox(w, refused); }, 500));
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, SummaryChecks,
    ::testing::Values(
        SummaryDatesCheckCase{"WeeklyFutureStartIsEmptied", "frmWeekICR", {{0, "20240306"}},
                  "Date Error: Start date must not be a future date. (5400)", "____/__/__", "2024/03/04", "1"},
        SummaryDatesCheckCase{"WeeklyEndBeforeStartIsEmptied", "frmWeekICR", {{1, "20240226"}},
                  "Date Error: End date must be greater than or equal to Start date. (5400)", "2024/02/27",
                  "____/__/__", "1"},
        SummaryDatesCheckCase{"WeeklyBlankDate", "frmWeekICR", {{1, ""}}, "Date Error: Date must not be blank. (5400)",
                  "2024/02/27", "____/__/__", "1"},
        SummaryDatesCheckCase{"WeeklyStartMovesTheEndSevenDaysOn", "frmWeekICR", {{0, "20240220"}}, "", "2024/02/20",
                  "2024/02/27", "2"},
        SummaryDatesCheckCase{"WeeklyEndLeavesTheStartAsTyped", "frmWeekICR", {{0, "20240220"}, {1, "20240305"}}, "",
                  "2024/02/20", "2024/03/05", "3"},
        SummaryDatesCheckCase{"MonthlyFutureStartIsEmptied", "frmMonthICR", {{0, "20240306"}},
                  "Date Error: Start date must not be a future date. (5500)", "____/__/__", "2024/02/29", "2"},
        SummaryDatesCheckCase{"MonthlyEndBeforeStartIsEmptied", "frmMonthICR", {{1, "20240131"}},
                  "Date Error: End date must be greater than or equal to Start date. (5500)", "2024/02/01",
                  "____/__/__", "2"},
        SummaryDatesCheckCase{"MonthlyBlankDate", "frmMonthICR", {{0, ""}}, "Date Error: Date must not be blank. (5500)",
                  "____/__/__", "2024/02/29", "2"},
        SummaryDatesCheckCase{"MonthlyStartLeavesTheEnd", "frmMonthICR", {{0, "20240221"}}, "", "2024/02/21", "2024/02/29",
                  "1"},
        SummaryDatesCheckCase{"MonthlyFutureEndIsAccepted", "frmMonthICR", {{1, "20240310"}}, "", "2024/02/01", "2024/03/10",
                  "3"}),
    ::testing::PrintToStringParamName());
// clang-format on

} // namespace
