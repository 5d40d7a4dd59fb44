/*
 * Prints QuickText listings to a PDF and checks where their words land, in millimetres from the
 * listing's frame. A parameterized test runs the same layout check for four libraries, and further
 * tests cover long words, memos that span pages and trailing line breaks. Each test seeds its rows
 * before it opens the window, then prints and reads the words back. Rows start at y 26 and lie 5
 * mm apart, so a page of 44 lines ends at y 241.
 */
#include "qtfixture.h"

#include "core/data/database.h"
#include "core/data/general.h"
#include "core/data/state.h"
#include "core/ui/ListWindow.h"

namespace {

using Listings = QuickTextListingTest;

// One library's window and what its listing should look like; the menu item and form name are what
// open needs to reach the window.
struct ListingCase {
    const char* name;
    const char* menuItem;
    const char* form;
    int type; // 0 for QTCL
    QString title;
    double titleX;       // the title's centre lies 90 mm from the frame's left plus this
    int rowsOnFirstPage; // of 45 one-line entries
};

// GoogleTest finds this overload by the argument's type and shows the name in its messages instead
// of the struct's bytes.
void PrintTo(const ListingCase& c, std::ostream* os) {
    *os << c.name;
}

// Half the width of a Courier New 11 point character: report 12's title ends with a blank.
constexpr double kHalfBlank = 11 * 0.6 * 25.4 / 72 / 2;

class EachListing : public QuickTextListingTest, public ::testing::WithParamInterface<ListingCase> {};

TEST_P(EachListing, PlacesItsFrameAndFillsAPageWithEveryRowItsTablesGiveIt) {
    const ListingCase& c = GetParam();
    // The two-digit numbers make the order of the codes as text, C01 to C45, the same as the order
    // of the rows.
    QList<Phrase> rows;
    for (int i = 1; i <= 45; ++i)
        rows << Phrase{QString("C%1").arg(i, 2, 10, QChar('0')), QString("T%1").arg(i, 2, 10, QChar('0')), c.type};
    seed(rows);
    ListWindow* w = open(c.menuItem, c.form);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(print(w), "Page 1 of 2");
    const QList<PdfWord> words = PdfWords(pdf());
    // The last argument, 180, is the width the text is centred in, so x shifts the centre and not
    // the left edge. For Statements the title's centre is expected at 90 - 1.16 = 88.84 mm.
    expectAt(words, 1, "TESTVILLE", 0, 0, 180);
    expectAt(words, 1, "SECURITY", 0, 5, 180);
    expectAt(words, 1, c.title, c.titleX, 10, 180);
    expectAt(words, 1, FormatNew("2024-03-05", gDateFormat), 0, 0);
    expectAt(words, 1, "CODE", 0, 20);
    expectAt(words, 1, "TEXT", 28, 20);
    expectAt(words, 1, "Page 1", 164, 0);
    expectAt(words, 2, "Page 2", 164, 0);
    for (int i = 1; i <= 45; ++i) {
        const int page = i <= c.rowsOnFirstPage ? 1 : 2;
        // With 44 rows on page 1, row 44 lies at 26 + 5 * 43 = 241 and row 45 starts page 2 at 26.
        // With 43 rows, row 44 is at 26 on page 2 and row 45 at 31.
        const double y = 26 + 5 * (page == 1 ? i - 1 : i - 1 - c.rowsOnFirstPage);
        expectAt(words, page, QString("C%1").arg(i, 2, 10, QChar('0')), 0, y);
        expectAt(words, page, QString("T%1").arg(i, 2, 10, QChar('0')), 28, y);
    }
}

// The function at the end names each test after its case; GoogleTest requires these names to be
// unique and free of blanks.
INSTANTIATE_TEST_SUITE_P(
    Reports, EachListing,
    ::testing::Values(
        ListingCase{"CommLog", "mnuToolsQTCL", "frmClqtext", 0, "QUICKTEXT FOR USE WITH COMMLOG", 0, 44},
        ListingCase{"DeskJournal", "mnuToolsQTDJ", "frmDjqtext", 1, "QUICKTEXT FOR USE WITH DESK JOURNAL", 0, 44},
        ListingCase{"Icr", "mnuToolsQTICR", "frmICRqtext", 2, "QUICKTEXT FOR USE WITH ICR", 0, 43},
        ListingCase{"Statements", "mnuToolsSW", "frmStatement", 3,
                    "QUICKTEXT FOR USE WITH VOLUNTARY STATEMENTS AND ADVISEMENT OF WAIVERS", -kHalfBlank, 44}),
    [](const ::testing::TestParamInfo<ListingCase>& info) { return std::string(info.param.name); });

// Of 67 characters without a blank, 66 stay on the first line at y 26 and the last one goes to y
// 31.
TEST_F(Listings, ALongWordWrapsAfterSixtySixCharacters) {
    seed({{"W", QString(67, 'x'), 2}});
    EXPECT_EQ(print(open("mnuToolsQTICR", "frmICRqtext")), "Page 1 of 1");
    const QList<PdfWord> words = PdfWords(pdf());
    expectAt(words, 1, QString(66, 'x'), 28, 26);
    expectAt(words, 1, "x", 28, 31);
}

TEST_F(Listings, AMemoLongerThanAPageGoesOnPageAfterPageEachLineOnce) {
    QStringList lines;
    for (int i = 1; i <= 100; ++i)
        lines << QString("L%1").arg(i, 3, 10, QChar('0'));
    // The leading break and the two trailing blanks must take no line of their own: LONG starts
    // right below A, and Z follows right after L100.
    seed({{"A", "first", 1}, {"LONG", "\r\n" + lines.join("\r\n") + "  ", 1}, {"Z", "last", 1}});
    EXPECT_EQ(print(open("mnuToolsQTDJ", "frmDjqtext")), "Page 1 of 3");
    const QList<PdfWord> words = PdfWords(pdf());
    // Page 1: A, then LONG's first 43 lines (its leading break is not printed); 44 lines a page.
    expectAt(words, 1, "LONG", 0, 31);
    expectAt(words, 1, "L001", 28, 31);
    expectAt(words, 1, "L043", 28, 241);
    // Continued text starts at x 29, one millimetre right of where it starts beside its code. Page
    // 2 holds L044 to L087, which is 44 lines, and L100 is the 13th line of page 3: 26 + 5 * 12 =
    // 86.
    expectAt(words, 2, "L044", 29, 26);
    expectAt(words, 2, "L087", 29, 241);
    expectAt(words, 3, "L088", 29, 26);
    expectAt(words, 3, "L100", 29, 86);
    expectAt(words, 3, "Z", 0, 91);
    // Catches a line lost or repeated where the memo crosses a page.
    for (const QString& line : lines)
        EXPECT_EQ(placesOf(words, line).size(), 1) << line.toStdString();
}

TEST_F(Listings, TrailingBreaksPrintedAsStoredKeepEveryRowOnItsPage) {
    QList<Phrase> rows = {{"A00", "one\r\n\r\n\r\n", 3}};
    for (int i = 1; i <= 43; ++i)
        rows << Phrase{QString("C%1").arg(i, 2, 10, QChar('0')), "x", 3};
    seed(rows);
    EXPECT_EQ(print(open("mnuToolsSW", "frmStatement")), "Page 1 of 2");
    const QList<PdfWord> words = PdfWords(pdf());
    // The first text takes four lines as drawn: 40 more rows fill page 1 down to y 241.
    expectAt(words, 1, "C40", 0, 241);
    expectAt(words, 2, "C41", 0, 26);
    // The limit comes to 7.955 + 9.245 - 2 + 241.5 = 256.7 mm, and it applies to the words of both
    // pages.
    for (const PdfWord& w : words)
        EXPECT_LT(w.yMin, (279.4 - 263.49) / 2 + (263.49 - 245) / 2 - 2 + 241.5) << w.text.toStdString();
}

} // namespace
