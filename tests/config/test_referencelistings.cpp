/*
 * Prints the reference lists to PDF and checks where the words land on the page. A test fills a
 * table, opens its list window, prints it, and compares the words read back from the PDF with
 * expected places measured from the frame's corner. The parameterized test covers the frame,
 * headings and first row of five listings; the others cover sort order, wrapped names and page
 * breaks. Text lines are 5 units apart and the first row starts at 26, which is the base for the
 * positions expected further down a page.
 */
#include "listingfixture.h"
#include "support/modal.h"
#include "support/pdftext.h"
#include "support/printfixture.h"

#include "core/data/clock.h"
#include "core/data/database.h"
#include "core/data/general.h"
#include "core/data/state.h"
#include "core/security/sitedata.h"
#include "core/ui/ListWindow.h"
#include "print/PrinterTarget.h"

#include <QHeaderView>
#include <QImage>
#include <QProcess>
#include <QPushButton>
#include <QTableView>

namespace {

// One listing with its way in through the menu and its expected layout. A text is given with its x
// and y, and where a fourth value follows, with the width of its field: GROUP starts at 165 and is
// 15 wide, which ends at the frame's edge of 180.
struct ListingCase {
    const char* name;
    const char* menuItem;
    const char* form;
    QStringList seed; // statements that leave one row in the table
    double frameWidth;
    QList<Placed> texts; // besides the site, service, date and rule that every listing has
};

void PrintTo(const ListingCase& c, std::ostream* os) {
    *os << c.name;
}

class EachListing : public Listings, public ::testing::WithParamInterface<ListingCase> {};

TEST_P(EachListing, PrintsItsFrameAndFirstRowAtTheirPlaces) {
    const ListingCase& c = GetParam();
    // The statements run in order, the DELETE before the INSERT, so that the one new row is the
    // first one printed.
    for (const QString& sql : c.seed)
        ExecuteSQL(sql);
    ListWindow* w = open(c.menuItem, c.form);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(print(w), "Page 1 of 1");
    const QList<PdfWord> words = PdfWords(pdf());
    const int width = int(c.frameWidth);
    // The site and service names are placed across the whole frame, so their expected position
    // depends on the width of the listing.
    for (const Placed& p : {Placed{"TESTVILLE", 0, 0, width}, Placed{"SECURITY", 0, 5, width}, Placed{date(), 0, 0}})
        expectAt(words, 1, c.frameWidth, p);
    for (const Placed& p : c.texts)
        expectAt(words, 1, c.frameWidth, p);
    // The rule must span the frame from edge to edge at 26, the height where the first row begins.
    const auto [from, to, y] = rule(c.frameWidth);
    EXPECT_NEAR(from, 0, kTolerance);
    EXPECT_NEAR(to, c.frameWidth, kTolerance);
    EXPECT_NEAR(y, 26, kTolerance);
}

// Page numbers sit 15 or 20 units in from the right edge: at 140 in a frame of 160, at 165 in one
// of 180. The Officers case shows how one cell is built from several columns: DOE, JOHN and Q
// print as "DOE, JOHN Q", and SUPER 1 adds the star to "JDOE*". Group is quoted in the SQL because
// it is a keyword.
INSTANTIATE_TEST_SUITE_P(
    Reports, EachListing,
    ::testing::Values(
        ListingCase{"Location",
                    "mnuSetupRTLocations",
                    "frmLocation",
                    {"DELETE FROM LOCATION", "INSERT INTO LOCATION (CODE, PLACE) VALUES ('GT1', 'Main Gate')"},
                    160,
                    {{"LISTING OF LOCATION CODES AND NAMES", 0, 10, 160},
                     {"CODE", 0, 20},
                     {"LOCATION", 25, 20},
                     {"Page 1", 140, 0},
                     {"GT1", 0, 26},
                     {"Main Gate", 25, 26}}},
        ListingCase{"CrimeCodes",
                    "mnuSetupRTNCIS",
                    "frmNCIS",
                    {"DELETE FROM tblTypeCrime", "INSERT INTO tblTypeCrime (SortOrder, Code, Offense, \"Group\") "
                                                 "VALUES (1, '09A', 'Murder', 'A')"},
                    180,
                    {{"LISTING OF OFFENSE CLASSIFICATIONS", 0, 10, 180},
                     {"CODE", 0, 20},
                     {"OFFENSE DESCRIPTIONS", 15, 20},
                     {"GROUP", 165, 20, 15},
                     {"Page 1", 165, 0},
                     {"09A", 0, 26},
                     {"Murder", 15, 26},
                     {"A", 165, 26, 15}}},
        ListingCase{"Status",
                    "mnuSetupRTStatus",
                    "frmStatus",
                    {"DELETE FROM STATUS", "INSERT INTO STATUS (CODE, TEXT) VALUES ('O', 'Open case')"},
                    160,
                    {{"LISTING OF ICR STATUS CODES AND NAMES", 0, 10, 160},
                     {"CODE", 0, 20},
                     {"TEXT", 25, 20},
                     {"Page 1", 140, 0},
                     {"O", 0, 26},
                     {"Open case", 25, 26}}},
        ListingCase{"Officers",
                    "mnuSetupRTOfficers",
                    "frmOfficer",
                    {"DELETE FROM OFFICER", "INSERT INTO OFFICER (LNAME, FNAME, MI, USERID, RATE, BadgeNo, POSITION, "
                                            "SUPER, DUTYSTN, UIC) VALUES ('DOE', 'JOHN', 'Q', 'JDOE', 'MA1', 'B17', "
                                            "'Watch', 1, 'Naval Station', 'N1234')"},
                    200,
                    {{"LISTING OF OFFICERS AND SUPERVISORS(*)", 0, 10, 200},
                     {"NAME", 0, 20},
                     {"USER ID", 62, 20},
                     {"RATE", 87, 20},
                     {"BADGE #", 107, 20},
                     {"POSITION", 147, 20},
                     {"Page 1", 180, 0},
                     {"DOE, JOHN Q", 0, 26},
                     {"JDOE*", 62, 26},
                     {"MA1", 87, 26},
                     {"B17", 107, 26},
                     {"Watch", 147, 26}}},
        ListingCase{"Commands",
                    "mnuSetupRTCommands",
                    "frmCommand",
                    {"DELETE FROM COMMAND", "INSERT INTO COMMAND (DUTYSTN, UIC) VALUES ('Naval Station', 'N1234')"},
                    155,
                    {{"LISTING OF COMMANDS AND UICS", 0, 10, 155},
                     {"DUTY STATION", 0, 20},
                     {"UIC", 130, 20},
                     {"Page 1", 140, 0},
                     {"Naval Station", 0, 26},
                     {"N1234", 130, 26}}}),
    [](const ::testing::TestParamInfo<ListingCase>& info) { return std::string(info.param.name); });

TEST_F(Listings, OfficersPrintByLastNameTheirNamesWrappedAndOnlySupervisorsStarred) {
    ExecuteSQL("DELETE FROM OFFICER");
    ExecuteSQL("INSERT INTO OFFICER (LNAME, FNAME, MI, USERID, RATE, SUPER) VALUES "
               "('SMITH', 'JOHN', NULL, 'JSMITH', 'AA', 0), ('DOE', 'JANE', NULL, 'JDOE', 'BB', 1), "
               "('ABERNATHY-JONES', 'CHRISTOPHER', 'J', 'AJONES', 'CC', 0)");
    ListWindow* w = open("mnuSetupRTOfficers", "frmOfficer");
    // The heading's signal is emitted directly, which sorts the grid by Rate: AA, BB, CC. The
    // printed order must not follow it.
    w->grid()->horizontalHeader()->sectionClicked(3); // Rate
    EXPECT_EQ(column(w), (QStringList{"SMITH", "DOE", "ABERNATHY-JONES"}));
    EXPECT_EQ(print(w), "Page 1 of 1");
    const QList<PdfWord> words = PdfWords(pdf());
    // ABERNATHY-JONES takes two lines, at 26 and 31, so DOE moves down to 36 and SMITH to 41. The
    // user id stays level with the first line of its row.
    for (const Placed& p : {Placed{"ABERNATHY-JONES,", 0, 26}, Placed{"CHRISTOPHER J", 0, 31}, Placed{"AJONES", 62, 26},
                            Placed{"DOE, JANE", 0, 36}, Placed{"JDOE*", 62, 36}, Placed{"SMITH, JOHN", 0, 41},
                            Placed{"JSMITH", 62, 41}, Placed{"AA", 87, 41}})
        expectAt(words, 1, 200, p);
}

TEST_F(Listings, TheTemplateCodesFillTwoPages) {
    ListWindow* w = open("mnuSetupRTNCIS", "frmNCIS");
    EXPECT_EQ(print(w), "Page 1 of 2");
    EXPECT_EQ(PdfPageSizes(pdf()).size(), 2);
    const QList<PdfWord> words = PdfWords(pdf());
    // Lines from 26 to 241 in steps of 5 make 44 to a page, since 26 + 43 * 5 = 241. 39D is on the
    // last of them, and 40A opens page 2 at 26 again.
    for (const Placed& p : {Placed{"39D", 0, 241}, Placed{"Sports Tampering", 15, 241}, Placed{"A", 165, 241, 15}})
        expectAt(words, 1, 180, p);
    for (const Placed& p : {Placed{"Page 2", 165, 0}, Placed{"40A", 0, 26}})
        expectAt(words, 2, 180, p);
    for (const PdfWord& word : words)
        EXPECT_LT(word.yMin, kSheetY + kFrameTop + 241 + kTolerance) << word.text.toStdString();
}

TEST_F(Listings, ARowCutByThePageBreakGoesOnAtTheTopOfTheNextPage) {
    ExecuteSQL("DELETE FROM LOCATION");
    QStringList places;
    for (int i = 1; i <= 42; ++i) {
        // Padding to two digits makes the codes sort as text in number order, and L01 to L42 all
        // come before M01.
        places << QString("Gate%1").arg(i, 2, 10, QChar('0'));
        ExecuteSQL("INSERT INTO LOCATION (CODE, PLACE) VALUES (?, ?)",
                   {QString("L%1").arg(i, 2, 10, QChar('0')), places.last()});
    }
    // The 42 rows before it fill the lines from 26 to 231, so M01 starts at 236 with room for two
    // of its four lines. Alpha and Bravo print at 236 and 241; Charlie and Delta go on at 26 and
    // 31 of page 2, and N01 follows at 36.
    ExecuteSQL("INSERT INTO LOCATION (CODE, PLACE) VALUES ('M01', ?), ('N01', 'Echo')",
               {"Alpha\r\nBravo\r\nCharlie\r\nDelta"});
    places << "Alpha"
           << "Bravo"
           << "Charlie"
           << "Delta"
           << "Echo"
           << "M01";
    ListWindow* w = open("mnuSetupRTLocations", "frmLocation");
    EXPECT_EQ(print(w), "Page 1 of 2");
    const QList<PdfWord> words = PdfWords(pdf());
    for (const Placed& p : {Placed{"M01", 0, 236}, Placed{"Alpha", 25, 236}, Placed{"Bravo", 25, 241}})
        expectAt(words, 1, 160, p);
    for (const Placed& p :
         {Placed{"Charlie", 26, 26}, Placed{"Delta", 26, 31}, Placed{"N01", 0, 36}, Placed{"Echo", 25, 36}})
        expectAt(words, 2, 160, p);
    for (const QString& place : places) {
        const auto printed =
            std::count_if(words.begin(), words.end(), [&](const PdfWord& w) { return w.text == place; });
        // Exactly one copy of each word shows that the break neither drops a line nor prints one
        // twice, and that the code M01 is not repeated on the second page.
        EXPECT_EQ(printed, 1) << place.toStdString();
    }
}

} // namespace
