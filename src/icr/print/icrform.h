#pragma once
#include <QColor>
#include <QStringList>

// The ICR form grid and its drawing: every printed ICR sheet is laid out in grid units of
// kICRRatio millimetres, x from the left and y from the top of the printable area.

inline constexpr float kICRRatio = 192.0f / 318;
// Frame of a portrait sheet: x from kFrameLeft to kFrameRight, y from the frame top down
// kFrameHeight units.
inline constexpr float kFrameLeft = 11;
inline constexpr float kFrameRight = 329;
inline constexpr float kFrameHeight = 416;
// Characters a narrative line holds (Courier New 10).
inline constexpr int kNarrativeChars = 84;

inline const QColor kHeadColor(246, 246, 246);
inline const QColor kTitleColor(192, 192, 192);

// A box filled with the colour and then outlined in black.
void ShadedBox(float x1, float y1, float x2, float y2, const QColor& fill);
// The outline of a box in black.
void OutlinedBox(float x1, float y1, float x2, float y2);
// A black line.
void Rule(float x1, float y1, float x2, float y2);
// Switches the italic of the target's font on or off.
void SetItalic(bool on);
// The frame of a sheet from (x1, y1) to (x2, y2), drawn last with line width 2; width 1 after it.
void SheetFrame(float x1, float y1, float x2, float y2);
// The words of a text in lines no wider than width in the current font, at most maxLines; a word
// wider than a line is cut where the line ends.
QStringList FitLines(const QString& text, float width, int maxLines);
