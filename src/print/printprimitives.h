#pragma once
#include <QColor>
#include <QString>

// The drawing primitives of every page method. They work in report units (millimetres on the
// printable page, or grid units of the incident report form while gICRScaleMode is on) and draw on
// gPrintTarget, converting into its units; with no target they draw nothing.

// Sets up the page frame of the page about to be drawn: the scales of the surface and the margins
// gOffsetX and gOffsetY that centre a frame of that size on the printable page.
void SetPrintGlobal(float frameWidth, float frameHeight);
// Multiplies both scales by gICRRatio in incident report scale mode.
void SetRatioICR();
// Style "B" draws the rectangle's outline in the colour, "BF" the filled rectangle; any other
// style draws a line in the target's fore colour.
void PrintLine(float x1, float y1, float x2, float y2, QColor color, const QString& style);
// Prints a text with its top left corner at (x, y), or centred in the width that starts at x.
void PrintString(const QString& text, float x, float y, int width, bool centre);
// Prints a value into the one line of the cell of that width that starts at x, centred in it or
// from x on; the value's own lines stand one after another, a blank between them. A text wider
// than the cell is cut to the characters that fit in it with a blank after them, so that a value
// never crosses the cell's edges and stands apart from the next one.
void PrintStringIn(const QString& text, float x, float y, float width, bool centre);
// Prints a text at (x, y), or with its right edge at x + width.
void PrintStringRight(const QString& text, float x, float y, float width, bool right);
// Sets the target's font; sizes are true points on paper. Italic and underline stay as they are.
void SetFont(const QString& name, float size, bool bold);
// Prints a text turned by the escapement in tenths of a degree (-900 reads downward, 900 upward)
// with the top left corner of its cell at (x, y), in the font given (regular or bold, true points);
// the target's own font stays as it was.
void PrintStringTurned(const QString& text, float x, float y, const QString& fontName, float size, bool bold,
                       int escapement);
// Sets the font on the printer and gCharWidth, the width of its "W" that lists paginate by, as the
// printer lays it out, whichever surface is the target; the target stays as it was.
void SetPrinterCharWidth(const QString& name, float size, bool bold);
// The width of a text in report units in the target's current font, as the printer lays it out,
// whichever surface is the target.
float PrinterTextWidth(const QString& text);

// A report coordinate or length in the target's units, as the line and circle routines convert it.
float ToTargetX(float x);
float ToTargetY(float y);
