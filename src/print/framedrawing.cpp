/*
 * Shifts form coordinates by gOffsetX and gOffsetY before passing them to the print primitives, so
 * both offsets must be set before a form is drawn.
 */
#include "print/framedrawing.h"
#include "print/printprimitives.h"
#include "print/printstate.h"

void FrameLine(float x1, float y1, float x2, float y2) {
    PrintLine(gOffsetX + x1, gOffsetY + y1, gOffsetX + x2, gOffsetY + y2, Qt::black, "");
}

void FrameBox(float x1, float y1, float x2, float y2) {
    PrintLine(gOffsetX + x1, gOffsetY + y1, gOffsetX + x2, gOffsetY + y2, Qt::black, "B");
}

void FrameText(const QString& text, float x, float y, int centredIn) {
    PrintString(text, gOffsetX + x, gOffsetY + y, centredIn, centredIn > 0);
}
