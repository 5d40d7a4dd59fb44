/*
 * Draws a printout through a QPdfWriter and delivers the finished PDF, either as a chosen file or
 * as a job for the print system. PrintToFile may set up a file beforehand; otherwise the first
 * BeginDrawing runs StartDoc, which opens a work file for the printer. NewPage only marks a page
 * as due, and the next drawing begins it. EndDoc delivers the document and KillDoc drops it. One
 * of them must also follow a failed start, because m_failed sends drawing to a one-pixel image
 * until Reset clears it.
 */
#include "print/PrinterTarget.h"
#include "core/data/apperror.h"
#include "core/security/programfiles.h"
#include "core/security/userfile.h"
#include "core/ui/frmMsgBox.h"
#include "print/PrintSystem.h"
#include "print/printstate.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QStandardPaths>
#include <QTemporaryFile>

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
        // Remembered only for an accepted file, so a refused one does not change where the next
        // dialog opens.
        folder = QFileInfo(file).absolutePath();
        return file;
    }
}

// Why a printer takes no printout, naming it.
QString NotPrinted(const QString& printer, PrintSystem::PrinterState state) {
    using State = PrintSystem::PrinterState;
    const QString named = "The printer \"" + printer + "\" ";
    switch (state) {
    case State::Missing:
        return named + "is not installed: nothing was printed.";
    case State::Refusing:
        return named + "does not accept print jobs: nothing was printed.";
    case State::Unreachable:
        return named + "cannot be reached: its print server does not answer. Nothing was printed.";
    // Also the wording for a printer that takes jobs but did not get this one: EndDoc and HandOver
    // pass Ready for that.
    default:
        return named + "did not take the printout: nothing was printed.";
    }
}

} // namespace

PrinterTarget::PrinterTarget() {
    InstallFontSubstitutes();
}

QString PrinterTarget::PrinterName() const {
    // A name that is set but empty means a PDF file; only an unset name asks for the default,
    // afresh at each call.
    return m_printerName ? *m_printerName : CurrentPrintSystem().DefaultPrinter();
}

void PrinterTarget::SetPrinterName(const QString& name) {
    m_printerName = name;
}

// US Letter at the text resolution, measured from the sheet's corner.
void PrinterTarget::PrepareDevice() {
    m_pdf->setResolution(kTextDpi);
    // The writer gets no margins because Origin() adds the offset of the printable area itself.
    m_pdf->setPageMargins(QMarginsF(), QPageLayout::Millimeter);
    m_pdf->setPageSize(QPageSize(QPageSize::Letter));
}

PrinterTarget::~PrinterTarget() {
    // m_pdf is declared after m_painter and so is destroyed before it: the painter has to end
    // while its device still exists.
    if (m_painter.isActive())
        m_painter.end();
}

double PrinterTarget::ScaleWidth() const {
    // Follows the orientation set for the next page, while Origin() follows the page being drawn;
    // the two can differ until that page begins.
    return m_orientation == 2 ? kPrintableHeight : kPrintableWidth;
}

double PrinterTarget::ScaleHeight() const {
    return m_orientation == 2 ? kPrintableWidth : kPrintableHeight;
}

double PrinterTarget::TwipsPerPixelX() const {
    return 1440.0 / kTextDpi;
}

