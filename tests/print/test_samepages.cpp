/*
 * Prints one list report as a page picture and as a PDF, and checks that both have the same pages
 * and the same text lines in the same places. InkLines reads the lines back from pixels and
 * PdfLines from the PDF's words; both give millimetres from the sheet's corner, top to bottom, so
 * they compare index by index. The picture comes first, because its pass sets the page count and
 * page split that the paper pass reuses.
 */
#include "support/printfixture.h"
#include "testreport.h"

#include "print/PictureTarget.h"

#include <random>

namespace {

constexpr int kSamePagesReport = 21;
// The picture covers only the printable area, centred on the sheet, so the margins of 6.35 mm and
// 7.955 mm are added to its coordinates.
constexpr double kSamePagesOriginX = (215.9 - 203.2002) / 2;
constexpr double kSamePagesOriginY = (279.4 - 263.49) / 2;

// A printed line as found on a page: its extent in millimetres from the sheet's top left corner.
struct Line {
    double top, bottom, left, right;
};

// The text lines of a page picture: bands of rows with ink, with the ink's left and right ends; a
// band less than 1 mm high (a descender's faint tail) belongs to the line above.
std::vector<Line> InkLines(const QImage& image, double pixelsPerMm) {
    std::vector<Line> bands;
    bool inBand = false;
    for (int y = 0; y < image.height(); ++y) {
        int left = -1, right = -1;
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y).lightness() < 160) {
                right = x;
                if (left < 0)
                    left = x;
            }
        }
        // A row without ink closes the band; the next row with ink opens a new one.
        inBand = inBand && left >= 0;
        if (left < 0)
            continue;
        const double top = y / pixelsPerMm + kSamePagesOriginY;
        if (!inBand)
            bands.push_back({top, top, left / pixelsPerMm + kSamePagesOriginX, (right + 1) / pixelsPerMm + kSamePagesOriginX});
        Line& band = bands.back();
        // This is the upper edge of the last inked row, so at 4 pixels per mm a band of 4 rows
        // measures 0.75 mm and is merged below, while 5 rows measure 1.0 mm and stay a line.
        band.bottom = top;
        band.left = std::min(band.left, left / pixelsPerMm + kSamePagesOriginX);
        band.right = std::max(band.right, (right + 1) / pixelsPerMm + kSamePagesOriginX);
        inBand = true;
    }
    std::vector<Line> lines;
    for (const Line& band : bands) {
        if (!lines.empty() && band.bottom - band.top < 1.0) {
            lines.back().bottom = band.bottom;
            lines.back().left = std::min(lines.back().left, band.left);
            lines.back().right = std::max(lines.back().right, band.right);
        } else {
            lines.push_back(band);
        }
    }
    return lines;
}

// The text lines of a page of the PDF: its words grouped where their heights overlap, as ink does.
std::vector<Line> PdfLines(const QList<PdfWord>& words, int page) {
    std::vector<Line> lines;
    for (const PdfWord& w : words) {
        if (w.page != page)
            continue;
        // The comparisons are strict: a word that only touches a line's edge does not join it.
        auto it = std::find_if(lines.begin(), lines.end(),
                               [&](const Line& l) { return w.yMin < l.bottom && w.yMax > l.top; });
        if (it == lines.end()) {
            lines.push_back({w.yMin, w.yMax, w.xMin, w.xMax});
        } else {
            it->top = std::min(it->top, w.yMin);
            it->bottom = std::max(it->bottom, w.yMax);
            it->left = std::min(it->left, w.xMin);
            it->right = std::max(it->right, w.xMax);
        }
    }
    // InkLines finds its lines from the top down, so these need the same order to match by index.
    std::sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) { return a.top < b.top; });
    return lines;
}

QStringList WrappedRows() {
    // The fixed seed gives both zooms and repeated runs the same rows, from 3 to 60 words long.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> wordCount(3, 60), letters(2, 9), letter(0, 25);
    QStringList rows;
    for (int r = 0; r < 40; ++r) {
        QStringList words;
        for (int w = wordCount(random); w > 0; --w) {
            QString word;
            for (int n = letters(random); n > 0; --n)
                word.append(QChar('a' + letter(random)));
            words.append(word);
        }
        rows.append(QString("%1. ").arg(r + 1) + words.join(' '));
    }
    return rows;
}

class SamePagesTest : public PrintTest {};

TEST_F(SamePagesTest, PreviewAndPaperBreakLinesAndPagesAlike) {
    TestListReport report(kSamePagesReport, WrappedRows());
    for (const double zoom : {1.0, 0.6}) {
        SCOPED_TRACE(zoom);
        // The page picture at the zoom: its scale is the page's millimetres times the zoom.
        PictureTarget picture;
        picture.resize(int(768 * zoom), int(996 * zoom));
        picture.SetScale(gPageWidth * zoom, gPageHeight * zoom);
        // Taken from the whole-pixel width: at zoom 0.6, 460.8 is cut to 460.
        const double pixelsPerMm = picture.width() / gPageWidth;
        gPrintTarget = &picture;
        // TestListReport::PrintPage paginates only while this is 0. Without the reset the second
        // zoom would keep the first one's pages.
        gTotalPages = 0;
        PrintVornForm(kSamePagesReport, 1);
        const int pages = gTotalPages;
        ASSERT_GE(pages, 3);
        std::vector<std::vector<Line>> shown;
        for (int page = 1; page <= pages; ++page) {
            PrintVornForm(kSamePagesReport, page);
            shown.push_back(InkLines(picture.Image(), pixelsPerMm));
        }

        Printer().PrintToFile(pdfPath());
        gPrintTarget = &Printer();
        gPrinting = true;
        for (int page = 1; page <= pages; ++page) {
            PrintVornForm(kSamePagesReport, page);
            Printer().NewPage();
        }
        Printer().EndDoc();
        gPrinting = false;

        const QList<PdfWord> words = PdfWords(pdfPath());
        // NewPage also follows the last page, so this checks too that no empty page is added at
        // the end.
        ASSERT_EQ(PdfPageSizes(pdfPath()).size(), pages);
        for (int page = 1; page <= pages; ++page) {
            SCOPED_TRACE(page);
            const std::vector<Line> printed = PdfLines(words, page);
            const std::vector<Line>& drawn = shown[page - 1];
            ASSERT_EQ(drawn.size(), printed.size());
            for (size_t i = 0; i < drawn.size(); ++i) {
                // Ink height varies with the letters, so the line's middle must lie within the PDF
                // words' height instead of the edges being equal.
                const double middle = (drawn[i].top + drawn[i].bottom) / 2;
                EXPECT_GT(middle, printed[i].top) << i;
                EXPECT_LT(middle, printed[i].bottom) << i;
                EXPECT_NEAR(drawn[i].left, printed[i].left, 1.0) << i;
                EXPECT_NEAR(drawn[i].right, printed[i].right, 1.0) << i;
            }
        }
    }
}

} // namespace
