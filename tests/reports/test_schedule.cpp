/*
 * Checks the drawing of random schedules apart from any window: heading, repeatability, ranges,
 * sorting, paging and layout limits. DrawSchedule reads its criteria as text, takes numbers from
 * the sequence that SeedRnd starts, and returns the count, the sorted events and the finished
 * text, which SplitToPage then cuts into pages. The sequence is shared state, so a test that needs
 * a repeatable result seeds it before drawing.
 */
#include "core/data/apperror.h"
#include "core/data/state.h"
#include "print/TextReport.h"
#include "reports/schedule.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

const QDate kScheduleToday(2024, 3, 5);

ScheduleInput Defaults() {
    return {"Randomized Schedule", "30", "10", "2024/03/06", "2024/04/04", "0000", "2359", "0", "9"};
}

// Restarts the sequence on each call; a test that wants the numbers that follow calls DrawSchedule
// itself.
Schedule Draw(const ScheduleInput& input, std::uint32_t seed = 7) {
    SeedRnd(seed);
    return DrawSchedule(input, "NAS KEY WEST", kScheduleToday);
}

QStringList ScheduleLines(const QString& text) {
    return text.split(gCrLf);
}

TEST(Schedule, TheHeaderStatesTheCriteriaAndTheDrawnNumber) {
    const Schedule s = Draw(Defaults());
    const QStringList lines = ScheduleLines(s.text);
    // 29 + 12 + 19 + 10 fills the 70 columns; the site name starts at (70 - 12) / 2 = 29 and the
    // title at (70 - 19) / 2 = 25, rounded down.
    EXPECT_EQ(lines.at(0), QString(29, u' ') + "NAS KEY WEST" + QString(19, u' ') + "2024/03/05");
    EXPECT_EQ(lines.at(1), QString(25, u' ') + "Randomized Schedule");
    EXPECT_EQ(lines.at(2), "Report criteria: 30 +/- 10 events");
    EXPECT_EQ(lines.at(3), "    # of events: " + QString::number(s.count));
    EXPECT_EQ(lines.at(4), QString(70, u'-'));
    EXPECT_EQ(lines.at(5), "2024/03/06 - 2024/04/04      0000 - 2359               0 - 9");
    EXPECT_EQ(lines.at(6), QString(70, u'-'));
    EXPECT_EQ(lines.size(), 7 + s.count + 1);
    EXPECT_EQ(lines.last(), QString(70, u'-'));
    ASSERT_GT(s.count, 0);
    // Date, time and value stand under the middle of their ranges in the heading.
    EXPECT_EQ(lines.at(7), QString(7, u' ') + s.events[0].date + QString(16, u' ') + s.events[0].time +
                               QString(20, u' ') + s.events[0].value);
}

TEST(Schedule, TheSameSeedRepeatsTheScheduleAndTheNextDrawDiffers) {
    const Schedule first = Draw(Defaults(), 11);
    const Schedule next = DrawSchedule(Defaults(), "NAS KEY WEST", kScheduleToday);
    EXPECT_EQ(Draw(Defaults(), 11).text, first.text);
    EXPECT_NE(next.text, first.text);
    // Numbers of events from N - V to N + V; values from the lowest to the highest, every one drawn.
    QSet<int> counts;
    QSet<QString> values;
    SeedRnd(3);
    // 200 draws give each of the 21 counts from 20 to 40 ample chance to appear; the fixed seed
    // keeps the outcome the same from run to run.
    for (int i = 0; i < 200; ++i) {
        const Schedule s = DrawSchedule(Defaults(), "", kScheduleToday);
        counts << s.count;
        for (const ScheduleEvent& e : s.events)
            values << e.value;
    }
    EXPECT_EQ(*std::min_element(counts.begin(), counts.end()), 20);
    EXPECT_EQ(*std::max_element(counts.begin(), counts.end()), 40);
    EXPECT_EQ(counts.size(), 21);
    EXPECT_EQ(values, (QSet<QString>{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}));
}

TEST(Schedule, RangesBoundEveryEvent) {
    struct Case {
        const char* name;
        ScheduleInput input;
        int count; // -1: not fixed
        // Empty sets skip the check. The test looks at dates alone to decide, so a case fills all
        // three sets or none.
        QSet<QString> dates, times, values;
    };
    ScheduleInput fixed = Defaults();
    fixed.spread = "0";
    ScheduleInput one = {"T", "50", "0", "2024/03/06", "2024/03/06", "1200", "1200", "5", "5"};
    // Three dates, 29 February among them, and two times; 400 events are enough for every one to
    // be drawn, which the comparison of sets requires.
    ScheduleInput leap = {"T", "400", "0", "2024/02/28", "2024/03/01", "0000", "0001", "0", "0"};
    for (const Case& c :
         {Case{"spread 0", fixed, 30, {}, {}, {}},
          Case{"one date, one time, one value", one, 50, {"2024/03/06"}, {"1200"}, {"5"}},
          Case{"over the leap day", leap, 400, {"2024/02/28", "2024/02/29", "2024/03/01"}, {"0000", "0001"}, {"0"}}}) {
        SCOPED_TRACE(c.name);
        const Schedule s = Draw(c.input);
        EXPECT_EQ(s.count, c.count);
        QSet<QString> dates, times, values;
        for (const ScheduleEvent& e : s.events) {
            dates << e.date;
            times << e.time;
            values << e.value;
        }
        if (!c.dates.isEmpty()) {
            EXPECT_EQ(dates, c.dates);
            EXPECT_EQ(times, c.times);
            EXPECT_EQ(values, c.values);
        }
        for (qsizetype i = 1; i < s.events.size(); ++i) {
            // Both parts have a fixed width with leading zeros, so comparing the joined text
            // compares the moments.
            const auto key = [&](qsizetype j) { return s.events[j].date + s.events[j].time; };
            EXPECT_LE(key(i - 1), key(i));
        }
    }
}

