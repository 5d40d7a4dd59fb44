/*
 * Implements the recording print target and puts the global print state and the shared printer
 * into a known condition around each test, so that settings of one test do not carry over to the
 * next.
 */
#include "printfixture.h"

#include "print/PrinterTarget.h"

QStringList RecordingTarget::printed() const {
    QStringList out;
    for (const Text& t : texts)
        out.append(t.text);
    return out;
}

QPainter& RecordingTarget::BeginDrawing() {
    // Stays active until FinishDrawing ends it; a QPainter cannot begin twice.
    m_painter.begin(&m_image);
    return m_painter;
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
    Printer().Device().setOutputFileName(pdfPath());
}

void PrintTest::TearDown() {
    gPrintTarget = nullptr;
    gPrinting = false;
    gICRScaleMode = false;
    gICRRatio = 0;
    // The document ends first, because QPrinter does not accept a new output file name while it is
    // printing.
    Printer().EndDoc();
    Printer().Device().setOutputFileName(QString());
    ProgramTest::TearDown();
}
