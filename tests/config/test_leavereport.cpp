/*
 * Prints the leave report from the leave list and checks which rows a period selects and where the
 * text lands on the pages. The print button raises a period dialog and then a preview; the period
 * tests read gPrintRS while the preview is open, and the layout tests take the words and their
 * positions from the PDF. LEAVE is emptied first, so the rows printed are those that a test seeds.
 */
#include "listingfixture.h"
#include "support/modal.h"
#include "support/pdftext.h"

#include "core/data/clock.h"
#include "core/data/database.h"
#include "core/data/general.h"
#include "core/data/recordset.h"
#include "core/data/state.h"
#include "core/security/sitedata.h"
#include "core/ui/ListWindow.h"
#include "print/printstate.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableView>

namespace {

// The period dialog's boxes for the leave report: start date, start time, end date, end time.
const QStringList kPeriodBoxes = {"txtAdd1_8", "txtAdd1_9", "txtAdd1_10", "txtAdd1_11"};

// Confirms the period dialog with the given texts in its boxes; an empty list keeps the proposal.
Modal::Action Period(const QStringList& texts = {}) {
    // The returned action runs later, so it keeps its own copy of the texts. An empty list sets no
    // box, whereas "" as an entry clears its box; there may be at most four entries.
    return [texts](QWidget* d) {
        for (int i = 0; i < texts.size(); ++i)
            Modal::setText(d, kPeriodBoxes[i], texts[i]);
        Modal::click(d, "cmdOK_2");
    };
}

class LeaveReport : public Listings {
protected:
    void SetUp() override {
        Listings::SetUp();
        ExecuteSQL("DELETE FROM LEAVE");
    }
    ListWindow* openLeave() { return open("mnuSetupLeave", "frmLeave"); }
    // A LEAVE row: date, time of day, last name, first name, IO, TYPE, SN, leave control.
    static void seed(const QString& date, const QString& time, const QVariant& lname = "DOE",
                     const QVariant& fname = "JOHN", const QVariant& io = 2, const QVariant& type = 1,
                     const QVariant& sn = 1, const QString& control = "N1234-1") {
        ExecuteSQL("INSERT INTO LEAVE (DATE, TIME, SSN, LNAME, FNAME, IO, DAYS, TYPE, SN, LEAVECTRL) "
                   "VALUES (?, ?, '1234', ?, ?, ?, 10, ?, ?, ?)",
                   {date, "1899-12-30 " + time, lname, fname, io, type, sn, control});
    }
};

struct PeriodCase {
    const char* name;
    QStringList period; // the dialog's boxes; empty for the proposal
    QStringList printed;
};

void PrintTo(const PeriodCase& c, std::ostream* os) {
    *os << c.name;
}

class LeavePeriods : public LeaveReport, public ::testing::WithParamInterface<PeriodCase> {};

// Today is 2024-03-05; the rows carry their leave control as a name.
TEST_P(LeavePeriods, SelectTheRowsOfThePeriodInDateAndTimeOrder) {
    // TODAY0800 is inserted before TODAY0759, so the expected order cannot come from the order of
    // insertion. Two rows lie one second outside the hours 08:00 to 17:00.
    const struct {
        const char *date, *time, *control;
    } rows[] = {{"2024-02-13", "09:00:00", "3WEEKSAGO"}, {"2024-03-01", "07:00:00", "LASTWEEK1"},
                {"2024-03-01", "12:00:00", "LASTWEEK2"}, {"2024-03-05", "08:00:00", "TODAY0800"},
                {"2024-03-05", "07:59:59", "TODAY0759"}, {"2024-03-05", "17:00:01", "TODAY1700"},
                {"2024-03-09", "18:00:00", "NEXTWEEK"},  {"2024-03-26", "10:00:00", "INTHREEWKS"}};
    for (const auto& r : rows)
        seed(r.date, r.time, "DOE", "JOHN", 2, 1, 1, r.control);
    ListWindow* w = openLeave();
    w->grid()->horizontalHeader()->sectionClicked(0);
    const PeriodCase& c = GetParam();
    QStringList printed;
    expectDialog(Period(c.period));
    // Second in line, after the period dialog. The records are walked before cmdClose is clicked,
    // while the report's record set is still in use by the preview.
    expectDialog([&](QWidget* preview) {
        for (gPrintRS->MoveFirst(); !gPrintRS->IsEOF(); gPrintRS->MoveNext())
            printed << gPrintRS->field("LEAVECTRL").toString();
        Modal::click(preview, "cmdClose");
    });
    w->findChild<QPushButton*>("cmdPrint")->click();
    EXPECT_EQ(printed, c.printed);
}

// Limits are inclusive: OneDay keeps 08:00:00 and drops 07:59:59 and 17:00:01. With the end
// cleared, a start time confines the report to the start day, so 2024/03/01 from 080000 leaves
// LASTWEEK2; without a start time the period runs on without end. With start after end, the days
// from 03-01 to 03-05 count, the first up to 08:00 and the last from 17:00, which leaves LASTWEEK1
// and TODAY1700.
INSTANTIATE_TEST_SUITE_P(
    Cases, LeavePeriods,
    ::testing::Values(
        PeriodCase{"Proposal", {}, {"LASTWEEK1", "LASTWEEK2", "TODAY0759", "TODAY0800", "TODAY1700", "NEXTWEEK"}},
        PeriodCase{"OneDay", {"2024/03/05", "080000", "2024/03/05", "170000"}, {"TODAY0800"}},
        PeriodCase{"EndCleared", {"2024/03/01", "080000", "", ""}, {"LASTWEEK2"}},
        PeriodCase{"StartTimeClearedToo",
                   {"2024/03/05", "", "", ""},
                   {"TODAY0759", "TODAY0800", "TODAY1700", "NEXTWEEK", "INTHREEWKS"}},
        PeriodCase{"StartAfterEnd", {"2024/03/05", "170000", "2024/03/01", "080000"}, {"LASTWEEK1", "TODAY1700"}},
        PeriodCase{
            "AllCleared",
            {"", "", "", ""},
            {"3WEEKSAGO", "LASTWEEK1", "LASTWEEK2", "TODAY0759", "TODAY0800", "TODAY1700", "NEXTWEEK", "INTHREEWKS"}}),
    [](const ::testing::TestParamInfo<PeriodCase>& info) { return std::string(info.param.name); });

TEST_F(LeaveReport, PrintsItsHeadRowsAndLegendAtTheirPlaces) {
    // Row i gets the time 00:00 plus i minutes, so C1 prints as 0001 and the rows come out in the
    // order of i. 43 rows are one more than a page holds.
    for (int i = 1; i <= 43; ++i)
        seed("2024-03-01", QTime(0, 0).addSecs(60 * i).toString("HH:mm:ss"), "DOE", "JOHN", 1, 1, 2,
             QString("C%1").arg(i));
    // C1 shows the named values: OUT, Sick and the staff mark x. C2 gets a type without a name,
    // which prints as the bare number 7.
    ExecuteSQL("UPDATE LEAVE SET IO = 2, TYPE = 4, SN = 1 WHERE LEAVECTRL = 'C1'");
    ExecuteSQL("UPDATE LEAVE SET TYPE = 7, FNAME = NULL WHERE LEAVECTRL = 'C2'");
    ListWindow* w = openLeave();
    EXPECT_EQ(print(w, Period({"2024/03/01", "000000", "2024/03/02", "235959"})), "Page 1 of 2");
    const QList<PdfWord> words = PdfWords(pdf());
    const QString today = FormatNew("2024-03-05", gDateFormat), day = FormatNew("2024-03-01", gDateFormat);
    for (int page : {1, 2}) {
        // The head must be repeated on both pages. Where a fourth value is given, it is the
        // column's width and reaches the next column: 110 + 13 = 123, 123 + 13 = 136.
        for (const Placed& p :
             {Placed{"TESTVILLE", 0, 0}, Placed{"Page " + QString::number(page), 132, 0}, Placed{today, 172, 0},
              Placed{"FROM " + day + " 0000 TO " + FormatNew("2024-03-02", gDateFormat) + " 2359", 0, 5},
              Placed{"DATE", 0, 15}, Placed{"TIME", 25, 15, 15}, Placed{"SSN", 40, 15, 15}, Placed{"NAME", 55, 15},
              Placed{"In/Out", 110, 15, 13}, Placed{"DAYS", 123, 15, 13}, Placed{"TYPE", 136, 15, 15},
              Placed{"Staff", 151, 15, 15}, Placed{"LEAVE CONTROL", 166, 15}})
            expectAt(words, page, 200, p);
    }
    // Row j at 22 + 5 (j - 1): the first two rows, the 42nd, and the 43rd at the top of page 2.
    for (const Placed& p :
         {Placed{day, 0, 22}, Placed{"0001", 25, 22, 15}, Placed{"1234", 40, 22, 15}, Placed{"DOE, JOHN", 55, 22},
          Placed{"OUT", 110, 22, 13}, Placed{"10", 123, 22, 13}, Placed{"Sick", 136, 22, 15}, Placed{"x", 151, 22, 15},
          Placed{"C1", 166, 22}, Placed{"IN", 110, 27, 13}, Placed{"7", 136, 27, 15}, Placed{"C2", 166, 27},
          Placed{"C42", 166, 227}})
        expectAt(words, 1, 200, p);
    expectAt(words, 2, 200, {"C43", 166, 22});
    // The closing rule lies under the page's last row by the frame's offset; the legend 2 mm below.
    expectAt(words, 2, 200, {"TYPE:", 0, 22 + kFrameTop + 2});
    expectAt(words, 2, 200, {"Sick ....... Sick Leave", 20, 22 + kFrameTop + 7});
    // No name for a row without a first name; no staff mark for non-staff.
    for (const PdfWord& word : words) {
        // Restricts the check to the second row of page 1, at 22 + 5 = 27, because other rows
        // rightly contain "DOE,". The name is tested by its first word, since PdfWords splits
        // "DOE, JOHN".
        if (word.page == 1 && std::abs(word.yMin - pageY(27)) < 0.5) {
            EXPECT_TRUE(word.text != "DOE," && word.text != "x") << word.text.toStdString();
        }
    }
}

TEST_F(LeaveReport, AnEmptyPeriodGivesOnePageWithTheLegendUnderTheRuleAt25) {
    seed("2024-03-01", "10:00:00");
    ListWindow* w = openLeave();
    // The seeded row lies outside 2020/01/01, so the report has no rows but must still print. The
    // legend keeps its distances from the rule: 25 + 2 = 27 for the first line and 25 + 7 = 32 for
    // the next.
    EXPECT_EQ(print(w, Period({"2020/01/01", "", "2020/01/01", ""})), "Page 1 of 1");
    const QList<PdfWord> words = PdfWords(pdf());
    EXPECT_EQ(PdfPageSizes(pdf()).size(), 1);
    expectAt(words, 1, 200, {"TYPE:", 0, 27});
    expectAt(words, 1, 200, {"Reg ..... Regular Leave", 20, 27});
    expectAt(words, 1, 200, {"Sick ....... Sick Leave", 20, 32});
}

} // namespace
