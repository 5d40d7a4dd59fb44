/*
 * Draws crosses and circles on gPrintTarget, and nothing while there is no target. The circles
 * convert report units to target units themselves; the cross is a letter placed by PrintString.
 */
#include "print/formmarks.h"
#include "core/data/errorreport.h"
#include "print/PrintTarget.h"
#include "print/printprimitives.h"
#include "print/printstate.h"
#include "print/vbround.h"

namespace {

void DrawCircle(float x, float y, float radius, QColor color, float aspect) {
    if (!gPrintTarget)
        return;
    // The radius is scaled by the horizontal factor, and the aspect sets the vertical extent from
    // it.
    gPrintTarget->Circle(ToTargetX(x), ToTargetY(y), ToTargetX(radius), color, aspect == 0 ? 1 : aspect);
}

} // namespace

void PrintCross(float x, float y, float width, float, QColor, float size, bool big) {
    Guarded("Print - PrintCross", [&] {
        if (!gPrintTarget)
            return;
        // The font comes first because the height of "x" measured below depends on it.
        SetFont("Courier New", size, false);
        const QString mark = big ? "X" : "x";
        const float raise = big ? 0 : float(gPrintTarget->TextHeight("x") / 3);
        PrintString(mark, x, y - raise, VbRound(width), true);
    });
}

void PrintCircle(float x, float y, float radius, QColor color, float aspect) {
    Guarded("Print - PrintCircle", [&] { DrawCircle(x, y, radius, color, aspect); });
}

void PrintCircleSolid(float x, float y, float radius, QColor color, float aspect) {
    Guarded("Print - PrintCircleSolid", [&] {
        if (!gPrintTarget)
            return;
        gPrintTarget->FillStyle = PrintTarget::Solid;
        gPrintTarget->FillColor = QColor(128, 128, 128);
        DrawCircle(x, y, radius, color, aspect);
        // The fill style belongs to the target and outlasts this call; without the reset, later
        // circles would be filled too.
        gPrintTarget->FillStyle = PrintTarget::Transparent;
    });
}
