/*
 * Seeds ICRs, offense rows and persons into the test database and compares the monthly counts, and
 * the text laid out from them, with literal expectations. SelectPeriod picks the ICRs of a period,
 * CountMonth turns that selection and the same dates into rows by code plus totals, and
 * MonthlyText prints them from a MonthlyReport. Counted flattens the counts to strings so that a
 * failure shows whole rows. Seeding comes before SelectPeriod, since an ICR added afterwards is
 * missing from the selection though CountMonth still finds its offenses.
 */
#include "summaryfixture.h"

#include "core/data/apperror.h"
#include "core/data/database.h"
#include "reports/monthlystats.h"

#include <functional>

namespace {

// Both days belong to the period: a report of 2024-02-29 23:59 is counted below, one of 2024-03-01
// is not.
const QDate kStart(2024, 2, 1), kEnd(2024, 2, 29);

// Each count row as its code and its seven counters, the totals row last.
QStringList Counted(const MonthCounts& counts) {
    QStringList rows;
    // The seven counters in order: offenses, then victims, known suspects and unknown suspects on
    // base, then the same three off base.
    const auto cells = [](const MonthCells& c) {
        QStringList n;
        for (const qint64 v : c)
            n << QString::number(v);
        return n.join(' ');
    };
    // Keeps the label up to its first ": ", so "99X: Exchange theft" would become "99X" and the
    // expectations need no descriptions.
    for (const MonthCountRow& row : counts.rows)
        rows << row.label.section(": ", 0, 0) + " " + cells(row.cells);
    return rows << "Total " + cells(counts.totals);
}

struct LocationCase {
    const char* name;
    QVariant location;
    bool onBase;
};

// PrintToStringParamName takes the test's suffix from this output, so a case name must be unique
// in its suite and hold nothing but letters, digits or underscores.
void PrintTo(const LocationCase& c, std::ostream* os) {
    *os << c.name;
}

class MonthLocations : public SummaryTest, public ::testing::WithParamInterface<LocationCase> {};

TEST_P(MonthLocations, TheLocationDecidesTheSideOfEveryPerson) {
    Icr(1, "240001200001", "2024-02-10", 1, {}, GetParam().location);
    Offense(1, 1, "13A");
    Person(1, "V", "ANN");
    Person(1, "O", "JOHN");
    Person(1, "A", QVariant());
    const QString side = GetParam().onBase ? "1 1 1 0 0 0" : "0 0 0 1 1 1";
    EXPECT_EQ(Counted(CountMonth(SelectPeriod(kStart, kEnd), kStart, kEnd)),
              (QStringList{"13A 1 " + side, "Total 1 " + side}));
}

// The expected sides follow the order of text, not of numbers, with "900" as the last on-base
// value: "100" and "9" sort before it, while "95" sorts after it because its second character 5 is
// greater than 0. A null or empty location counts as on base.
INSTANTIATE_TEST_SUITE_P(Cases, MonthLocations,
                         ::testing::Values(LocationCase{"Null", QVariant(), true}, LocationCase{"Empty", "", true},
                                           LocationCase{"Nine", "9", true}, LocationCase{"OneHundred", "100", true},
                                           LocationCase{"NineHundred", "900", true},
                                           LocationCase{"NineHundredOne", "901", false},
                                           LocationCase{"NinetyFive", "95", false},
                                           LocationCase{"LetterFirst", "A01", false}),
                         ::testing::PrintToStringParamName());

struct CountCase {
    const char* name;
    // Runs inside the test body, once the fixture is set up; the parameter itself is built before
    // that. The lambda has no fixture object, hence the calls to static helpers of SummaryTest.
    std::function<void()> seed;
    QStringList counted;
};

void PrintTo(const CountCase& c, std::ostream* os) {
    *os << c.name;
}

class MonthCounting : public SummaryTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(MonthCounting, PersonsCountOncePerOffenseRowOfTheirICR) {
    GetParam().seed();
    EXPECT_EQ(Counted(CountMonth(SelectPeriod(kStart, kEnd), kStart, kEnd)), GetParam().counted);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, MonthCounting,
    ::testing::Values(
        CountCase{"TwoRowsOfOneCodeAndTwoVictims", [] {
                      // Two offense rows times two victims give four: a person is counted again
                      // for every offense row of the ICR, also when the codes are equal.
                      SummaryTest::Icr(1, "240001200001", "2024-02-10", 1, {}, "100");
                      SummaryTest::Offense(1, 1, "13B");
                      SummaryTest::Offense(1, 2, "13B");
                      SummaryTest::Person(1, "V", "ANN");
                      SummaryTest::Person(1, "V", "BOB");
                  },
                  {"13B 2 4 0 0 0 0 0", "Total 2 4 0 0 0 0 0"}},
        CountCase{"TwoCodesAndOneKnownSuspectOffBase", [] {
                      SummaryTest::Icr(1, "240001200001", "2024-02-10", 1, {}, "950");
                      SummaryTest::Offense(1, 1, "13B");
                      SummaryTest::Offense(1, 2, "13A");
                      SummaryTest::Person(1, "O", "JOHN");
                  },
                  {"13A 1 0 0 0 0 1 0", "13B 1 0 0 0 0 1 0", "Total 2 0 0 0 0 2 0"}},
        CountCase{"ABlankFirstNameIsKnownAndOtherPersonsDoNotCount", [] {
                      SummaryTest::Icr(1, "240001200001", "2024-02-29 23:59", 1, {}, "100");
                      SummaryTest::Offense(1, 1, "13A");
                      // A single blank passes as a name and counts as known; the A person with an
                      // empty name counts as unknown.
                      SummaryTest::Person(1, "O", " ");
                      SummaryTest::Person(1, "A", "");
                      for (const char* type : {"C", "W", "S", "P"})
                          SummaryTest::Person(1, type, "X");
                  },
                  {"13A 1 0 1 1 0 0 0", "Total 1 0 1 1 0 0 0"}},
        CountCase{"CodesInOrderWithTheTotalOfTheirRows", [] {
                      SummaryTest::Icr(1, "240001200001", "2024-02-10");
                      // Seeded out of order: the rows come back sorted by code, and the two 23H
                      // rows merge into one with 2 offenses.
                      SummaryTest::Offense(1, 1, "23H");
                      SummaryTest::Offense(1, 2, "13A");
                      SummaryTest::Offense(1, 3, "23H");
                  },
                  {"13A 1 0 0 0 0 0 0", "23H 2 0 0 0 0 0 0", "Total 3 0 0 0 0 0 0"}},
        CountCase{"RowsWithoutACodeCountNowhere", [] {
                      SummaryTest::Icr(1, "240001200001", "2024-02-10");
                      // A null and an empty code both yield no row and stay out of the totals, and
                      // so does the victim of that ICR. The 13A row below is left out for its
                      // date.
                      SummaryTest::Offense(1, 1, QVariant());
                      SummaryTest::Offense(1, 2, "");
                      SummaryTest::Person(1, "V", "ANN");
                      SummaryTest::Icr(2, "240001200002", "2024-03-01");
                      SummaryTest::Offense(2, 1, "13A");
                  },
                  {"Total 0 0 0 0 0 0 0"}}),
    ::testing::PrintToStringParamName());
// clang-format on

TEST_F(SummaryTest, AnICRReceivedAfterTheSelectionCountsAmongTheOffensesOnly) {
    Icr(1, "240001200001", "2024-02-10", 1, {}, "100");
    Offense(1, 1, "13A");
    Person(1, "V", "ANN");
    // The selection is fixed here. The second ICR then lies within the dates but not in the
    // selection, so the expected row has 2 offenses, found by date, and 1 victim, found through
    // the selection.
    const ICRSelection selection = SelectPeriod(kStart, kEnd);
    Icr(2, "240001200002", "2024-02-11", 1, {}, "100");
    Offense(2, 1, "13A");
    Person(2, "V", "BOB");
    EXPECT_EQ(Counted(CountMonth(selection, kStart, kEnd)), (QStringList{"13A 2 1 0 0 0 0 0", "Total 2 1 0 0 0 0 0"}));
}

// Leaves the count, serials, selected and counts at their defaults, which the test of the empty
// period relies on. The headings are in the order From, Via, To, two copies, title and preparer.
MonthlyReport Report(const QString& preparedBy) {
    MonthlyReport r;
    r.headings = {"NAS KEY WEST", "N3", "COMNAVBASE", "FILE", "CO", "Monthly Crime Statistics Report", preparedBy};
    r.start = "2024/02/01";
    r.end = "2024/02/29";
    r.today = {2024, 3, 5};
    return r;
}

TEST_F(SummaryTest, MonthlyTextLaysOutTheCountsUnderTheHeadings) {
    ExecuteSQL("INSERT INTO tblTypeCrime (Code, Offense) VALUES ('99X', 'Exchange theft')");
    Icr(1, "240001200007", "2024-02-10", 1, {}, "100");
    Offense(1, 1, "99X");
    Offense(1, 2, "ZZZ");
    Person(1, "V", "ANN");
    MonthlyReport r = Report(QString(40, u'P'));
    const ICRSelection selection = SelectPeriod(kStart, kEnd);
    r.icrCount = selection.rows.size();
    r.firstSerial = selection.firstSerial;
    r.lastSerial = selection.lastSerial;
    r.selected = true;
    r.counts = CountMonth(selection, kStart, kEnd);
    // Each counter ends in the sixth of its ten columns.
    const auto cells = [](int offenses, int victims) {
        QString text =
            QString::number(offenses).rightJustified(6) + "    " + QString::number(victims).rightJustified(6);
        return text + "    " + QString("     0    ").repeated(5);
    };
    // The counters begin after 64 columns on all three lines: 19 characters and 45 dots, 5
    // characters and 59 dots, and 13 + 40 + 5 + 6 for the preparer line.
    const QString cells1 = cells(1, 1), cells2 = cells(2, 2);
    EXPECT_EQ(Lines(MonthlyText(r)), (QStringList{
                                         "From:   NAS KEY WEST" + QString(102, u' ') + "2024/03/05",
                                         "Via:    N3",
                                         "To:     COMNAVBASE",
                                         "Copy 1: FILE",
                                         "Copy 2: CO",
                                         "",
                                         QString(50, u' ') + "Monthly Crime Statistics Report",
                                         QString(52, u' ') + "( 2024/02/01 - 2024/02/29 )",
                                         QString(132, u'='),
                                         "1 ICRs: 00007 thru 00007." + QString(42, u' ') +
                                             "Total    ON BASE:       Suspects       OFF BASE:     Suspects    ",
                                         "Incident description" + QString(45, u' ') +
                                             "Offenses   Victims     Known  Unknown    Victims    Known   Unknown",
                                         QString(132, u'-'),
                                         "",
                                         "99X: Exchange theft" + QString(45, u'.') + cells1,
                                         "ZZZ: " + QString(59, u'.') + cells1,
                                         QString(132, u'-'),
                                         "Prepared by: " + QString(40, u'P') + QString(5, u' ') + "Total:" + cells2,
                                         "",
                                     }));
}

TEST_F(SummaryTest, MonthlyTextOfAnEmptyPeriodEndsAfterTheHeadings) {
    // Here selected stays unset, so the text ends after the column headings, with no count rows
    // and no preparer line.
    const QStringList lines = Lines(MonthlyText(Report("SMITH")));
    EXPECT_EQ(lines.size(), 14);
    EXPECT_EQ(lines.at(9).left(25), "0 ICRs: 00000 thru 00000.");
    EXPECT_EQ(lines.mid(11), (QStringList{QString(132, u'-'), "", ""}));
}

TEST_F(SummaryTest, MonthlyTextsThatLeaveNoRoomAreErrors) {
    // Both texts just fit: 13 + 45 + 6 gives the 64 columns before the totals, and 8 + 114 + 10
    // gives the 132 of the From line. One more character in either one throws.
    MonthlyReport r = Report(QString(45, u'P'));
    r.headings[0] = QString(114, u'F');
    r.selected = true;
    EXPECT_NO_THROW(MonthlyText(r));
    r.headings[0] = QString(115, u'F');
    EXPECT_THROW(MonthlyText(r), AppError);
    r = Report(QString(46, u'P'));
    r.selected = true;
    EXPECT_THROW(MonthlyText(r), AppError);
}

} // namespace
