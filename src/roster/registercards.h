#pragma once
#include <QString>
#include <QStringList>

class Recordset;

// The card module: the one-record cards of the four registers (reports 26 vehicle, 27 citation,
// 28 interview, 29 weapon), each the owner's personal data and the register row's values in
// numbered boxes on a card 150 mm wide, drawn at absolute millimetres from the top left corner of
// the printable area (outline from x 30 to 180, top at y 30), portrait, without the frame offsets.
// Each card reads the one row of gPrintRS that its caller opened (RegisterCardSource); a query
// without rows prints the frame alone.

// The size of the card (or data-sheet block) being drawn, set by each frame routine and kept
// afterwards.
inline int gCardWidth = 0;
inline int gCardHeight = 0;

// The page methods, each of one page: the page numbers only reach the frame routine, which ignores
// them. Errors are reported under "PrintVWTI - " and the routine's name.
void PrintCard_Vehicle(int nPage1, int nPage2);
void PrintCard_Traffic(int nPage1, int nPage2);
void PrintCard_Interview(int nPage1, int nPage2);
void PrintCard_Weapon(int nPage1, int nPage2);
// The outline, inner lines, site name, title and captions of a card; sets gCardWidth and gCardHeight.
void PrintCardFrame_Vehicle(int nPage1, int nPage2);
void PrintCardFrame_Traffic(int nPage1, int nPage2);
void PrintCardFrame_Interview(int nPage1, int nPage2);
void PrintCardFrame_Weapon(int nPage1, int nPage2);
// The values of the current row of rs in the card's boxes, in Courier New 10.
void PrintCardRecord_Vehicle(const Recordset& rs);
void PrintCardRecord_Traffic(const Recordset& rs);
void PrintCardRecord_Interview(const Recordset& rs);
void PrintCardRecord_Weapon(const Recordset& rs);

// The lines of a box's value, whose own first line break ends its first line: that line alone, or
// with the value's later lines (a blank between them) as the second, when it has at most `limit`
// characters; else two: the first line up to and with the last of `breaks` among its first `limit`
// characters, and the rest after it, whole however long. Without a break character there the first line is empty and the
// whole value is the second, or, with cutAtLimit, the value is cut after `limit` characters.
QStringList CardLineSplit(const QString& value, int limit, const QString& breaks, bool cutAtLimit = false);

// Registers the four page methods and the personnel data sheet's under their report numbers for
// the program's run.
void RegisterCardReports();
