#include "icr/print/icrform.h"
#include "print/PrintTarget.h"
#include "print/printprimitives.h"
#include "print/printstate.h"

void ShadedBox(float x1, float y1, float x2, float y2, const QColor& fill) {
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
