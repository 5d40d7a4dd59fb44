#pragma once
#include "print/PrintTarget.h"

#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <memory>
#include <optional>

class QTemporaryFile;
class UserFile;

// The printer as a print target: a PDF document on US Letter at 600 dpi, for a printer of the print
// system (PrintSystem.h) or for a PDF file, measured in millimetres from the top left corner of the
// printable area, which is centred on the sheet. A document begins with the first drawing and every
// page takes the orientation that is set when it begins, so one document may hold portrait and
// landscape pages. A document for a printer is drawn whole into a work file first and handed to the
// print system only by EndDoc: a printout abandoned before sends the printer nothing.
class PrinterTarget : public PrintTarget {
public:
    PrinterTarget();
    ~PrinterTarget() override;

    bool IsPrinter() const override { return true; }
    double ScaleWidth() const override;
    double ScaleHeight() const override;
    // Twips (1/1440 inch) per device pixel.
    double TwipsPerPixelX() const;

    // 1 portrait, 2 landscape; a change takes effect on the next page begun.
    int Orientation() const { return m_orientation; }
    void SetOrientation(int orientation);

    // The printer that printouts go to: the one chosen in Print Setup, until then the print
    // system's default; "" for a PDF file, whose name is asked for at each printout.
    QString PrinterName() const;
    void SetPrinterName(const QString& name);

    // True after the printer could not be opened (AppError 482 from the first drawing: none is
    // chosen, or the print system's printer is missing, refuses jobs or cannot be reached, the
    // error naming it); the rest of that printout goes nowhere until EndDoc or KillDoc.
    bool Failed() const { return m_failed; }
    // Ends the page; the next drawing begins a new one (no blank sheet follows the last page).
    void NewPage();
    // Ends the document and puts the file in place, or hands it to the print system as one job;
    // nothing when none was begun. A printout is done only when the print system took it: where it
    // did not, AppError 482 names the printer and says that nothing was printed; a printer that
    // holds the job (paused) is named in a message that says so.
    void EndDoc();
    // Abandons the document begun.
    void KillDoc();
    // The next document goes to the PDF file at path, written beside it and put in its place when
    // EndDoc has ended it whole (userfile.h): a printout abandoned or failed leaves an earlier
    // file as it was, and EndDoc throws the failure of a write (61 for a full disk) naming the file.
    void PrintToFile(const QString& path);
    bool DocumentOpen() const { return m_painter.isActive(); }

protected:
    double PixelsPerUnit() const override;
    QPointF Origin() const override;
    QPainter& BeginDrawing() override;

private:
    void StartDoc();
    // The work file of a document for the printer and its writer, once the print system has said
    // that the printer takes jobs.
    void OpenPrinterDocument();
    void HandOver(const QString& pdfFile);
    void PrepareDevice();
    void ApplyPageLayout();
    void Reset();

    std::optional<QString> m_printerName;
    QPainter m_painter;
    bool m_failed = false;
    QImage m_discardImage{1, 1, QImage::Format_RGB32};
    QPainter m_discard;
    int m_orientation = 1;
    int m_pageOrientation = 1; // orientation of the page being drawn
    bool m_pagePending = false;
    // The document: a writer of its own into the work file of the chosen file or of the printer's
    // job.
    std::unique_ptr<UserFile> m_file;
    std::unique_ptr<QTemporaryFile> m_job;
    std::unique_ptr<QPdfWriter> m_pdf;
};

// The program's printer, the one the print set-up chooses and every printout goes to.
PrinterTarget& Printer();
// Readies the printer for one printout: the printer chosen in Print Setup, or where none is
// installed or chosen a PDF file whose name is asked for now; false when that is cancelled.
bool PrinterReady(QWidget* parent);
