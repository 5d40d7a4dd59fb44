/*
 * Prints marked-up text through PrintMultiLineString into a PDF and examines the file's text and
 * word positions. The text is a header, a title and a body with a marker line after each of the
 * first two. The tests cover the page breaks with their repeated titles, the narrowing of a wide
 * body, and the failure when a marker is absent. The answer to the file dialog is queued before
 * each print.
 */
#include "support/modal.h"
#include "support/printfixture.h"

#include "core/data/clock.h"
#include "core/data/state.h"
#include "core/security/sitedata.h"
#include "print/PrinterTarget.h"
#include "print/directprint.h"

#include <QFile>

namespace {

// Seven blanks and a line end; the printed text is divided where this exact sequence stands.
const QString kMarker = "       \r\n";

QString DirectText(const QString& header, const QString& title, const QStringList& body) {
    return header + kMarker + title + kMarker + body.join(gCrLf);
}

// The three-digit number makes each line unique, so a lost or misplaced one can be told from its
// neighbours. The dots fill the line to its width without adding a blank, which keeps number and
// dots one word in the PDF.
QStringList BodyLines(int count, int width = 40) {
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines.append(QString("Body line %1").arg(i, 3, 10, QChar('0')).leftJustified(width, '.'));
    return lines;
}

class DirectPrintTest : public PrintTest {
protected:
    void SetUp() override {
        PrintTest::SetUp();
        gService = "Security Department";
        Clock::setNow(QDateTime(QDate(2026, 12, 17), QTime(9, 0)));
    }
    // The extracted text has a form feed after each page; the empty part behind the last one is
    // dropped so that the size equals the number of pages.
    QStringList Pages() { return PdfLayoutText(pdfPath()).split('\f', Qt::SkipEmptyParts); }
};

TEST_F(DirectPrintTest, PrintsHeaderTitlesPageHeadersAndContinuations) {
    const QStringList body = BodyLines(120);
    AnswerPdfFile(pdfPath());
    PrintMultiLineString(DirectText("ICR STATISTICS\r\nAll marked reports", "Code   Offense        Count", body));
    const QStringList pages = Pages();
    ASSERT_EQ(pages.size(), 3);
    for (int p = 0; p < 3; ++p) {
        SCOPED_TRACE(p);
        const QString& page = pages[p];
        EXPECT_TRUE(page.contains("Security Department"));
        EXPECT_TRUE(page.contains(QString("Page %1").arg(p + 1)));
        // The header stands on the first page alone, the column title once on every page, and
        // "(continued)" on each page that another one follows.
        EXPECT_EQ(page.contains("ICR STATISTICS"), p == 0);
        EXPECT_EQ(page.count("Code   Offense        Count"), 1);
        EXPECT_EQ(page.contains("(continued)"), p < 2);
        EXPECT_LT(page.indexOf("Page"), page.indexOf("Code   Offense"));
        EXPECT_LT(page.indexOf("Code   Offense"), page.indexOf("Body line"));
    }
    EXPECT_LT(pages[0].indexOf("ICR STATISTICS"), pages[0].indexOf("All marked reports"));
    EXPECT_LT(pages[0].indexOf("All marked reports"), pages[0].indexOf("Code   Offense"));
    const QString all = pages.join('\n');
    qsizetype at = 0;
    for (const QString& line : body) {
        const qsizetype found = all.indexOf(line, at);
        ASSERT_GE(found, at) << line.toStdString();
        // The next search starts here, so a line printed ahead of its predecessor is not found and
        // fails the check.
        at = found;
    }
    EXPECT_GT(pages[0].indexOf("(continued)"), pages[0].lastIndexOf("Body line"));
}

TEST_F(DirectPrintTest, AWideBodyShrinksUntilItLeavesFiveMillimetres) {
    AnswerPdfFile(pdfPath());
    PrintMultiLineString(DirectText("WIDE REPORT", "Heading", BodyLines(3, 120)));
    // The left edge starts above any position on the page and the right edge at 0, so the first
    // word measured replaces them.
    double headerHeight = 0, bodyHeight = 0, bodyLeft = 1000, bodyRight = 0;
    for (const PdfWord& w : PdfWords(pdfPath())) {
        if (w.text == "WIDE")
            headerHeight = w.yMax - w.yMin;
        if (w.text == "Body") {
            bodyHeight = w.yMax - w.yMin;
            bodyLeft = std::min(bodyLeft, w.xMin);
        }
        // Number and dots are one word, so its right end is the right end of the printed line.
        if (w.text.startsWith("001."))
            bodyRight = std::max(bodyRight, w.xMax);
    }
    // Half of what a 215.9 mm wide sheet leaves beside the printable width, about 6.35 mm. The
    // body must then lie between about 11.35 and 204.55 mm, with 0.1 mm of tolerance.
    const double printableLeft = (215.9 - 203.2002) / 2;
    EXPECT_GT(headerHeight, bodyHeight * 1.2); // 10 points against 7
    EXPECT_GE(bodyLeft, printableLeft + 5 - 0.1);
    EXPECT_LE(bodyRight, printableLeft + 203.2002 - 5 + 0.1);
}

TEST_F(DirectPrintTest, ATextWithoutItsMarkersIsReportedAndNotPrinted) {
    QString message;
    AnswerPdfFile(pdfPath());
    // The box's text is captured before OK closes it, and is checked once the print call has
    // returned.
    Modal::next([&](QWidget* box) {
        message = Modal::labels(box).join(' ');
        Modal::click(box, "OK");
    });
    PrintMultiLineString("no markers at all\r\nline two");
    EXPECT_TRUE(message.contains("GerFun - PrintMultiLineString")) << message.toStdString();
    EXPECT_FALSE(QFile::exists(pdfPath()));

    // Without the second marker the begun document is abandoned rather than left open.
    AnswerPdfFile(pdfPath());
    Modal::press("OK");
    // The one marker ends the header, so the title is begun but its end is never found.
    PrintMultiLineString("HEADER" + kMarker + "title without its marker");
    EXPECT_FALSE(Printer().DocumentOpen());
}

} // namespace
