#pragma once
#include "print/PrintTarget.h"

#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <memory>

class UserFile;

// The printer as a print target: a QPrinter on US Letter at 600 dpi (a CUPS printer, or a PDF
// file), measured in millimetres from the top left corner of the printable area, which is centred
// on the sheet. A document begins with the first drawing and every page takes the orientation that
// is set when it begins, so one document may hold portrait and landscape pages.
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

    // True after the printer could not be opened (AppError 482 from the first drawing); the rest
    // of that printout goes nowhere until EndDoc or KillDoc.
    bool Failed() const { return m_failed; }
    // Ends the page; the next drawing begins a new one (no blank sheet follows the last page).
    void NewPage();
    // Ends the document and hands it to the printer, or puts the file in place; nothing when none
    // was begun.
    void EndDoc();
    // Abandons the document begun.
    void KillDoc();
    // The next document goes to the PDF file at path, written beside it and put in its place when
    // EndDoc has ended it whole (userfile.h): a printout abandoned or failed leaves an earlier
    // file as it was, and EndDoc throws the failure of a write (61 for a full disk) naming the file.
    void PrintToFile(const QString& path);
    bool DocumentOpen() const { return m_painter.isActive(); }

    QPrinter& Device() { return m_printer; }

protected:
    double PixelsPerUnit() const override;
    QPointF Origin() const override;
    QPainter& BeginDrawing() override;

private:
    // What the document is drawn on: the PDF file's writer, else the printer.
    QPagedPaintDevice& Paper();
    int Resolution() const;
    void StartDoc();
    void PrepareDevice();
    void ApplyPageLayout();
    void Reset();

    QPrinter& m_printer; // the program printer that Print Setup chooses
    QPainter m_painter;
    bool m_failed = false;
    QImage m_discardImage{1, 1, QImage::Format_RGB32};
    QPainter m_discard;
    int m_orientation = 1;
    int m_pageOrientation = 1; // orientation of the page being drawn
    bool m_pagePending = false;
    // The document of a printout to a file: a writer of its own into the file's work file.
    std::unique_ptr<UserFile> m_file;
    std::unique_ptr<QPdfWriter> m_pdf;
};

// The program's printer, the one the print set-up chooses and every printout goes to.
PrinterTarget& Printer();
// Readies the printer for one printout: the printer chosen in Print Setup, or where none is
// installed or chosen a PDF file whose name is asked for now; false when that is cancelled.
bool PrinterReady(QWidget* parent);
