#pragma once
#include "support/pdftext.h"
#include "support/signedon.h"

#include <QStringList>

class QWidget;

// The administrator signed on with the report windows registered, today 2024/03/05, the printer
// writing to a PDF file of the program folder.
class ReportsTest : public SignedOnTest {
protected:
    void SetUp() override;
    void TearDown() override;

    QString pdfPath() const { return folder->file("out.pdf"); }
    // Opens the window from the main window, as the Reports menu does.
    QWidget* open(const QString& formName);
    // Presses the window's Print, prints every page of the preview into the PDF and closes the
    // preview; false when no preview opened.
    bool printAll(QWidget* window);
    // Presses Print expecting the error report instead of the preview; its text.
    QString printRefused(QWidget* window);

    // The lines of a page rebuilt from the PDF's words at their Courier New 11 columns, from a text
    // whose first line has its top left corner at (left, top) on the printable area, 4.5 mm a line.
    QStringList printedLines(int page, double left, double top) const;
    // A word of a page, its top left corner in millimetres of the printable area.
    std::optional<QPointF> at(int page, const QString& text) const;

    QList<PdfWord> words;
};
