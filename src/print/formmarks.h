#pragma once
#include <QColor>

// The marks of the printed incident report form, drawn on gPrintTarget in report units.

// The tick mark of a box: a capital X with its top at y (big), or a small x lifted by a third of
// its height; centred across the box width that starts at x. Height and colour are not used.
void PrintCross(float x, float y, float width, float height, QColor color, float size, bool big);
// A circle, or an ellipse of that aspect (vertical to horizontal extent; 0 counts as 1).
void PrintCircle(float x, float y, float radius, QColor color, float aspect);
// The same, filled with grey (a blackened bubble).
void PrintCircleSolid(float x, float y, float radius, QColor color, float aspect);
