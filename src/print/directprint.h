#pragma once
#include <QString>

// Direct printing of a text report of monospaced lines, straight to the printer without the
// preview. The text holds three parts, each of the first two ended by the marker of seven blanks
// and CR LF: the report header (printed centred on page 1), the table title (repeated at the top
// of every page at the body's left edge) and the body (centred as a block, in a font that shrinks
// from 10 points until the widest line leaves 5 mm at each side, continued over as many pages as
// needed with "(continued)" under the last line of every full page). Every page starts with a
// page header of the date, the service and the page number.
void PrintMultiLineString(const QString& text);

// Prints each line of the block trimmed and centred, from the printer's current y down.
void PrintReportHeader(const QString& block);
// Prints the page header line at y = 2 mm and one empty line under it.
void PrintPageHeader(int page);
// Prints each line of the block at x = gDirectLeft, from the printer's current y down.
void PrintTableTitle(const QString& block);
