/*
 * Records what is printed, answers the print dialogs through queued actions, and gives print tests
 * a known global print state. The two dialog helpers only queue their work and return, so a test
 * calls them before the code that opens the dialog.
 */
#include "support/printfixture.h"
#include "support/modal.h"
#include "support/user.h"

#include "print/PrinterTarget.h"

#include <QFile>
#include <QFileDialog>

QStringList RecordingTarget::printed() const {
    QStringList out;
    for (const Text& t : texts)
        out.append(t.text);
    return out;
}

void RecordingTarget::Circle(double x, double y, double radius, QColor color, double aspect) {
    circles.push_back({x, y, radius, color, FillStyle == Solid ? std::optional<QColor>(FillColor) : std::nullopt});
    PrintTarget::Circle(x, y, radius, color, aspect);
}

QPainter& RecordingTarget::BeginDrawing() {
    // FinishDrawing must end this painter before the next begin, since a QPainter that is already
    // active cannot begin again.
    m_painter.begin(&m_image);
    return m_painter;
}

void AnswerPdfFile(const QString& path) {
    Modal::next([path](QWidget* d) {
        ASSERT_NE(qobject_cast<QFileDialog*>(d), nullptr) << d->objectName().toStdString();
        User::retype(User::find(d, "fileNameEdit"), path);
        User::key(d, Qt::Key_Return);
    });
}

void PrintNextPreviewToPdf(const QString& path) {
    // Without this, a file left from an earlier printout could pass for the new one.
    QFile::remove(path);
    User::nextDialog([path](QWidget* preview) {
        EXPECT_EQ(preview->objectName(), "frmPrintPreview");
        // Both answers are queued before cmdPrint is pressed, in the order the dialogs are
        // expected: print range, then file name.
        User::nextDialog([](QWidget* range) { User::press(range, "cmdOK"); });
        AnswerPdfFile(path);
        User::press(preview, "cmdPrint");
        User::press(preview, "cmdClose");
    });
}

void PrintTest::SetUp() {
    ProgramTest::SetUp();
    gPrintTarget = nullptr;
    gPrinting = false;
    gOrientation = 1;
    gPageWidth = kPrintableWidth;
    gPageHeight = kPrintableHeight;
    gICRScaleMode = false;
    gICRRatio = 0;
    gUnderlineAdditional = false;
    gTotalPages = 0;
    gReportNo = 0;
    Printer().SetOrientation(1);
    Printer().PrintToFile(pdfPath());
}

void PrintTest::TearDown() {
    gPrintTarget = nullptr;
    gPrinting = false;
    gICRScaleMode = false;
    gICRRatio = 0;
    // The printer was set to write into the fixture's folder, so its document is ended before the
    // base class tears down.
    Printer().EndDoc();
    ProgramTest::TearDown();
}
