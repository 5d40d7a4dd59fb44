#include "print/PrinterTarget.h"
#include "core/data/apperror.h"
#include "core/ui/printer.h"
#include "print/printstate.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>

namespace {

constexpr double kLetterWidth = 215.9;
constexpr double kLetterHeight = 279.4;

} // namespace

PrinterTarget::PrinterTarget() : m_printer(ProgramPrinter()) {
    InstallFontSubstitutes();
    m_printer.setResolution(kTextDpi);
    m_printer.setFullPage(true);
    m_printer.setPageSize(QPageSize(QPageSize::Letter));
    m_printer.setPageOrientation(QPageLayout::Portrait);
}

PrinterTarget::~PrinterTarget() {
    if (m_painter.isActive())
        m_painter.end();
}

double PrinterTarget::ScaleWidth() const {
    return m_orientation == 2 ? kPrintableHeight : kPrintableWidth;
}

double PrinterTarget::ScaleHeight() const {
    return m_orientation == 2 ? kPrintableWidth : kPrintableHeight;
}

double PrinterTarget::TwipsPerPixelX() const {
    return 1440.0 / m_printer.resolution();
}

double PrinterTarget::PixelsPerUnit() const {
    return m_printer.resolution() / 25.4;
}

QPointF PrinterTarget::Origin() const {
    const double marginX = (kLetterWidth - kPrintableWidth) / 2;
    const double marginY = (kLetterHeight - kPrintableHeight) / 2;
    const double k = PixelsPerUnit();
    return m_pageOrientation == 2 ? QPointF(marginY * k, marginX * k) : QPointF(marginX * k, marginY * k);
}

void PrinterTarget::SetOrientation(int orientation) {
    m_orientation = orientation == 2 ? 2 : 1;
}

bool PrinterTarget::HasDestination() const {
    return m_printer.outputFormat() == QPrinter::NativeFormat || !m_printer.outputFileName().isEmpty();
}

void PrinterTarget::ApplyPageLayout() {
    m_printer.setPageOrientation(m_orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
    m_pageOrientation = m_orientation;
}

void PrinterTarget::StartDoc() {
    if (m_painter.isActive() || m_failed)
        return;
    ApplyPageLayout();
    if (!m_painter.begin(&m_printer)) {
        m_failed = true;
        m_discard.begin(&m_discardImage);
        throw AppError(482, "Printer error");
    }
    m_painter.setRenderHint(QPainter::Antialiasing);
    m_pagePending = false;
    CurrentX = CurrentY = 0;
}

QPainter& PrinterTarget::BeginDrawing() {
    if (m_failed)
        return m_discard;
    if (!m_painter.isActive()) {
        StartDoc();
    } else if (m_pagePending) {
        ApplyPageLayout();
        m_printer.newPage();
        m_pagePending = false;
    }
    return m_painter;
}

void PrinterTarget::NewPage() {
    CurrentX = CurrentY = 0;
    if (!m_painter.isActive())
        return;
    if (m_pagePending) {
        // The page ended before held nothing: it still goes to paper as a blank sheet.
        ApplyPageLayout();
        m_printer.newPage();
    }
    m_pagePending = true;
}

void PrinterTarget::EndDoc() {
    if (m_painter.isActive())
        m_painter.end();
    Reset();
}

void PrinterTarget::KillDoc() {
    if (m_painter.isActive()) {
        m_printer.abort();
        if (m_painter.isActive())
            m_painter.end();
        if (!m_printer.outputFileName().isEmpty())
            QFile::remove(m_printer.outputFileName());
    }
    Reset();
}

void PrinterTarget::Reset() {
    if (m_discard.isActive())
        m_discard.end();
    m_failed = false;
    m_pagePending = false;
}

PrinterTarget& Printer() {
    static PrinterTarget* printer = new PrinterTarget;
    return *printer;
}

bool PrinterReady(QWidget* parent) {
    PrinterTarget& printer = Printer();
    if (printer.HasDestination())
        return true;
    QPrintDialog choice(&printer.Device(), parent);
    choice.setOptions(QAbstractPrintDialog::PrintToFile);
    if (choice.exec() != QDialog::Accepted)
        return false;
    // Copies and ranges are the program's own choice, made before.
    printer.Device().setCopyCount(1);
    printer.Device().setPrintRange(QPrinter::AllPages);
    return printer.HasDestination();
}
