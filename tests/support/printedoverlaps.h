#pragma once
#include "support/pdftext.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// What overprints the values of printed pages: a value's word box (pdftotext -bbox) laid over
// another word, over a line of the page's frames, or past the sheet's edge, and values printed
// without a space between them. A value is one made by WideValue; the form's own captions and its
// writing lines (runs of underscores) are looked at only where a value meets them.

// A straight line of a PDF's pages as pdftocairo draws it, in millimetres from the sheet's top left
// corner: a frame line, or a side of a rectangle.
struct PdfLine {
    int page; // from 1
    double x1, y1, x2, y2;
};
QList<PdfLine> PdfLines(const QString& pdf);

// Each finding is a line naming the page, the words and what they cross.
QStringList PrintedOverlaps(const QString& pdf);

// A value of a printed form at the size of its column: its first letter, then 'W's (a test gives
// every value of a form its own first letter, from A to Z and then a to z). Such a value glued to
// another one, or to a caption after it, reads as a word with a letter or digit other than 'W'
// after two 'W's.
QString WideValue(QChar first, int size);
// Every text column of a table of the definition but those named, each filled to its size by
// WideValue, the first letters one after another from `first`.
QVariantMap WideRow(const QString& table, const QStringList& except = {}, QChar first = u'A');
// The words of a PDF that glue a wide value to the text after it.
QStringList GluedWords(const QString& pdf);
