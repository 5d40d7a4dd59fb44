#pragma once
#include <QColor>
#include <QList>
#include <QString>

// The offense blocks of the incident report form for `count` offenses numbered from `first`: the
// status boxes (a group of ATTEMPTED and COMPLETED boxes an offense), the rows of the offense
// table, one an offense number, and the 31 location boxes, one a location code. Positions are the
// absolute grid positions of each block's origin.

// Page 1 holds the offenses numbered 1 to 3; each offense sheet, numbered from 2 in the page plan,
// holds the next seven numbers.
inline constexpr int kOffensesOnPage1 = 3;
inline constexpr int kOffensesPerSheet = 7;
inline constexpr int FirstOffenseOnSheet(int sheet) {
    return kOffensesOnPage1 + 1 + kOffensesPerSheet * (sheet - 2);
}

// One offense of the incident as the blocks print it.
struct OffenseLine {
    int number = 0;
    QString status; // "A" attempted, "C" completed
    QString basis;
    QString code, description;
    int location = 0;
    QString address;
    bool onBoard = false;
};

// The incident's offenses numbered from 1, each at the place of its number, by number and then as
// stored; an offense whose number an earlier one holds already (data of earlier editions) takes the
// next place after it, and the offenses after it move on as far as they must. `number` is the place.
QList<OffenseLine> OffensePlaces(qint64 incidID);
// Those at the places first to first + count - 1.
QList<OffenseLine> OffensesNumbered(qint64 incidID, int first, int count);

// The status block from (X, Y): a number over each group, the boxes at Y + 13 and Y + 17.875.
void OffenseStatusFrame(float X, float Y, int first, int count);
// The status block, the table with a row an offense and the bar of the statutory basis codes
// under it, from (X, Y): 53.625 units, 13 a row and 8.125.
void OffenseTableFrame(float X, float Y, int first, int count, const QColor& headColor);
// The row numbers of the table whose first row begins at top, 13 units a row.
void OffenseRowNumbers(float X, float top, int first, int count);
// The location boxes and their labels, the first row of boxes at Y + 7.
void OffenseLocationFrame(float X, float Y);

// The data into those blocks: a cross in each offense's status box; its statutory basis, code and
// description, address and on-board answer in its row; and in the location boxes a cross when
// every offense with a location has the same one, else the numbers of each box's offenses.
void PrintOffenseStatus(const QList<OffenseLine>& offenses, float X, float Y, int first);
void PrintOffenseRows(const QList<OffenseLine>& offenses, float X, float top, int first);
void PrintOffenseLocations(const QList<OffenseLine>& offenses, float X, float Y);
