/*
 * Checks which sheets follow the four fixed pages, and what text moves from page 4 into the
 * narrative. A test stores a report, opens it and calls GetICRPage, which returns the number of
 * pages and fills icr->sPagePlan, indexed by page number. From page 5 on, an entry's text names
 * what its sheet holds, such as C02 for the second complainant. GetRestData collects the officers
 * and enclosures beyond page 4, and PrintedNarrative appends what was collected, so the two are
 * called in that order.
 */
#include "icrfixture.h"
#include "support/modal.h"

#include "core/data/database.h"
#include <QMessageBox>

#include "core/data/state.h"
#include "print/printstate.h"

namespace {

// One report and the sheets it needs. The page count is not given, as it follows from the entries:
// four more than their number.
struct PlanCase {
    const char* name;
    QString people;          // one type letter per person
    QList<int> offenses;     // the OffenseNo of each offense
    QList<int> propertyRows; // property rows of each offense
    int paragraphs;          // short narrative paragraphs
    QStringList entries;     // the plan from page 5 on
};

void PrintTo(const PlanCase& c, std::ostream* os) {
    *os << c.name;
}

class PagePlan : public ICRPrintTest, public ::testing::WithParamInterface<PlanCase> {};

TEST_P(PagePlan, ListsTheSheetsInOrder) {
    const PlanCase& c = GetParam();
    const qint64 id = addReport(Paragraphs(c.paragraphs).join(gCrLf));
    addPersons(id, c.people);
    addOffenses(id, c.offenses, c.propertyRows);
    openReport(id);
    const int total = icr->GetICRPage(*gPrintRS);
    // Entry 0 stands for no page, so the plan is one longer than the page count.
    ASSERT_EQ(icr->sPagePlan.size(), total + 1);
    QStringList entries;
    for (int k = 0; k <= total; ++k) {
        // Entries 1 to 4 are the fixed pages, and their text stays empty like that of entry 0.
        if (k < 5)
            EXPECT_TRUE(icr->sPagePlan[k].text.isEmpty());
        else
            entries.append(icr->sPagePlan[k].text);
    }
    EXPECT_EQ(entries, c.entries);
}

// The entries of sheets that hold one item each. Two digits are the least width, so 100 gives
// V100.
QStringList Numbered(QChar letter, int from, int to) {
    QStringList list;
    for (int n = from; n <= to; ++n)
        list.append(letter + QString("%1").arg(n, 2, 10, QChar('0')));
    return list;
}

// Page 4 takes 19 narrative lines and a sheet 48, so 67 lines fill one sheet and 68 need two.
// Complainants, witnesses and sponsors share sheets of four in that order; sponsor 1 needs a place
// there only when there is a witness. Suspects follow arrestees, and whoever comes first in that
// order stands on a fixed page. Offense sheets go by number and not by count: 4 to 10 are on F02,
// 11 to 17 on F03, so offenses 1 and 11 need F03 alone. Property rows count over all offenses,
// three of them on page 2.
INSTANTIATE_TEST_SUITE_P(
    Reports, PagePlan,
    ::testing::Values(
        PlanCase{"FourPages", "CWVO", {1, 2, 3}, {1, 1, 1}, 18, {}},
        PlanCase{"NineteenLinesFillPageFour", "", {}, {}, 19, {}},
        PlanCase{"SixtySevenLinesFillOneSheet", "", {}, {}, 67, {"N02"}},
        PlanCase{"SixtyEightLinesNeedTwoSheets", "", {}, {}, 68, {"N02", "N03"}},
        PlanCase{"ComplainantsWitnessesSponsors", "CCWWWSS", {}, {}, 0, {"C02W02W03S01", "S02"}},
        PlanCase{"SponsorsWithoutWitness", "SSS", {}, {}, 0, {"S02S03"}},
        PlanCase{"FourComplainantsFillASheet", "CCCCCWW", {}, {}, 0, {"C02C03C04C05", "W02"}},
        PlanCase{"ArresteesBeforeSuspects", "OAOAA", {}, {}, 0, {"A02", "A03", "O01", "O02"}},
        PlanCase{"SuspectsWithoutArrestee", "OOO", {}, {}, 0, {"O02", "O03"}},
        PlanCase{"TenOffenses", "", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {}, 0, {"F02"}},
        PlanCase{"AnOffenseNumberedFour", "", {1, 3, 4}, {}, 0, {"F02"}},
        PlanCase{"OffensesNumberedToEighteen", "", {1, 2, 3, 4, 11, 18}, {}, 0, {"F02", "F03", "F04"}},
        PlanCase{"AnOffenseNumberedEleven", "", {1, 11}, {}, 0, {"F03"}},
        PlanCase{"FourPropertyRowsOverTwoOffenses", "", {1, 2}, {2, 2}, 0, {"P02"}},
        PlanCase{"TwelvePropertyRows", "", {1, 2}, {10, 2}, 0, {"P02", "P03"}},
        PlanCase{"SeventeenPropertyRows", "", {1}, {17}, 0, {"P02", "P03"}},
        PlanCase{"HundredAndOneVictims", QString(101, 'V'), {}, {}, 0, Numbered('V', 2, 101)},
        PlanCase{"MoreSheetsThanOneHundredFifty", QString(200, 'O'), {}, {}, 0, Numbered('O', 2, 200)},
        PlanCase{"EveryKindInItsPlace", "VVOACWW", {1, 2, 3, 4}, {4}, 20, {"N02", "W02", "V02", "O01", "F02", "P02"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Complainant 1 stands on a fixed page; the other hundred, four to a sheet, take 25 sheets. The
// last entry mixes two and three digits, so its text can't be cut at equal widths, and persons is
// checked beside it.
TEST_F(ICRPrintTest, PersonsBeyondNinetyNineKeepTheirOrdinals) {
    const qint64 id = addReport();
    addPersons(id, QString(101, 'C'));
    openReport(id);
    const int total = icr->GetICRPage(*gPrintRS);
    const PlanEntry& last = icr->sPagePlan[total];
    EXPECT_EQ(last.text, "C98C99C100C101");
    EXPECT_EQ(last.persons, QList<PlanPerson>({{'C', 98}, {'C', 99}, {'C', 100}, {'C', 101}}));
    EXPECT_EQ(total, 4 + 25);
}

TEST_F(ICRPrintTest, ASecondReportStartsFromAnEmptyPlan) {
    const qint64 first = addReport(Paragraphs(80).join(gCrLf));
    addPersons(first, "VVV");
    addOfficer(first, "", "A", "", "One");
    addOfficer(first, "", "B", "", "Two");
    addOfficer(first, "", "C", "", "Three");
    openReport(first);
    // Four fixed pages, two narrative sheets for the 80 paragraphs and the third officer, and the
    // sheets of victims 2 and 3.
    EXPECT_EQ(icr->GetICRPage(*gPrintRS), 8);
    EXPECT_FALSE(icr->sAddOfficers.isEmpty());

    const qint64 second = addReport();
    openReport(second);
    // The same form object plans the second report, so entries or officers left from the first
    // would show here.
    EXPECT_EQ(icr->GetICRPage(*gPrintRS), 4);
    EXPECT_EQ(icr->sPagePlan.size(), 5);
    EXPECT_TRUE(icr->sAddOfficers.isEmpty());
}

TEST_F(ICRPrintTest, OfficersAndEnclosuresBeyondPageFourJoinTheNarrative) {
    // The line breaks around the text are dropped when it is printed.
    const qint64 id = addReport("\r\nSeen at the gate.\r\n\r\n");
    addOfficer(id, "PO2", "Ann", "B", "Cole");
    addOfficer(id, "PO3", "Dan", "", "Eads");
    // Without a rank or middle initial the name must come out with no stray blanks: Fay Gill.
    addOfficer(id, "", "Fay", "", "Gill");
    addOfficer(id, "MA1", "Hal", "I", "Jones");
    for (int n = 1; n <= 4; ++n)
        addEnclosure(id, n, QString("Photo %1").arg(n));
    openReport(id);
    icr->GetRestData();
    EXPECT_EQ(icr->sAddOfficers, "Fay Gill\r\nMA1 Hal I Jones");
    EXPECT_EQ(icr->sAddEnclosures, "4 Photo 4");
    // One empty line parts the sections, and a single line break ends the whole. The first two
    // officers and the first three enclosures have their rows on page 4 and are not repeated.
    EXPECT_EQ(icr->PrintedNarrative(*gPrintRS), "Seen at the gate.\r\n\r\n"
                                                "Additional Police Officers:\r\nFay Gill\r\nMA1 Hal I Jones\r\n\r\n"
                                                "Additional Enclosures:\r\n4 Photo 4\r\n");
}

TEST_F(ICRPrintTest, AnEmptyNarrativeIsOneEmptyLine) {
    const qint64 id = addReport();
    addEnclosure(id, 1, "Statement");
    openReport(id);
    icr->GetRestData();
    // The one enclosure fits on page 4 and adds nothing, yet the empty narrative still gives a
    // line.
    EXPECT_EQ(icr->PrintedNarrative(*gPrintRS), "\r\n");
    addEnclosure(id, 2, "Photo");
    addEnclosure(id, 3, "Sketch");
    addEnclosure(id, 4, "Receipt");
    // Needed again after the new rows, since PrintedNarrative appends what the last call
    // collected.
    icr->GetRestData();
    // With no narrative before it, the heading comes first, without an empty line above.
    EXPECT_EQ(icr->PrintedNarrative(*gPrintRS), "Additional Enclosures:\r\n4 Receipt\r\n");
}

TEST_F(ICRPrintTest, AFailedQueryIsReportedUnderItsTag) {
    const qint64 id = addReport();
    addOfficer(id, "", "A", "", "One");
    addOfficer(id, "", "B", "", "Two");
    addOfficer(id, "", "C", "", "Three");
    addPersons(id, "VV");
    openReport(id);
    QStringList shown;
    // Must be called before the step that fails: the message box is modal, and the test would hang
    // in it if no answer were waiting.
    auto answer = [&] {
        Modal::next([&](QWidget* box) {
            // Keeps only the tag that follows the label in the message.
            shown.append(qobject_cast<QMessageBox*>(box)->text().section("Error funtion: ", 1).trimmed());
            Modal::click(box, "OK");
        });
    };
    // The table whose queries are refused, the page count that then comes back, and the tag the
    // message must bear.
    struct Refusal {
        QString table;
        int total;
        QString tag;
    };
    // A failure in GetRestData is reported but doesn't stop the plan: four pages and victim 2 make
    // 5. A failure in GetICRPage itself gives 0.
    for (const Refusal& r :
         {Refusal{"tblEnclosure", 5, "ICR - GetRestData"}, Refusal{"tblProperty", 0, "ICR - GetICRPage"}}) {
        // Returning false refuses the table. The next round sets a new hook, which lets the first
        // table through again.
        SetTableRightsHook(
            [&](const QString& table, TableOp) { return table.compare(r.table, Qt::CaseInsensitive) != 0; });
        answer();
        EXPECT_EQ(icr->GetICRPage(*gPrintRS), r.total) << r.table.toStdString();
        EXPECT_EQ(shown.value(0), r.tag);
        // The officers are collected before the enclosures, so they are there even when the
        // enclosure query is refused.
        EXPECT_EQ(icr->sAddOfficers, "C Three");
        shown.clear();
    }
}

} // namespace