TEST(Schedule, ExchangeSortsOrderByDateThenTime) {
    QList<ScheduleEvent> events{{"2024/03/07", "0900", "a"},
                                {"2024/03/06", "1000", "b"},
                                {"2024/03/07", "0800", "c"},
                                {"2024/03/06", "1000", "d"},
                                {"2024/03/06", "0700", "e"}};
    // Exchanging the front place with each smaller later entry gives the order below: b replaces a
    // in front, then e replaces b, which lands last, behind d. A stable sort would leave b before
    // d.
    SortSchedule(events);
    QStringList order;
    for (const ScheduleEvent& e : events)
        order << e.value;
    // b and d, equal in date and time, keep the order that the exchanges leave them in.
    EXPECT_EQ(order, (QStringList{"e", "d", "b", "c", "a"}));
}

TEST(Schedule, PagesHold54LinesTheClosingRuleIncluded) {
    struct Case {
        int events;
        QList<int> pageLines;
        QString lowest = "0";
    };
    // A range line longer than 70 characters prints on two lines: page 1 holds one event less.
    for (const Case& c : {Case{60, {54, 14}}, Case{47, {54, 1}}, Case{0, {8}}, Case{47, {54, 2}, QString(30, u'0')}}) {
        SCOPED_TRACE(c.events);
        ScheduleInput input = Defaults();
        // Heading, events and closing rule add up to 8 + events: 60 give 68 = 54 + 14, and 47 give
        // 55 = 54 + 1, the rule alone on page 2.
        input.number = QString::number(c.events);
        input.spread = "0";
        input.lowest = c.lowest;
        const QStringList pages = SplitToPage(Draw(input).text, kScheduleWidth, kScheduleLinesPerPage, true);
        // A page may or may not end with a line break; without one, its last line has to be added
        // to the count of breaks.
        QList<int> lines;
        for (const QString& p : pages)
            lines << int(p.count(gCrLf)) + (p.endsWith(gCrLf) ? 0 : 1);
        EXPECT_EQ(lines, c.pageLines);
        EXPECT_EQ(ScheduleLines(pages.last()).last(), QString(70, u'-'));
    }
}

TEST(Schedule, TimesAndMinutes) {
    EXPECT_EQ(GetTime(1439), "2359");
    EXPECT_EQ(GetTime(0), "0000");
    EXPECT_EQ(GetMinute("2359"), 1439);
    // Without a leading zero the last two digits are still the minutes: 8 * 60 + 0 = 480.
    EXPECT_EQ(GetMinute("800"), 480);
    EXPECT_EQ(LeadingNumber(" 12 events"), 12);
    EXPECT_EQ(LeadingNumber("-3.5"), -3.5);
    EXPECT_EQ(LeadingNumber("many"), 0);
}

TEST(Schedule, LayoutsThatDoNotFitEndTheDraw) {
    struct Case {
        const char* name;
        QString site;
        ScheduleInput input;
        const char* cause;
    };
    ScheduleInput title = Defaults();
    title.title = QString(71, u'T');
    ScheduleInput value = Defaults();
    value.lowest = value.highest = "1" + QString(25, u'0');
    ScheduleInput below = Defaults();
    below.number = "-5";
    // With no spread the count is exactly -5; the 40000 +/- 10 below stays above 32767 whatever is
    // drawn.
    below.spread = "0";
    ScheduleInput above = Defaults();
    above.number = "40000";
    for (const Case& c :
         {Case{"site name of 51", QString(51, u'S'), Defaults(), "site name"}, Case{"title of 71", "", title, "title"},
          Case{"value of 26", "", value, "value"}, Case{"count below 0", "", below, "number of events"},
          Case{"count over 32767", "", above, "number of events"}}) {
        SCOPED_TRACE(c.name);
        SeedRnd(1);
        try {
            DrawSchedule(c.input, c.site, kScheduleToday);
            ADD_FAILURE() << "no error";
        } catch (const AppError& e) {
            // The description has to name the part that does not fit, so an error from another
            // check does not pass for the expected one.
            EXPECT_TRUE(e.description().contains(c.cause)) << e.description().toStdString();
        }
    }
    SeedRnd(1);
    EXPECT_NO_THROW(DrawSchedule(Defaults(), QString(50, u'S'), kScheduleToday));
}

} // namespace
