#include "support/pdftext.h"
#include "support/printfixture.h"

#include "core/data/clock.h"
#include "core/data/state.h"
#include "core/security/sitedata.h"
#include "icr/list/searchlists.h"
#include "icr/list/searchrows.h"
#include "print/PrinterTarget.h"
#include "print/pagedispatch.h"
#include "print/printstate.h"

#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <cmath>
#include <optional>
#include <tuple>

namespace {

// The printable area's top left corner on the US Letter sheet.
constexpr double kAreaX = (215.9 - 203.2002) / 2;
constexpr double kAreaY = (279.4 - 263.49) / 2;
// The first line of the list: the top offset of a 245 mm frame, and 23 mm below it.
constexpr double kFirstLine = (263.49 - 245) / 2 - 2 + 23;
constexpr double kNear = 0.3;
// Width of a character of Courier New at 11 points, in millimetres.
constexpr double kCourier11 = 0.6 * 11 * 25.4 / 72;

QString PeopleRow(int n) {
    return PeopleLine({QString("2400012%1").arg(n, 5, 10, QChar('0')), "Victim", "123", "Doe", ""});
}

class SearchLists : public PrintTest {
protected:
    void SetUp() override {
        PrintTest::SetUp();
        Clock::setNow(QDateTime(QDate(2024, 3, 5), QTime(10, 0)));
        gSiteName = "NAS KEY WEST";
    }
    // Prints every page of the list onto the PDF, as the preview prints them; the page count.
    int printAll(const TextReportDesign& design, const QString& text) {
        TextReport report(design);
        report.SetText(text);
        gTotalPages = 0;
        Printer().PrintToFile(pdfPath());
        gPrintTarget = &Printer();
        gPrinting = true;
        PrintVornForm(design.reportNo, 1);
        const int pages = gTotalPages;
        for (int p = 2; p <= pages; ++p) {
            Printer().NewPage();
            PrintVornForm(design.reportNo, p);
        }
        Printer().EndDoc();
        words = PdfWords(pdfPath());
        return pages;
    }
    // The first word of each list line of a page, by line from the first; "?" before a word off
    // the pitch or off the left edge.
    QStringList lines(int page, double pitch) {
        QStringList found;
        for (const PdfWord& w : words) {
            const double x = w.xMin - kAreaX, y = w.yMin - kAreaY;
            if (w.page != page || y < kFirstLine - 1 || x > 40)
                continue;
            const double line = (y - kFirstLine) / pitch;
            const int n = int(std::lround(line));
            while (found.size() <= n)
                found << "";
            if (!found[n].isEmpty())
                continue;
            const bool placed = std::fabs(line - n) * pitch < kNear && std::fabs(x - 5) < kNear;
            found[n] = placed ? w.text : "?" + w.text;
        }
        return found;
    }
    // A word of a page in the printable area's millimetres.
    std::optional<QPointF> at(int page, const QString& text) {
        for (const PdfWord& w : words)
            if (w.page == page && w.text == text)
                return QPointF(w.xMin - kAreaX, w.yMin - kAreaY);
        return std::nullopt;
    }
    QList<PdfWord> words;
};

TEST_F(SearchLists, PeoplePagesHoldFiftyLinesUnderTheFrame) {
    struct Case {
        int rows, pages, lastPageLines;
    };
    for (const Case& c : {Case{50, 1, 50}, Case{51, 2, 1}, Case{1000, 20, 50}}) {
        SCOPED_TRACE(c.rows);
        QString text;
        for (int n = 1; n <= c.rows; ++n)
            text += PeopleRow(n);
        ASSERT_EQ(printAll(PeopleListDesign(), text), c.pages);
        EXPECT_EQ(PdfPageSizes(pdfPath()).size(), c.pages);
        for (int p = 1; p <= c.pages; ++p) {
            QStringList expected;
            for (int n = (p - 1) * 50 + 1; n <= std::min(c.rows, p * 50); ++n)
                expected << QString("2400012%1").arg(n, 5, 10, QChar('0'));
            ASSERT_EQ(lines(p, 4.5), expected) << p;
        }
        EXPECT_EQ(lines(c.pages, 4.5).size(), c.lastPageLines);
    }
    // Every page carries the frame; the page number is not printed.
    for (const auto& [word, x, y] :
         {std::tuple{"INVOLVEMENTS", -1.0, 14.0}, std::tuple{"Involvement", 5 + 14 * kCourier11, 24.0},
          std::tuple{"Incident", 5.0, 24.0}, std::tuple{"2024/03/05", 203.0 - 20, 8.0}, std::tuple{"KEY", -1.0, 8.0}}) {
        SCOPED_TRACE(word);
        const auto found = at(20, word);
        ASSERT_TRUE(found);
        if (x >= 0) {
            EXPECT_NEAR(found->x(), x, kNear);
        }
        EXPECT_NEAR(found->y(), y, kNear);
    }
}

TEST_F(SearchLists, PropertyPagesHoldFiftyEightLinesFourMillimetresApart) {
    for (const auto& [rows, pages] : {std::pair{58, 1}, std::pair{59, 2}}) {
        QString text;
        for (int n = 1; n <= rows; ++n)
            text += PropertyLine({QString("P%1").arg(n), "SN", "Car", "Ford", " 250", "Evidence"});
        ASSERT_EQ(printAll(PropertyListDesign(), text), pages);
        EXPECT_EQ(lines(1, 4.0).size(), 58);
        EXPECT_EQ(lines(1, 4.0).last(), "P58");
        if (pages == 2) {
            EXPECT_EQ(lines(2, 4.0), QStringList{"P59"});
        }
    }
    EXPECT_NEAR(at(1, "PROPERTY")->y(), 14, kNear);
}

TEST_F(SearchLists, ColumnsKeepTheirPlacesWhateverTheValues) {
    const QString name = "Maximilian Alexander Wolfgang Smithson-Montgomery";
    const QString line =
        PeopleLine({"240001200001", "Complainant", "123456789012345", name, "Tattoo of a rose on the arm"});
    EXPECT_EQ(line, "240001200001  Complainant  1234567890123" + name.left(30) + "Tattoo of a rose on " + gCrLf);
    EXPECT_EQ(PropertyLine({"240001200001", "SN", "Car", "Ford,Red", " 250", "Evidence"}).mid(89, 22),
              "      250  Evidence   ");
    // A value too long for its column moves the disposition rather than lose a digit.
    EXPECT_EQ(PropertyLine({"1", "", "", "", " 100000000", "Other"}).mid(89), " 100000000  Other      " + gCrLf);
    ASSERT_EQ(printAll(PeopleListDesign(), line), 1);
    // The marks stand under their heading, 70 characters in.
    const auto marks = at(1, "Tattoo");
    ASSERT_TRUE(marks);
    EXPECT_NEAR(marks->x(), at(1, "Marks/Tatoos")->x(), kNear);
    EXPECT_NEAR(marks->x(), 5 + 70 * kCourier11, 1);
}

TEST_F(SearchLists, EnclosureDescriptionsWrapAfterABreakUnderTheirColumn) {
    const QString description = QString(60, 'a') + ",bcdefghijklm" + QString(75, 'z');
    EXPECT_EQ(EnclosureLine("240001200001", description),
              "240001200001  " + QString(60, 'a') + "," + gCrLf + QString(14, ' ') + "bcdefghijklm" + QString(58, 'z') +
                  gCrLf + QString(14, ' ') + QString(17, 'z') + QString(53, ' ') + gCrLf);
    EXPECT_EQ(EnclosureLine("1", "short"), "1" + QString(13, ' ') + "short" + QString(65, ' ') + gCrLf);

    // Lines of one row each, then a row of two lines: 51 and 52 printed lines.
    for (const int count : {51, 52}) {
        QString text;
        for (int n = 1; n <= count - 2; ++n)
            text += EnclosureLine(QString("E%1").arg(n), "Photo");
        text += EnclosureLine("LAST", QString(65, 'x') + " " + QString(10, 'y'));
        ASSERT_EQ(printAll(EnclosureListDesign(), text), count == 51 ? 1 : 2);
        const QStringList first = lines(1, 4.5);
        ASSERT_EQ(first.size(), 51);
        EXPECT_EQ(first[count - 2], "LAST");
        // The continuation stands under the description, on the next page when this one is full.
        EXPECT_EQ(count == 51 ? first[50] : lines(2, 4.5).join(','), "?yyyyyyyyyy");
    }
    ASSERT_TRUE(at(2, "yyyyyyyyyy"));
    EXPECT_NEAR(at(2, "yyyyyyyyyy")->x(), at(2, "Description")->x(), kNear);
}

TEST_F(SearchLists, TheTwoRulesStandAtTwentyThreeAndTwentyNineMillimetres) {
    printAll(PeopleListDesign(), PeopleRow(1));
    const QString stem = QFileInfo(pdfPath()).absolutePath() + "/rules";
    QProcess::execute("pdftoppm", {"-r", "254", "-gray", "-f", "1", "-l", "1", pdfPath(), stem});
    const QImage page(stem + "-1.pgm");
    ASSERT_FALSE(page.isNull());
    // Down a column where the heading and the lines have blanks, from below the title.
    const double pixelsPerMm = 10;
    const int column = int((kAreaX + 5 + 35 * kCourier11) * pixelsPerMm);
    QList<double> dark;
    for (int y = int((kAreaY + 20) * pixelsPerMm); y < int((kAreaY + 35) * pixelsPerMm); ++y) {
        const double mm = y / pixelsPerMm - kAreaY;
        if (qGray(page.pixel(column, y)) < 160 && (dark.isEmpty() || mm - dark.last() > 1))
            dark << mm;
    }
    ASSERT_EQ(dark.size(), 2);
    EXPECT_NEAR(dark[0], 23, 0.3);
    EXPECT_NEAR(dark[1], 29, 0.3);
}

TEST(SplitToPage, CutsLongLinesAndCarriesTheRestOfALineOverThePageBreak) {
    struct Case {
        QString text;
        int lines;
        QStringList pages;
    };
    const QString n = gCrLf;
    const QList<Case> cases = {
        {"aaaa bbbb cccc dddd" + n + "x" + n, 3, {"aaaa bbbb " + n + "cccc dddd" + n + "x" + n}},
        {"aaaa bbbb cccc dddd" + n + "x" + n, 1, {"aaaa bbbb " + n, "cccc dddd" + n, "x" + n}},
        {"abcdefghijkl" + n, 5, {"abcdefghij" + n + "kl" + n}},
        {"ab,cdefghijkl" + n, 5, {"ab," + n + "cdefghijkl" + n}},
        {"a" + gSoftLineBreak + "b", 1, {"a" + gSoftLineBreak, "b"}},
        {"", 5, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SplitToPage(c.text, 10, c.lines), c.pages) << c.text.toStdString();
}

} // namespace
