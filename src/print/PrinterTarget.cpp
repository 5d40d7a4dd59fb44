#include "print/PrinterTarget.h"
#include "core/data/apperror.h"
#include "core/security/programfiles.h"
#include "core/security/userfile.h"
#include "core/ui/frmMsgBox.h"
#include "core/ui/printer.h"
#include "print/printstate.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QStandardPaths>

namespace {

constexpr double kLetterWidth = 215.9;
constexpr double kLetterHeight = 279.4;

// The PDF file of one printout; empty when the question is cancelled. One of the program's own
// files is refused, and the question asked again.
QString AskPdfFile(QWidget* parent) {
    // The folder of the last file, at first the user's documents (or home, when there are none).
    static QString folder = [] {
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        return QDir(documents).exists() ? documents : QDir::homePath();
    }();
    for (;;) {
        QFileDialog dialog(parent, "Print to File", folder, "PDF files (*.pdf)");
        dialog.setObjectName("dlgPrintFile");
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix("pdf");
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        const QString file = dialog.selectedFiles().constFirst();
        if (IsProgramFile(file)) {
            frmMsgBox refusal;
            refusal.Display(ProgramFileRefusal(file), "Print to File", 1000, false, false, false, false);
            continue;
        }
        folder = QFileInfo(file).absolutePath();
        return file;
    }
}

} // namespace

PrinterTarget::PrinterTarget() : m_printer(ProgramPrinter()) {
    InstallFontSubstitutes();
    PrepareDevice();
    m_printer.setPageOrientation(QPageLayout::Portrait);
}

// US Letter at the text resolution, measured from the sheet's corner; Print Setup may have chosen
// another device since.
void PrinterTarget::PrepareDevice() {
    if (m_pdf) {
        m_pdf->setResolution(kTextDpi);
        m_pdf->setPageMargins(QMarginsF(), QPageLayout::Millimeter);
    } else {
        m_printer.setResolution(kTextDpi);
        m_printer.setFullPage(true);
    }
    Paper().setPageSize(QPageSize(QPageSize::Letter));
}

QPagedPaintDevice& PrinterTarget::Paper() {
    if (m_pdf)
        return *m_pdf;
    return m_printer;
}

int PrinterTarget::Resolution() const {
    return m_pdf ? m_pdf->resolution() : m_printer.resolution();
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
    return 1440.0 / Resolution();
}

double PrinterTarget::PixelsPerUnit() const {
    return Resolution() / 25.4;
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

void PrinterTarget::ApplyPageLayout() {
    Paper().setPageOrientation(m_orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
    m_pageOrientation = m_orientation;
}

void PrinterTarget::StartDoc() {
    if (m_painter.isActive() || m_failed)
        return;
    PrepareDevice();
    ApplyPageLayout();
    if (!m_painter.begin(&Paper())) {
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
        Paper().newPage();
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
        Paper().newPage();
    }
    m_pagePending = true;
}

void PrinterTarget::EndDoc() {
    const bool ended = m_painter.isActive() && m_painter.end();
    std::unique_ptr<UserFile> file = std::move(m_file);
    m_pdf.reset();
    Reset();
    if (ended && file)
        file->commit();
}

void PrinterTarget::KillDoc() {
    if (m_painter.isActive()) {
        if (!m_pdf)
            m_printer.abort();
        if (m_painter.isActive())
            m_painter.end();
        if (!m_printer.outputFileName().isEmpty() && !m_pdf)
            QFile::remove(m_printer.outputFileName());
    }
    m_pdf.reset();
    m_file.reset();
    Reset();
}

void PrinterTarget::PrintToFile(const QString& path) {
    m_pdf.reset();
    m_file = std::make_unique<UserFile>(path);
    // A writer of its own for each file: one whose write failed writes nothing more.
    m_pdf = std::make_unique<QPdfWriter>(&m_file->device());
    PrepareDevice();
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
    QPrinter& device = Printer().Device();
    if (device.outputFormat() == QPrinter::NativeFormat)
        return true;
    const QString file = AskPdfFile(parent);
    if (file.isEmpty())
        return false;
    Printer().PrintToFile(file);
    return true;
}
