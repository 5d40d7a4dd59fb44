/*
 * Prints list windows to a PDF under a fixed site, service and clock, then checks the output by
 * measuring it. Texts are checked through the words extracted from the PDF, and the rule through a
 * raster image of page 1. Both turn sheet positions into frame positions with the same origin, so
 * expectations can be written in the report's own millimetres. A printout has to exist before the
 * rule can be measured.
 */
#include "listingfixture.h"
#include "support/printfixture.h"

#include "core/data/clock.h"
#include "core/data/general.h"
#include "core/data/state.h"
#include "core/security/sitedata.h"
#include "core/ui/ListWindow.h"
#include "print/PrinterTarget.h"

#include <QImage>
#include <QProcess>
#include <QPushButton>

void Listings::SetUp() {
    ListWindowTest::SetUp();
    logIn("admin", "");
    gSiteName = "TESTVILLE";
    gService = "SECURITY";
    // Fixes the day that date() formats, so a printed date can be predicted; TearDown gives the
    // clock back.
    Clock::setNow(QDateTime(QDate(2024, 3, 5), QTime(9, 30)));
    Printer().SetOrientation(1);
    Printer().PrintToFile(pdf());
}

void Listings::TearDown() {
    Printer().EndDoc();
    Clock::reset();
    ListWindowTest::TearDown();
}

QString Listings::print(ListWindow* w, const Modal::Action& period) {
    QString label;
    // The period dialog comes up before the preview, so its handler has to be queued first.
    if (period)
        Modal::next(period);
    Modal::next([&](QWidget* preview) {
        label = Modal::text(preview, "lblNumber");
        // These two answers are queued from inside the preview's handler, before the click on
        // cmdPrint that raises their dialogs.
        Modal::press("cmdOK"); // the print range: all pages, one copy
        AnswerPdfFile(pdf());
        Modal::click(preview, "cmdPrint");
        Modal::click(preview, "cmdClose");
    });
    w->findChild<QPushButton*>("cmdPrint")->click();
    return label;
}

void Listings::expectAt(const QList<PdfWord>& words, int page, double frameWidth, const Placed& p) {
    // The frame is centred on the printable width. A frame 190 mm wide starts 6.6 mm inside it,
    // which is 12.95 mm from the sheet's left edge.
    const double originX = kSheetX + (203.2002 - frameWidth) / 2;
    const double top = pageY(p.y);
    QList<PdfWord> line;
    for (const PdfWord& w : words) {
        if (w.page == page && std::abs(w.yMin - top) < kTolerance)
            line.append(w);
    }
    // Puts the words of the line in reading order, so that neighbours in the list are neighbours
    // on the page.
    std::sort(line.begin(), line.end(), [](const PdfWord& a, const PdfWord& b) { return a.xMin < b.xMin; });
    const QStringList parts = p.text.split(' ', Qt::SkipEmptyParts);
    // Tries each start in turn and measures the leftmost full match; a text that stands twice on
    // the line is judged by its first place.
    for (qsizetype first = 0; first + parts.size() <= line.size(); ++first) {
        bool match = true;
        for (qsizetype i = 0; i < parts.size() && match; ++i)
            match = line[first + i].text == parts[i];
        if (!match)
            continue;
        const double left = line[first].xMin, right = line[first + parts.size() - 1].xMax;
        if (p.centredIn > 0)
            EXPECT_NEAR((left + right) / 2, originX + p.x + p.centredIn / 2.0, kTolerance) << p.text.toStdString();
        else
            EXPECT_NEAR(left, originX + p.x, kTolerance) << p.text.toStdString();
        return;
    }
    QStringList found;
    for (const PdfWord& w : line)
        found << w.text;
    ADD_FAILURE() << "page " << page << ": no \"" << p.text.toStdString() << "\" at y " << p.y << "; the line holds "
                  << found.join(' ').toStdString();
}

std::array<double, 3> Listings::rule(double frameWidth) {
    const QString base = folder->file("page");
    QProcess::execute("pdftoppm", {"-r", "300", "-gray", "-f", "1", "-l", "1", "-singlefile", pdf(), base});
    const QImage image(base + ".pgm");
    const double mm = 300 / 25.4;
    int bestLength = 0, bestY = 0, bestLeft = 0;
    for (int y = 0; y < image.height(); ++y) {
        const uchar* row = image.constScanLine(y);
        for (int x = 0, run = 0; x < image.width(); ++x) {
            // Counts dark pixels in a row and starts again at a light one. A run of 4 ending at x
            // = 9 began at 9 - 4 + 1 = 6. Of equally long runs the topmost stays, as only a longer
            // one replaces it.
            run = row[x] < 128 ? run + 1 : 0;
            if (run > bestLength)
                bestLength = run, bestY = y, bestLeft = x - run + 1;
        }
    }
    const double originX = kSheetX + (203.2002 - frameWidth) / 2;
    // Pixels become millimetres at 300 / 25.4, about 11.8 to the millimetre, before the frame's
    // origin is taken off.
    return {bestLeft / mm - originX, (bestLeft + bestLength) / mm - originX, bestY / mm - kSheetY - kFrameTop};
}

QString Listings::date() {
    return FormatNew("2024-03-05", gDateFormat);
}
