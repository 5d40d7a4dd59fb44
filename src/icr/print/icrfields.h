#pragma once
#include "icr/print/icrform.h"

#include <QList>
#include <QString>
#include <QStringList>

// The rows of the fixed pages of the incident report: heading bars, rows of captioned cells, groups
// of check boxes and values fitted into table cells. Every position is an absolute grid position.

// A heading bar 8 units tall from top across x1 to x2, filled and outlined, its caption in Arial 8
// bold at (x1 + 2, top + 1.5).
void HeadingBar(float top, const QString& caption, const QColor& fill, float x1 = kFrameLeft, float x2 = kFrameRight);

// A row of cells from top to bottom, a cell between each two neighbouring bounds: the rule under the
// row, a rule between cells and each cell's caption in Arial 7 at (left + 2, top + 2).
void CaptionRow(float top, float bottom, const QList<float>& bounds, const QStringList& captions);
// The values of such a row, in Courier New 10 centred in their cells at top + 7.
void RowValues(float top, const QList<float>& bounds, const QStringList& values);

// The place of a check box: its top left corner.
struct BoxSpot {
    float x, y;
};
// The boxes of a group in order from (x, y) to the right, each 4 units square and followed by its
// label; a box whose label would pass `right` (less `reserve` for the last) begins a line `pitch`
// lower at x.
QList<BoxSpot> FlowBoxes(const QStringList& labels, float x, float y, float right, float pitch, float reserve = 0);
// The boxes of a group in columns of `perColumn` boxes, `pitch` apart, from (x, y); each column as
// wide as its widest label.
QList<BoxSpot> ColumnBoxes(const QStringList& labels, float x, float y, int perColumn, float pitch);
// Draws the boxes with their labels in Arial 6.
void DrawBoxes(const QStringList& labels, const QList<BoxSpot>& spots);
// Where a text that follows the label of a box begins.
float AfterLabel(const QString& label, const BoxSpot& spot);
// A small cross in the box of code n (the n-th box from 1); none for a code outside the group.
void CrossBox(const QList<BoxSpot>& spots, int n);
// An Other text of a group in Courier New 8 after the label of its box.
void OtherText(const QString& text, const QString& label, const BoxSpot& spot);

// A value in the table cell from (x1, top) to (x2, bottom), whole: one line in Courier New `size`
// centred in the cell when it fits, else wrapped at blanks (a word too long for a line is cut) in
// lines 4.5 units apart, in Courier New 7 or in the largest smaller size down to 4 that holds it.
void PrintInCell(const QString& text, float x1, float x2, float top, float bottom, float size);

// A stored date in the program's date format, and a stored time as hhmm; "" for Null.
QString DateText(const QVariant& value);
QString TimeText(const QVariant& value);
// A stored whole-number code; 0 for Null or a text that is no number.
int CodeValue(const QVariant& value);
// A stored currency value with two decimals ("1234.50", half a cent rounding to even); "" for Null.
QString MoneyText(const QVariant& value);

// A text in lines of at most nChars characters, each cut at the last blank within them (the blank
// dropped) or after nChars when there is none; when that takes more than maxLines lines, cut after
// every nChars characters instead.
QStringList CutLines(const QString& text, int nChars, int maxLines);
