#include "summaryfixture.h"

#include "print/printstate.h"

#include <QLineEdit>

namespace {

class SummaryPrint : public SummaryTest {
protected:
    QWidget* openWith(const char* form, const QString& sentFrom, const QString& via) {
        QWidget* w = open(form);
        clearRouting(w);
        routing(w, 0)->setText(sentFrom);
        routing(w, 1)->setText(via);
        return w;
    }
    int pages() const { return int(PdfPageSizes(pdfPath()).size()); }
};

struct PlaceCase {
    const char* name;
    const char* form;
    int helpId;
    double x, y, nextY;
};

void PrintTo(const PlaceCase& c, std::ostream* os) {
    *os << c.name;
}

class SummaryPlaces : public SummaryPrint, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(SummaryPlaces, TheTextStartsAtItsCornerOfThePrintableArea) {
    const PlaceCase& c = GetParam();
    ASSERT_TRUE(printAll(openWith(c.form, "NAS KEY WEST", "N3")));
    EXPECT_EQ(gPrintHelpID, c.helpId);
    const auto from = at(1, "From:");
    const auto via = at(1, "Via:");
    ASSERT_TRUE(from && via);
    EXPECT_NEAR(from->x(), c.x, 0.5);
    EXPECT_NEAR(from->y(), c.y, 0.5);
    EXPECT_NEAR(via->x(), c.x, 0.5);
    EXPECT_NEAR(via->y(), c.nextY, 0.5);
}

INSTANTIATE_TEST_SUITE_P(Cases, SummaryPlaces,
                         ::testing::Values(PlaceCase{"Weekly", "frmWeekICR", 5400, 12, 12, 16.5},
                                           PlaceCase{"Monthly", "frmMonthICR", 5500, 8, 12, 14.3}),
                         ::testing::PrintToStringParamName());

struct PageCase {
    const char* name;
    const char* form;
    int size; // narrative lines (weekly) or count rows (monthly)
    int pages;
};

void PrintTo(const PageCase& c, std::ostream* os) {
    *os << c.name;
}

class SummaryPages : public SummaryPrint, public ::testing::WithParamInterface<PageCase> {};

// A text of exactly a page's lines, or of an odd number of pages, is given an empty page after it.
TEST_P(SummaryPages, PagesFollowTheLineCount) {
    const PageCase& c = GetParam();
    QWidget* w = nullptr;
    if (QString(c.form) == "frmWeekICR") {
        // 14 lines around an entry whose narrative prints in that many lines.
        Icr(1, "240001200001", "2024-03-01", 1, QString(63 * c.size, u'n'));
        w = openWith(c.form, "", "");
    } else {
        // 17 lines with every routing line, and two for each count row.
        Icr(1, "240001200001", "2024-02-10");
        for (int i = 1; i <= c.size; ++i)
            Offense(1, i, QString("A%1").arg(i, 2, 10, QChar('0')));
        w = open(c.form);
        for (int i = 0; i < 5; ++i)
            routing(w, i)->setText("X");
    }
    ASSERT_TRUE(printAll(w));
    EXPECT_EQ(pages(), c.pages);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, SummaryPages,
    ::testing::Values(PageCase{"Weekly55Lines", "frmWeekICR", 41, 2},
                      PageCase{"Weekly110Lines", "frmWeekICR", 96, 2},
                      PageCase{"Weekly165Lines", "frmWeekICR", 151, 4},
                      PageCase{"Monthly73Lines", "frmMonthICR", 28, 1},
                      PageCase{"Monthly75Lines", "frmMonthICR", 29, 2},
                      PageCase{"Monthly77Lines", "frmMonthICR", 30, 2}),
    ::testing::PrintToStringParamName());
// clang-format on

TEST_F(SummaryPrint, LinesThatWrapAtCommasAreCountedAsThePagePrintsThem) {
    // The rest of each description stands after the indentation; it holds a comma in column 75
    // but no blank, so the page cuts it into three lines where commas would give two.
    const QString description = "aaaa " + QString(60, u'b') + "," + QString(34, u'c');
    for (int n = 1; n <= 40; ++n) {
        Icr(n, QString("2400012%1").arg(n, 5, 10, QChar('0')), QString("2024-03-01 10:%1").arg(n, 2, 10, QChar('0')));
        Offense(n, 1, "ZZZ", description);
    }
    ASSERT_TRUE(printAll(openWith("frmWeekICR", "", "")));
    ASSERT_EQ(pages(), 4);
    for (int n = 1; n <= 40; ++n)
        EXPECT_TRUE(std::any_of(words.begin(), words.end(), [&](const PdfWord& w) {
            return w.text == QString("2400012%1").arg(n, 5, 10, QChar('0'));
        })) << n;
    EXPECT_TRUE(at(4, "WEST"));
    EXPECT_TRUE(at(4, "SMITH"));
}

struct RoomCase {
    const char* name;
    const char* form;
    int room;
};

void PrintTo(const RoomCase& c, std::ostream* os) {
    *os << c.name;
}

class SentFromRoom : public SummaryPrint, public ::testing::WithParamInterface<RoomCase> {};

// The Sent from box holds no more than its printed line leaves room for beside the date, and the
// summary prints with it.
TEST_P(SentFromRoom, TheSentFromBoxHoldsWhatItsLineHasRoomFor) {
    const RoomCase& c = GetParam();
    QWidget* w = openWith(c.form, QString(c.room + 1, u'F'), "");
    EXPECT_EQ(routing(w, 0)->text(), QString(c.room, u'F'));
    EXPECT_TRUE(printAll(w));
}

INSTANTIATE_TEST_SUITE_P(Cases, SentFromRoom,
                         ::testing::Values(RoomCase{"Weekly", "frmWeekICR", 59},
                                           RoomCase{"Monthly", "frmMonthICR", 114}),
                         ::testing::PrintToStringParamName());

} // namespace
