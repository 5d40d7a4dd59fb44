#include "support/modal.h"
#include "support/printfixture.h"

#include "core/data/database.h"
#include "core/data/state.h"
#include "print/listpagination.h"

#include <random>

namespace {

// A record text of exactly `lines` lines.
QString TextOfLines(int lines) {
    QStringList paragraphs;
    for (int i = 0; i < lines; ++i)
        paragraphs.append(QString("line %1").arg(i));
    return paragraphs.join(gCrLf);
}

ListColumns Column(const std::vector<int>& lines) {
    return {int(lines.size()), [lines](int r) { return TextOfLines(lines[r]); }, {}};
}

ListColumns TwoColumns(const std::vector<int>& lines1, const std::vector<int>& lines2) {
    return {int(lines1.size()), [lines1](int r) { return TextOfLines(lines1[r]); },
            [lines2](int r) { return TextOfLines(lines2[r]); }};
}

class PaginationTest : public PrintTest {
protected:
    void SetUp() override {
        PrintTest::SetUp();
        gLineHeight = 5;
        gCharWidth = 2;
    }
};

struct PageCase {
    const char* name;
    std::vector<int> lines; // lines of each record
    int pages;
    std::vector<int> bookmarks, records, carries; // pages 1 .. pages
};

void PrintTo(const PageCase& c, std::ostream* os) {
    *os << c.name;
}

std::vector<int> Rows(int count, int lines = 1) {
    return std::vector<int>(count, lines);
}

std::vector<int> Then(std::vector<int> rows, std::initializer_list<int> more) {
    rows.insert(rows.end(), more);
    return rows;
}

class SingleColumnPages : public PaginationTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(SingleColumnPages, FillThePageTables) {
    const PageCase& c = GetParam();
    ASSERT_EQ(PaginateList(220, 100, 0, Column(c.lines)), c.pages);
    for (int page = 1; page <= c.pages; ++page) {
        SCOPED_TRACE(page);
        EXPECT_EQ(gPageBookmark[page], c.bookmarks[page - 1]);
        EXPECT_EQ(gPageRecords[page], c.records[page - 1]);
        EXPECT_EQ(gPageCarry1[page], c.carries[page - 1]);
    }
    EXPECT_EQ(gCharsPerLine1, 51);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SingleColumnPages,
    ::testing::Values(
        PageCase{"OnePageHoldsTheLastMarker", Rows(3), 1, {0}, {1000}, {0}},
        PageCase{"FortyFourRowsAPage", Rows(100), 3, {0, 44, 88}, {44, 44, 1000}, {0, 0, 0}},
        // 43 rows and a record of three lines overflow the body by 6 mm: two lines go on.
        PageCase{"ThreeLineRecordSplit", Then(Rows(43), {3, 1}), 2, {0, 43}, {44, 1000}, {0, 2}},
        // Overflowing by less than a line moves the record whole.
        PageCase{"SmallOverflowMovesWhole", Then(Rows(43), {2, 1}), 2, {0, 43}, {43, 1000}, {0, 0}},
        // A record taller than a page: its first page, a page it fills, and its last lines.
        PageCase{"RecordTallerThanAPage", Then(Rows(10), {100, 1}), 3, {0, 10, 10}, {11, 1, 1000}, {0, 66, 22}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PaginationTest, AnEmptyListIsOnePageAndTouchesNothing) {
    gPageRecords[1] = 7;
    gCharsPerLine1 = 9;
    EXPECT_EQ(PaginateList(220, 100, 0, Column({})), 1);
    EXPECT_EQ(gPageRecords[1], 7);
    EXPECT_EQ(gCharsPerLine1, 9);
}

TEST_F(PaginationTest, ThreeThousandPagesIsTheLimit) {
    EXPECT_EQ(PaginateList(220, 100, 0, Column(Rows(3000 * 44))), 3000);
    EXPECT_EQ(gPageRecords[3000], 1000);
    QString message;
    Modal::next([&](QWidget* box) {
        message = Modal::labels(box).join(' ');
        Modal::click(box, "OK");
    });
    EXPECT_EQ(PaginateList(220, 100, 0, Column(Rows(3000 * 44 + 1))), 0);
    EXPECT_TRUE(message.contains("Print - GetTotalPages")) << message.toStdString();
    // The box says why in words.
    EXPECT_TRUE(message.contains("The printout needs more than 3000 pages")) << message.toStdString();
}

// Which lines of which records the pages show, and how often, when their page methods follow the
// tables, with a body of `capacity` lines: page method contract of list reports, one or two wrapped
// columns. A record's one-line cells print where its row begins; a page that continues a record
// shows only the rests of its wrapped columns.
struct Shown {
    std::vector<std::vector<std::vector<int>>> lines; // [column][record][line]
    std::vector<int> cells;                           // [record]
    bool all() const {
        for (const auto& column : lines)
            for (const auto& record : column)
                for (int shown : record)
                    if (shown < 1)
                        return false;
        return true;
    }
    bool onceEach() const {
        for (const auto& column : lines)
            for (const auto& record : column)
                for (int shown : record)
                    if (shown != 1)
                        return false;
        return std::all_of(cells.begin(), cells.end(), [](int shown) { return shown == 1; });
    }
};

Shown ShowPages(int pages, int capacity, const std::vector<std::vector<int>>& columns) {
    Shown shown;
    for (const auto& column : columns) {
        shown.lines.emplace_back();
        for (int lines : column)
            shown.lines.back().emplace_back(lines, 0);
    }
    const int count = int(columns[0].size());
    shown.cells.assign(count, 0);
    const bool twoColumns = columns.size() == 2;
    for (int page = 1; page <= pages; ++page) {
        int record = gPageBookmark[page];
        int slot = 0, onPage = 0;
        auto show = [&](int column, int from, int to, int top) {
            for (int line = from; line < to; ++line)
                if (top + line - from < capacity)
                    ++shown.lines[column][record][line];
        };
        const int carry[2] = {twoColumns ? gPageCarry2[page] - 1 : gPageCarry1[page], gPageCarry3[page] - 1};
        const bool continued = twoColumns ? (gPageCarry2[page] > 0 || gPageCarry3[page] > 0) : gPageCarry1[page] >= 1;
        if (continued && record < count) {
            for (size_t c = 0; c < columns.size(); ++c) {
                const int lines = columns[c][record];
                if (carry[c] >= 1)
                    show(int(c), std::max(lines - carry[c], 0), lines, 0);
                slot = std::max(slot, std::max(carry[c], 0));
            }
            ++record, ++onPage;
        }
        for (; record < count && onPage < gPageRecords[page]; ++record, ++onPage) {
            if (slot < capacity)
                ++shown.cells[record];
            int tallest = 0;
            for (size_t c = 0; c < columns.size(); ++c) {
                // Lines the next page continues are left to it.
                int drawn = columns[c][record];
                if (page < pages && gPageBookmark[page + 1] == record) {
                    const int next = twoColumns ? (c == 0 ? gPageCarry2[page + 1] : gPageCarry3[page + 1]) - 1
                                                : gPageCarry1[page + 1];
                    drawn -= std::max(next, 0);
                }
                show(int(c), 0, drawn, slot);
                tallest = std::max(tallest, columns[c][record]);
            }
            slot += tallest;
        }
    }
    return shown;
}

struct Body {
    int height;
    float lineHeight;
};

void PrintTo(const Body& b, std::ostream* os) {
    *os << b.height << " mm in lines of " << b.lineHeight;
}

class EveryLineIsPrinted : public PaginationTest, public ::testing::WithParamInterface<Body> {};

TEST_P(EveryLineIsPrinted, OnOnePageOrTheNext) {
    const Body body = GetParam();
    gLineHeight = body.lineHeight;
    const int capacity = int(std::floor((body.height - 1) / body.lineHeight)) + 1;
    std::mt19937 random(body.height);
    std::uniform_int_distribution<int> kind(0, 9), small(1, 4), tall(capacity - 3, 2 * capacity + 5);
    auto lines = [&] { return kind(random) == 0 ? tall(random) : small(random); };
    for (int round = 0; round < 20; ++round) {
        std::vector<int> one, two;
        for (int i = 0; i < 150; ++i) {
            one.push_back(lines());
            two.push_back(lines());
        }
        const int single = PaginateList(body.height, 100, 0, Column(one));
        EXPECT_TRUE(ShowPages(single, capacity, {one}).all()) << "one column, round " << round;
        const int dual = PaginateList(body.height, 100, 60, TwoColumns(one, two));
        EXPECT_TRUE(ShowPages(dual, capacity, {one, two}).onceEach()) << "two columns, round " << round;
    }
}

INSTANTIATE_TEST_SUITE_P(Bodies, EveryLineIsPrinted,
                         ::testing::Values(Body{220, 5}, Body{223, 5}, Body{215, 4.2f}, Body{230, 4}, Body{120, 5.5f},
                                           Body{208, 4}, Body{211, 4}));

// A record of which no line fits below the others starts the next page whole, one-line cells and
// all, instead of leaving its cells on neither page.
TEST_F(PaginationTest, ATwoColumnRecordWithNoLineRoomMovesWhole) {
    gLineHeight = 4;
    std::vector<int> names(52, 1), addresses(52, 1);
    names.push_back(1), addresses.push_back(2);
    names.push_back(1), addresses.push_back(1);
    ASSERT_EQ(PaginateList(208, 70, 56, TwoColumns(names, addresses)), 2);
    EXPECT_EQ(gPageRecords[1], 52);
    EXPECT_EQ(gPageBookmark[2], 52);
    EXPECT_EQ(gPageCarry2[2], 0);
    EXPECT_EQ(gPageCarry3[2], 0);
    EXPECT_TRUE(ShowPages(2, 52, {names, addresses}).onceEach());
}

} // namespace

namespace {

// The paginator over the report recordset: one row per record of the LOCATION table.
class RecordsetPagination : public PaginationTest {
protected:
    void SetUp() override {
        PaginationTest::SetUp();
        OpenSharedConnection(folder->file("pages.mdb"));
        ExecuteSQL("CREATE TABLE LOCATION (vorna_rowid INTEGER PRIMARY KEY, CODE TEXT COLLATE NOCASE, PLACE TEXT "
                   "COLLATE NOCASE)");
    }
    void TearDown() override {
        gPrintRS.reset();
        CloseSharedConnection();
        PaginationTest::TearDown();
    }
};

TEST_F(RecordsetPagination, ReadsTheNamedFieldsAndLeavesTheFirstRecordCurrent) {
    for (int i = 0; i < 50; ++i) {
        // Trailing line breaks and the blanks around them do not count; a Null place is empty.
        const QVariant place = i == 7 ? QVariant() : QVariant(i == 43 ? "one\r\ntwo\r\nthree  \r\n  \r\n" : "here");
        ExecuteSQL("INSERT INTO LOCATION (CODE, PLACE) VALUES (?, ?)", {QString::number(i), place});
    }
    gPrintRS = std::make_unique<Recordset>("SELECT CODE, PLACE FROM LOCATION ORDER BY vorna_rowid");
    gPrintRS->Move(20);
    EXPECT_EQ(GetTotalPages(220, 100, 0, "place", ""), 2);
    EXPECT_EQ(gPrintRS->AbsolutePosition(), 0);
    EXPECT_EQ(gPageRecords[1], 44); // record 43 of three lines overflows by 6 mm and is split
    EXPECT_EQ(gPageBookmark[2], 43);
    EXPECT_EQ(gPageCarry1[2], 2);

    gPrintRS = std::make_unique<Recordset>("SELECT CODE, PLACE FROM LOCATION WHERE CODE = 'none'");
    EXPECT_EQ(GetTotalPages(220, 100, 0, "PLACE", ""), 1);
}

} // namespace
