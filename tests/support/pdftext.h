#pragma once
#include <QList>
#include <QSizeF>
#include <QString>

// Printed pages read back from a PDF file with poppler's pdftotext and pdfinfo.

// A word of a PDF as pdftotext -bbox finds it, in millimetres from the sheet's top left corner.
struct PdfWord {
    int page; // from 1
    double xMin, yMin, xMax, yMax;
    QString text;
};

// Text of a PDF as pdftotext -layout lays it out; pages separated by form feeds.
QString PdfLayoutText(const QString& pdf);
QList<PdfWord> PdfWords(const QString& pdf);
// Page sizes of a PDF in points, from pdfinfo.
QList<QSizeF> PdfPageSizes(const QString& pdf);