double PrinterTarget::PixelsPerUnit() const {
    return kTextDpi / 25.4;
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
    // The writer applies a new layout to pages begun afterwards, so this has to run before begin()
    // or newPage().
    m_pdf->setPageOrientation(m_orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
    m_pageOrientation = m_orientation;
}

void PrinterTarget::StartDoc() {
    if (m_painter.isActive() || m_failed)
        return;
    try {
        // A writer that is already there comes from PrintToFile; without one the document is for
        // the printer.
        if (!m_pdf)
            OpenPrinterDocument();
        PrepareDevice();
        ApplyPageLayout();
        if (!m_painter.begin(m_pdf.get()))
            throw AppError(482, "Printer error");
    } catch (...) {
        // The error leaves here once, from the first drawing; later drawings of the same printout
        // land in m_discard and raise nothing.
        m_failed = true;
        m_discard.begin(&m_discardImage);
        throw;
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
        m_pdf->newPage();
        m_pagePending = false;
    }
    return m_painter;
}

void PrinterTarget::NewPage() {
    CurrentX = CurrentY = 0;
    // Before the first drawing there is no page to end, so no blank sheet comes first.
    if (!m_painter.isActive())
        return;
    if (m_pagePending) {
        // The page ended before held nothing: it still goes to paper as a blank sheet.
        ApplyPageLayout();
        m_pdf->newPage();
    }
    m_pagePending = true;
}

void PrinterTarget::OpenPrinterDocument() {
    const QString printer = PrinterName();
    if (printer.isEmpty())
        throw AppError(482, "Printer error");
    const PrintSystem::PrinterState state = CurrentPrintSystem().StateOf(printer);
    // A paused printer passes, since it takes jobs and holds them; HandOver tells the user about
    // it.
    if (state != PrintSystem::PrinterState::Ready && state != PrintSystem::PrinterState::Paused)
        throw AppError(482, NotPrinted(printer, state));
    auto job = std::make_unique<QTemporaryFile>(QDir::temp().filePath("vorna-print-XXXXXX.pdf"));
    if (!job->open())
        throw AppError(482, "Printer error");
    // The writer keeps a bare pointer to the work file, so the file must outlive it. The order of
    // the members and of the resets in EndDoc and KillDoc sees to that.
    m_pdf = std::make_unique<QPdfWriter>(job.get());
    m_job = std::move(job);
}

void PrinterTarget::EndDoc() {
    const bool ended = m_painter.isActive() && m_painter.end();
    // The document is moved out and the state reset before the commit or the hand-over, which may
    // throw, so the target can take the next printout even then. When nothing was drawn or the
    // start failed, ended is false and the file is dropped without a commit.
    std::unique_ptr<UserFile> file = std::move(m_file);
    std::unique_ptr<QTemporaryFile> job = std::move(m_job);
    m_pdf.reset();
    Reset();
    if (!ended)
        return;
    // flush() writes out the buffered rest of the PDF, because the job is handed over by file
    // name. The work file is deleted when job goes out of scope, after HandOver has returned.
    if (file)
        file->commit();
    else if (job && job->flush())
        HandOver(job->fileName());
    else if (job)
        throw AppError(482, NotPrinted(PrinterName(), PrintSystem::PrinterState::Ready));
}

void PrinterTarget::HandOver(const QString& pdfFile) {
    PrintSystem& system = CurrentPrintSystem();
    const QString printer = PrinterName();
    const int job = system.Submit(printer, pdfFile, "V*O*R*N*A");
    // The state is asked anew, as the printer may have changed since the document was opened.
    if (job == 0)
        throw AppError(482, NotPrinted(printer, system.StateOf(printer)));
    const PrintSystem::JobState state = system.StateOfJob(printer, job);
    if (state == PrintSystem::JobState::Ended)
        throw AppError(482, NotPrinted(printer, PrintSystem::PrinterState::Ready));
    // A held job counts as delivered, so this is a message and not an error.
    if (state == PrintSystem::JobState::Held || system.StateOf(printer) == PrintSystem::PrinterState::Paused) {
        frmMsgBox notice;
        notice.Display("The printer \"" + printer +
                           "\" is paused: it holds the printout and prints it when it is resumed.",
                       "Print", 1000, false, false, false, false);
    }
}

void PrinterTarget::KillDoc() {
    if (m_painter.isActive())
        m_painter.end();
    m_pdf.reset();
    m_file.reset();
    m_job.reset();
    Reset();
}

void PrinterTarget::PrintToFile(const QString& path) {
    // The old writer goes before the file it points to. Call this with no document open, or an
    // active painter would lose its device.
    m_pdf.reset();
    m_job.reset();
    m_file = std::make_unique<UserFile>(path);
    // A writer of its own for each file: one whose write failed writes nothing more.
    m_pdf = std::make_unique<QPdfWriter>(&m_file->device());
}

void PrinterTarget::Reset() {
    if (m_discard.isActive())
        m_discard.end();
    // Only the failure and the due page are cleared: the orientation and the chosen printer carry
    // over to the next printout.
    m_failed = false;
    m_pagePending = false;
}

PrinterTarget& Printer() {
    // The object is not deleted, so its destructor does not run at program exit.
    static PrinterTarget* printer = new PrinterTarget;
    return *printer;
}

bool PrinterReady(QWidget* parent) {
    // A name is enough here; whether that printer takes jobs is checked at the first drawing.
    if (!Printer().PrinterName().isEmpty())
        return true;
    const QString file = AskPdfFile(parent);
    if (file.isEmpty())
        return false;
    Printer().PrintToFile(file);
    return true;
}
