#pragma once
#include <QString>

// Drawing on a form in millimetres from its frame's top left corner (gOffsetX, gOffsetY).
void FrameLine(float x1, float y1, float x2, float y2);
// A line of the frame's border style ("B"): a box from corner to corner.
void FrameBox(float x1, float y1, float x2, float y2);
// A text at (x, y), or centred in centredIn millimetres from x when centredIn is positive.
void FrameText(const QString& text, float x, float y, int centredIn = 0);
