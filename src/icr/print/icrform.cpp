/*
 * Wraps the line and box drawing of the print target for the report sheets and breaks text into
 * lines by its measured width. Functions that set a property of the target check gPrintTarget
 * first and do nothing without one.
 */
#include "icr/print/icrform.h"
#include "print/PrintTarget.h"
#include "print/printprimitives.h"
#include "print/printstate.h"

void ShadedBox(float x1, float y1, float x2, float y2, const QColor& fill) {
    // The fill comes first, since it would otherwise paint over the outline.
    PrintLine(x1, y1, x2, y2, fill, "BF");
    OutlinedBox(x1, y1, x2, y2);
}

void OutlinedBox(float x1, float y1, float x2, float y2) {
    PrintLine(x1, y1, x2, y2, Qt::black, "B");
}

void Rule(float x1, float y1, float x2, float y2) {
    PrintLine(x1, y1, x2, y2, Qt::black, "");
}

void SetItalic(bool on) {
    if (gPrintTarget)
        gPrintTarget->FontItalic = on;
}

void SheetFrame(float x1, float y1, float x2, float y2) {
    if (!gPrintTarget)
        return;
    gPrintTarget->DrawWidth = 2;
    OutlinedBox(x1, y1, x2, y2);
    gPrintTarget->DrawWidth = 1;
}

// Line breaks in the text count as blanks. Text beyond maxLines is dropped without a sign, so a
// caller that must know asks for one line more than it can use.
QStringList FitLines(const QString& text, float width, int maxLines) {
    QStringList lines;
    QString line;
    for (QString word : text.simplified().split(' ', Qt::SkipEmptyParts)) {
        while (!word.isEmpty()) {
            const QString joined = line.isEmpty() ? word : line + " " + word;
            if (PrinterTextWidth(joined) <= width) {
                line = joined;
                word.clear();
                continue;
            }
            // Only a word that is too wide for an empty line is cut; after a started line, that
            // line is closed and the same word is tried again on the next one.
            if (line.isEmpty()) {
                qsizetype n = word.size() - 1;
                while (n > 1 && PrinterTextWidth(word.left(n)) > width)
                    --n;
                line = word.left(n);
                word.remove(0, n);
            }
            lines.append(line);
            line.clear();
            if (lines.size() == maxLines)
                return lines;
        }
    }
    if (!line.isEmpty() && lines.size() < maxLines)
        lines.append(line);
    return lines;
}
