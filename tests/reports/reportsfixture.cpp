/*
 * Opens report windows in a signed-on program, prints them through the preview into a PDF and
 * turns the PDF's words back into text lines and positions. printAll fills words, which
 * printedLines and at then read, so it has to run before them. Positions are taken from the corner
 * of the printable area, not of the sheet. Handlers for modal windows are queued before the click
 * that opens them, because the click returns after the window has closed.
 */
#include "reportsfixture.h"
#include "support/modal.h"
#include "support/printfixture.h"

#include "core/app/frmMDIMain.h"
#include "core/data/clock.h"
#include "print/PrinterTarget.h"
#include "print/printstate.h"
#include "reports/reportswindows.h"

#include <QFile>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <cmath>

namespace {

// The printable area's top left corner on the US Letter sheet.
constexpr double kAreaX = (215.9 - 203.2002) / 2;
// Comes to 7.955 mm; it is subtracted from a word's yMin, which counts from the top of the sheet.
constexpr double kAreaY = (279.4 - 263.49) / 2;
// Width of a character of Courier New at 11 points as the printer lays it out (0.6 of the size,
// rounded to the printer's dots), in millimetres.
constexpr double kCourier11 = 2.337;
constexpr double kPitch = 4.5;

} // namespace

// The base class goes first, since the later steps use its program folder and sign-on. The fixed
// clock keeps printed dates the same on any day.
void ReportsTest::SetUp() {
    SignedOnTest::SetUp();
    RegisterReportsWindows();
    logIn("admin", "");
    Clock::setNow(QDateTime(QDate(2024, 3, 5), QTime(10, 0)));
    gPrintHelpID = 0;
    Printer().SetOrientation(1);
    Printer().PrintToFile(pdfPath());
}

// Ends the document and resets the print globals before the base class cleans up, so that a test
// that stops halfway leaves no print state to the next.
void ReportsTest::TearDown() {
    Printer().EndDoc();
    gPrintTarget = nullptr;
    gPrinting = false;
    SignedOnTest::TearDown();
}

QWidget* ReportsTest::open(const QString& formName) {
    QMdiSubWindow* sub = frmMDIMain::instance()->ShowChildWindow(formName);
    return sub ? sub->widget() : nullptr;
}

bool ReportsTest::printAll(QWidget* window) {
    QFile::remove(pdfPath()); // no question whether to replace it
    bool previewed = false;
    // Runs inside the click below. The references it captures stay valid because the function does
    // not return before the handler is done.
    Modal::next([&](QWidget* preview) {
        previewed = preview->objectName() == "frmPrintPreview";
        if (!previewed) {
            if (auto* box = qobject_cast<QMessageBox*>(preview))
                ADD_FAILURE() << box->text().toStdString();
            preview->close();
            return;
        }
        // The answers for the print dialog and the file name are queued first, because the
        // preview's Print opens both before its click returns.
        Modal::press("cmdOK"); // every page, one copy
        AnswerPdfFile(pdfPath());
        Modal::click(preview, "cmdPrint");
        Modal::click(preview, "cmdClose");
    });
    window->findChild<QPushButton*>("cmdPrint")->click();
    EXPECT_TRUE(Modal::allDone());
    Modal::reset();
    words = PdfWords(pdfPath());
    return previewed;
}

QString ReportsTest::printRefused(QWidget* window) {
    QString shown;
    Modal::next([&](QWidget* d) {
        auto* box = qobject_cast<QMessageBox*>(d);
        // A failed ASSERT leaves just this handler, so the function then returns an empty text.
        ASSERT_NE(box, nullptr) << d->objectName().toStdString();
        shown = box->text();
        box->accept();
    });
    window->findChild<QPushButton*>("cmdPrint")->click();
    EXPECT_TRUE(Modal::allDone());
    return shown;
}

QStringList ReportsTest::printedLines(int page, double left, double top) const {
    QStringList lines;
    for (const PdfWord& w : words) {
        if (w.page != page)
            continue;
        const double column = (w.xMin - kAreaX - left) / kCourier11;
        const double line = (w.yMin - kAreaY - top) / kPitch;
        const int c = int(std::lround(column)), n = int(std::lround(line));
        // Rounding would hide a misplaced word, so its distance from the grid is checked as well.
        EXPECT_NEAR(column, c, 0.2) << w.text.toStdString();
        EXPECT_NEAR(line, n, 0.1) << w.text.toStdString();
        // Lines without words come out as empty strings, and the list ends with the last line that
        // holds a word.
        while (lines.size() <= n)
            lines << QString();
        QString& at = lines[n];
        if (at.size() < c)
            at += QString(c - at.size(), u' ');
        at.replace(c, w.text.size(), w.text);
    }
    return lines;
}

// Compares single whole words and gives the first match in the order of the PDF; nullopt means the
// page does not have the word.
std::optional<QPointF> ReportsTest::at(int page, const QString& text) const {
    for (const PdfWord& w : words)
        if (w.page == page && w.text == text)
            return QPointF(w.xMin - kAreaX, w.yMin - kAreaY);
    return std::nullopt;
}
