/*
 * Checks the printed text of the weekly report line by line on a page 77 columns wide. Reports and
 * offenses are stored first, then text() selects a period, reads the report from the database,
 * puts fixed headings, dates and a site name over what was read, and splits the finished text into
 * lines. The tests compare those lines whole, so a single blank, dot or dash too many fails them.
 */
#include "summaryfixture.h"

#include "core/data/apperror.h"
#include "core/data/database.h"
#include "reports/weeklysummary.h"

#include <QLocale>

namespace {

// Fixed, so that the date line is the same on whichever day the tests run.
const QDate kWeeklyToday(2024, 3, 5);

// Pads on the left so that the text ends in column 77: "Prepared by: SMITH" has 18 characters and
// gets 59 blanks before it.
QString Right(const QString& text) {
    return QString(77 - text.size(), u' ') + text;
}

class WeeklyText_ : public SummaryTest {
protected:
    // kHeadings can be the default although it is declared further down, because default arguments
    // are looked up with the whole class known.
    QStringList text(const QDate& start, const QDate& end, const LogHeadings& headings = kHeadings) {
        WeeklyReport report = ReadWeeklyReport(SelectPeriod(start, end));
        report.headings = headings;
        report.start = start.toString("yyyy/MM/dd");
        report.end = end.toString("yyyy/MM/dd");
        report.today = kWeeklyToday;
        // The blanks at both ends must not reach the page: the expected last line is the trimmed
        // name, set flush right.
        report.siteName = " NAS KEY WEST ";
        return Lines(WeeklyText(report));
    }
    static inline const LogHeadings kHeadings{"",     "", "", "", "", "Weekly Incident/Complaint Report Summaries",
                                              "SMITH"};
};

// The widths add up to 77: 67 blanks and a date of 10 characters. The title of 42 is centred
// behind 18 blanks, the period of 27 behind 25. Without offenses the total's label is indented by
// two blanks, yet its figure still ends in column 77 (2 + 35 + 39 + 1).
TEST_F(WeeklyText_, AnEmptyPeriodHasTheHeadingsTheTotalZeroAndNoEntries) {
    EXPECT_EQ(text({2024, 2, 27}, {2024, 3, 4}), (QStringList{
                                                     QString(67, u' ') + "2024/03/05",
                                                     "",
                                                     QString(18, u' ') + "Weekly Incident/Complaint Report Summaries",
                                                     QString(25, u' ') + "( 2024/02/27 - 2024/03/04 )",
                                                     QString(77, u'-'),
                                                     "Following is a summary of ICRs 00000 thru 00000.",
                                                     "General statistics:",
                                                     QString(74, u' ') + "---",
                                                     "  Total # of Offenses in this report:" + QString(39, u' ') + "0",
                                                     "",
                                                     Right("Prepared by: SMITH"),
                                                     Right("NAS KEY WEST"),
                                                 }));
}

TEST_F(WeeklyText_, StatisticsByCodeAndEntriesUnderTheirWeekday) {
    ExecuteSQL("INSERT INTO tblTypeCrime (Code, Offense) VALUES ('99X', ' Exchange theft ')");
    // Tuesday: an initial report with a description of 62 characters, and its supplemental with one
    // of 63 and an empty first paragraph; a week later, a report without offenses.
    Icr(1, "240001200001", "2024-02-20 08:00", 1, "First paragraph here.\r\nSecond paragraph.");
    // Stored before offense 1 of the same report: the entry has to show the description of number
    // 1, not that of the row stored first.
    Offense(1, 2, "99X", "Shoplifting at the exchange");
    Offense(1, 1, "ZZZ", QString(30, u'f') + " " + QString(31, u'g'));
    Icr(2, "240001200001", "2024-02-20 09:00", 2, "\r\nLater paragraph.");
    Offense(2, 1, QVariant(), QString(40, u'd') + " " + QString(22, u'e'));
    Icr(3, "240001200003", "2024-02-27 10:00");
    // Wednesday: a blank code, counted with the missing one.
    Icr(4, "240001200004", "2024-02-28", 1, QString(60, u'a') + ", " + QString(10, u'b'));
    Offense(4, 1, "", "Found property");
    // One day after the period's end, so the range stops at 00004 and the total at 4.
    Icr(5, "240001200005", "2024-03-05");

    // The weekday headings come in the system's language, so the expected ones are taken from the
    // same locale.
    const QLocale locale = QLocale::system();
    const QString indent(14, u' ');
    const QStringList lines = text({2024, 2, 20}, {2024, 3, 4});
    // The first five lines are the heading. A code's row fills the page: 8 columns of code, 14 of
    // name, 50 dots and 5 for the count. The 20th and the 27th share one Tuesday heading. The
    // description of 63 characters is broken after its blank, though behind the number it would
    // end exactly in column 77. Only a narrative's first paragraph is printed, even when it is
    // empty.
    EXPECT_EQ(lines.mid(5), (QStringList{
                                "Following is a summary of ICRs 00001 thru 00004.",
                                "General statistics:",
                                "   - " + QString(67, u'.') + "    2",
                                "  99X - Exchange theft" + QString(50, u'.') + "    1",
                                "  ZZZ - " + QString(64, u'.') + "    1",
                                QString(74, u' ') + "---",
                                "Total # of Offenses in this report:" + QString(41, u' ') + "4",
                                locale.dayName(2, QLocale::LongFormat),
                                "240001200001  " + QString(30, u'f') + " " + QString(31, u'g'),
                                indent + "First paragraph here.",
                                "240001200001  " + QString(40, u'd') + " ",
                                indent + QString(22, u'e'),
                                indent,
                                "240001200003  ",
                                locale.dayName(3, QLocale::LongFormat),
                                "240001200004  Found property",
                                indent + QString(60, u'a') + ", ",
                                indent + QString(10, u'b'),
                                "",
                                Right("Prepared by: SMITH"),
                                Right("NAS KEY WEST"),
                            }));
}

TEST_F(WeeklyText_, ANarrativeWithoutBreaksIsCutAtTheRoomAndADescriptionWithoutOneLeavesTheLineEmpty) {
    Icr(1, "240001200001", "2024-02-20", 1, QString(70, u'n'));
    Offense(1, 1, "ZZZ", QString(70, u'x'));
    const QStringList lines = text({2024, 2, 20}, {2024, 2, 20});
    // Eleven lines come before the entry: five of heading, the range, the statistics title, one
    // code row, the rule, the total and the weekday. The description moves down whole and runs
    // past column 77, while the narrative is cut into 63 (77 less the indent of 14) and 7.
    EXPECT_EQ(lines.mid(11, 4),
              (QStringList{"240001200001  ", QString(14, u' ') + QString(70, u'x'),
                           QString(14, u' ') + QString(63, u'n'), QString(14, u' ') + QString(7, u'n')}));
}

TEST_F(WeeklyText_, TextsThatLeaveNoRoomAreErrors) {
    const auto headings = [](const QString& from, const QString& preparedBy) {
        return LogHeadings{from, "", "", "", "", "T", preparedBy};
    };
    // Both texts are at their longest here. "Prepared by: " takes 13 columns, so 64 more fill the
    // line and 65 do not fit.
    EXPECT_NO_THROW(text(kWeeklyToday, kWeeklyToday, headings(QString(59, u'F'), QString(64, u'P'))));
    EXPECT_THROW(text(kWeeklyToday, kWeeklyToday, headings(QString(60, u'F'), "")), AppError);
    EXPECT_THROW(text(kWeeklyToday, kWeeklyToday, headings("", QString(65, u'P'))), AppError);
}

} // namespace
