/*
 * Seeds incident reports and checks the cross tables made from them: the headings, the counts and
 * the finished text. Headings are read from the stored reports, so a test inserts its rows first,
 * then builds a CrosstabChoice, counts it with CountCrosstab and, where the layout matters, writes
 * it with CrosstabResultText. A tally is addressed by column and then row, and the totals lie one
 * past the last heading in each direction.
 */
#include "reportsfixture.h"
#include "support/qtprinters.h"

#include "core/data/database.h"
#include "core/data/state.h"
#include "reports/crosstabheadings.h"
#include "reports/crosstabtally.h"
#include "reports/crosstabtext.h"

namespace {

// Empty strings are stored as null, which is how the tests make reports without a date, time or
// location. Type 1 is counted in the tables; the first test shows that type 2 is not.
void Icr(qint64 id, const QString& received, const QString& time = {}, const QString& location = {},
         const QString& incidNo = "2400001234", int type = 1) {
    ExecuteSQL("INSERT INTO tblICR (IncidID, IncidNo, ReportType, ReceivedDate, ReceivedTime, ICRlocation) "
               "VALUES (?, ?, ?, ?, ?, ?)",
               {id, incidNo, type, received.isEmpty() ? QVariant() : received,
                time.isEmpty() ? QVariant() : "1899-12-30 " + time + ":00",
                location.isEmpty() ? QVariant() : location});
}

void Offense(qint64 id, const QString& code) {
    ExecuteSQL("INSERT INTO tblOffense (IncidID, OffenseCode) VALUES (?, ?)", {id, code});
}

// An empty date of birth is stored as null; the sex and race are passed on as given, in lower case
// too.
void Person(qint64 id, const QString& type, const QString& dob = {}, const QString& sex = {},
            const QString& race = {}) {
    ExecuteSQL("INSERT INTO tblPeople (IncidID, Type, DOB, Sex, Race) VALUES (?, ?, ?, ?, ?)",
               {id, type, dob.isEmpty() ? QVariant() : dob, sex, race});
}

// When no headings can be read the result is empty, and the test then fails on its comparisons
// instead of on an empty optional.
CrosstabHeadings Code(int dimension, int grouping) {
    return ReadCrossHeader(dimension, grouping).value_or(CrosstabHeadings{});
}

// The count under a row heading and a column heading.
qint64 Cell(const CrosstabChoice& choice, const TallyMatrix& tally, const QString& row, const QString& column) {
    // A heading that is not found fails the test and gives -1, which no count can equal.
    const int r = int(choice.rows.texts.indexOf(row)), c = int(choice.columns.texts.indexOf(column));
    EXPECT_GE(r, 0) << row.toStdString();
    EXPECT_GE(c, 0) << column.toStdString();
    return r < 0 || c < 0 ? -1 : tally.at(c, r);
}

// The marks are global, so they are cleared after each test, before the base class cleans up.
class Crosstab : public ReportsTest {
protected:
    void TearDown() override {
        gICRMarks.clear();
        ReportsTest::TearDown();
    }
};

TEST_F(Crosstab, CodesGroupUnderTheirFirstCharactersAndOneSmallTableReadsLetterForLetter) {
    // Report 1 puts two offenses under 1** and 1**. Report 2 has no location and report 3 has "9";
    // both count under the column " **". Report 4 would raise the first cell from 2 to 3 if it
    // were counted.
    Icr(1, "2024-01-05", "10:00", "100");
    Offense(1, "13A");
    Offense(1, "120");
    Icr(2, "2024-01-06", "11:00");
    Offense(2, "220");
    Icr(3, "2024-01-07", "12:00", "9");
    Offense(3, "13A");
    Icr(4, "2024-01-08", "12:00", "100", "2400001234", 2); // supplemental: not in the table
    Offense(4, "13A");

    // Grouping 0 keeps the first character of a code: 13A and 120 share the row 1**, and 220 gets
    // 2**.
    CrosstabChoice choice{kCrossCrime, kCrossLocation, Code(kCrossCrime, 0), Code(kCrossLocation, 0)};
    EXPECT_EQ(choice.rows.texts, QStringList({"1**", "2**"}));
    EXPECT_EQ(choice.columns.texts, QStringList({" **", "1**"}));
    const TallyMatrix tally = CountCrosstab(choice);

    const QString text = CrosstabResultText(
        choice, tally, {"NAVAL STATION", "Tally of Offenses", "Crime type", "Location", "ADMIN", "3/5/24"});
    // The row headings take 12 characters, the length of "Crime type" plus two, and each count
    // takes 9 with a closing blank. The grand total has no closing blank. Both title lines share
    // one centre: 24 blanks before 13 characters and 22 before 17.
    const QStringList expected = {
        QString(24, ' ') + "NAVAL STATION",
        QString(22, ' ') + "Tally of Offenses",
        "",
        QString(26, ' ') + "Location       ",
        QString(12, ' ') + "      ** " + "     1** " + "  Totals",
        "Crime type  " + QString("-------- -------- -------- ") + "       ",
        "1**" + QString(9, ' ') + "       1 " + "       2 " + "       3 ",
        "2**" + QString(9, ' ') + "       1 " + "       0 " + "       1 ",
        QString(12, ' ') + "-------- -------- -------- ",
        "Totals" + QString(6, ' ') + "       2 " + "       2 " + QString(6, ' ') + " 4",
        "",
        "Prepared by ADMIN",
        "3/5/24",
    };
    EXPECT_EQ(text.split("\r\n"), expected);
}

TEST_F(Crosstab, WhatOneCountStandsFor) {
    // One report with three offenses, a report without offenses, persons of every kind.
    Icr(1, "2024-01-05", "23:59", "100");
    Offense(1, "13A");
    Offense(1, "220");
    Offense(1, "290");
    Icr(2, "2024-01-06", "", "100");
    Person(1, "O", "1990-01-05", "M", "W");
    Person(1, "a", "2025-01-01", "m", "B"); // born after the receipt, sex in lower case
    Person(1, "V", "", "F", "X");
    Person(1, "V", "1950-01-01", "F", "B");
    Person(2, "V", "1980-01-01", "F", "W"); // a report without offenses

    // Grouping 1 makes blocks of three hours. The last one is written up to 2400, so 23:59 falls
    // into it.
    const CrosstabHeadings time3 = ReadHeader_Time(1);
    EXPECT_EQ(time3.texts.first(), "0000-0259");
    EXPECT_EQ(time3.texts.last(), "2100-2400");

    CrosstabChoice crimeByTime{kCrossCrime, kCrossTime, Code(kCrossCrime, 2), time3};
    TallyMatrix tally = CountCrosstab(crimeByTime);
    // The cell past the last column and the last row is the grand total.
    EXPECT_EQ(tally.at(tally.columns, tally.rows), 3) << "each offense row, the report without a time nowhere";
    EXPECT_EQ(Cell(crimeByTime, tally, "290", "2100-2400"), 1);

    // Here a count is a report and not an offense: report 1 counts once in spite of its three
    // offenses, and report 2 has no time to be placed by.
    CrosstabChoice locationByTime{kCrossLocation, kCrossTime, Code(kCrossLocation, 2), time3};
    tally = CountCrosstab(locationByTime);
    EXPECT_EQ(tally.at(tally.columns, tally.rows), 1);

    // The last value, 0, chooses offenders and arrestees, with the type "a" accepted in lower
    // case. The offender turns 34 on the day of receipt and falls under 26-35. The arrestee's
    // birth after the receipt gives the age Unk, and the lower case "m" gives the sex Unknown.
    CrosstabChoice ageBySex{kCrossAge, kCrossSex, FixedHeadings(kCrossAge), FixedHeadings(kCrossSex), 0};
    tally = CountCrosstab(ageBySex);
    EXPECT_EQ(tally.at(tally.columns, tally.rows), 2) << "offenders and arrestees";
    EXPECT_EQ(Cell(ageBySex, tally, "26-35", "Male"), 1);
    EXPECT_EQ(Cell(ageBySex, tally, "Unk", "Unknown"), 1);

    // The value 1 chooses the victims. Each counts under the report's first offense alone, here
    // 13A, and race X goes to Unknown. Otherwise two victims and three offenses would make six
    // counts.
    CrosstabChoice crimeByRace{kCrossCrime, kCrossRace, Code(kCrossCrime, 2), FixedHeadings(kCrossRace), 1};
    tally = CountCrosstab(crimeByRace);
    EXPECT_EQ(tally.at(tally.columns, tally.rows), 2) << "each victim once, none of the report without offenses";
    EXPECT_EQ(Cell(crimeByRace, tally, "13A", "Unknown"), 1);
    EXPECT_EQ(Cell(crimeByRace, tally, "13A", "Black"), 1);
    EXPECT_EQ(tally.at(tally.columns, 1), 0) << "220 gets none";
}

TEST_F(Crosstab, DateHeadingsByDayWeekAndBlock) {
    struct Case {
        const char* name;
        QString first, last;
        int grouping;
        bool column;
        QStringList expected;
    };
    // The first block is one day longer than the others: weekly blocks have 8, 7 and 7 days. The
    // dates of the last case lie 100 days apart and give blocks of 26, 25, 25, 25 and 25 days, the
    // last of them wholly after the final report.
    const QList<Case> cases = {
        {"three days daily", "2003-01-01", "2003-01-04", 0, false, {"01/01/03", "01/02/03", "01/03/03", "01/04/03"}},
        {"weekly",
         "2003-01-01",
         "2003-01-20",
         1,
         false,
         {"01/01/03-01/08/03", "01/09/03-01/15/03", "01/16/03-01/22/03"}},
        {"monthly columns over 100 days",
         "2003-01-01",
         "2003-04-11",
         2,
         true,
         {"01/01/03-01/26/03", "01/27/03-02/20/03", "02/21/03-03/17/03", "03/18/03-04/11/03", "04/12/03-05/06/03"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a table of its own, because the first and last date stored decide the
        // headings.
        ExecuteSQL("DELETE FROM tblICR");
        Icr(1, c.first);
        Icr(2, c.last);
        // A report without a date must not shift the first heading or add one.
        Icr(3, "");
        const CrosstabHeadings headings = ReadHeader_Date(c.grouping, c.column, false);
        EXPECT_EQ(headings.texts, c.expected);
    }
    ExecuteSQL("DELETE FROM tblICR");
    // Without any dated report there are no headings at all, rather than one empty block.
    EXPECT_EQ(ReadHeader_Date(1, false, false).count(), 0) << "no dated report";
}

TEST_F(Crosstab, WeeklyRowsAreWrittenShortAndCountTheirDays) {
    for (int day = 1; day <= 20; ++day)
        Icr(day, QDate(2003, 1, day).toString(Qt::ISODate), "10:00", "100");
    CrosstabChoice choice{kCrossDate, kCrossLocation, ReadHeader_Date(1, false, false), Code(kCrossLocation, 0)};
    const TallyMatrix tally = CountCrosstab(choice);
    // One report a day for 20 days fills the blocks 1 to 8, 9 to 15 and 16 to 20 of January, which
    // gives 8, 7 and 5. The first index is the totals column.
    EXPECT_EQ(tally.at(tally.columns, 0), 8);
    EXPECT_EQ(tally.at(tally.columns, 1), 7);
    EXPECT_EQ(tally.at(tally.columns, 2), 5);
    const QStringList lines =
        CrosstabResultText(choice, tally, {"", "Tally of Incidents", "Date", "Location", "A", ""}).split("\r\n");
    // The row headings are 17 long: the width 20 less 6.
    EXPECT_EQ(lines.value(6).toStdString(), "01/01-01/08   "
                                            "       8 "
                                            "       8 ");
}

TEST_F(Crosstab, MarkedScopeCountsTheMarkedReportsAlone) {
    for (qint64 id : {1, 2, 3, 500})
        Icr(id, "2024-01-05", "10:00", "100");
    // The marks are indexed by IncidID, and this list covers 0 to 9.
    gICRMarks.assign(10, false);
    gICRMarks[2] = gICRMarks[3] = true; // 500 lies past the marks: not marked
    CrosstabChoice choice{kCrossLocation, kCrossTime, Code(kCrossLocation, 2), ReadHeader_Time(2)};
    choice.markedOnly = true;
    // The last cell is the grand total: reports 2 and 3 with the marks applied, and the whole set
    // of four without them.
    EXPECT_EQ(CountCrosstab(choice).cells.back(), 2);
    choice.markedOnly = false;
    EXPECT_EQ(CountCrosstab(choice).cells.back(), 4);
}

TEST_F(Crosstab, ATableOfOneColumnHasItsTotalsColumnOfTheSameWidth) {
    Icr(1, "2024-01-05", "10:00", "100");
    // The heading 00001 is the third to seventh digit of the default number 2400001234.
    // ReadHeader_UIC must have found a report, as its result is used without a check.
    CrosstabChoice choice{kCrossLocation, kCrossUicCase, Code(kCrossLocation, 2), *ReadHeader_UIC()};
    EXPECT_EQ(choice.columns.texts, QStringList({"00001"}));
    const QStringList lines =
        CrosstabResultText(choice, CountCrosstab(choice), {"", "", "Location", "UIC (case)", "A", ""}).split("\r\n");
    // The count and the total are each 10 characters wide here, against 9 in the tables above, and
    // the row heading takes the length of "Location" plus two.
    EXPECT_EQ(lines.value(6).toStdString(), "100       "
                                            "        1 "
                                            "        1 ");
}

} // namespace
