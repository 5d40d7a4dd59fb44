#pragma once
#include <QList>
#include <QSizeF>
#include <QString>
#include <QStringList>

// Reading printed pages back from a PDF with poppler's tools.

// A word of a PDF as pdftotext -bbox finds it, in millimetres from the sheet's top left corner.
struct PdfWord {
    int page; // from 1
    double xMin, yMin, xMax, yMax;
    QString text;
};

// An image of a PDF as pdftohtml places it: its page and its rectangle in millimetres from the
// sheet's top left corner.
struct PdfImage {
    int page; // from 1
    double left, top, width, height;
};

// Text of a PDF as pdftotext -layout lays it out; pages separated by form feeds.
QString PdfLayoutText(const QString& pdf);
QList<PdfWord> PdfWords(const QString& pdf);
// Page sizes of a PDF in points, from pdfinfo.
QList<QSizeF> PdfPageSizes(const QString& pdf);
// Names of the fonts that a PDF holds, without the subset tag, from pdffonts.
QStringList PdfFonts(const QString& pdf);
QList<PdfImage> PdfImages(const QString& pdf);
