#pragma once
#include <QList>
#include <QString>
#include <functional>
#include <optional>

class Recordset;

// The one design of the register cards. A card is data: its height, title, inner lines, captions
// and the values of its boxes; the card module draws every card from it in the same steps.
//
// Page method: portrait; SetPrintGlobal with the frame size as it stands (the card uses none of
// its offsets); the measuring font Courier New 11 bold on the printer and on the target; the frame;
// the record of gPrintRS (an empty one when there is none).
// Frame: the outline at line width 2 from (30, 30), gCardWidth by gCardHeight; the inner lines at
// width 1; the site name Arial 8 italic centred at y 32; the title Arial 12 bold centred at y 36;
// the captions in Arial 6.
// Record: Courier New 10; a recordset without rows prints nothing; else each box's value.

// An inner line of the card, or with `box` the rectangle of these corners.
struct CardRule {
    float x1, y1, x2, y2;
    bool box = true;
};

// A caption at (x, y), or centred over centredIn millimetres from x, or with endsAtX ending at x.
struct CardCaption {
    QString text;
    float x, y;
    int centredIn = 0;
    bool endsAtX = false;
};

// A value that may need two lines (CardLineSplit): its limit and break characters, and the y of
// the first and the second line.
struct CardSplit {
    int limit;
    QString breaks;
    float firstY, secondY;
    bool cutAtLimit = false;
};

// A value printed by PrintMultiString, nChars a line, under the frame height and line height it sets
// first (also when the value is empty), which stay in force after the card.
struct CardRunOn {
    int nChars;
    float frameHeight, lineHeight;
};

// The value of a box, read from the current row.
struct CardValue {
    std::function<QString(const Recordset&)> read;
    float x, y;
    int centredIn = 0;
    // When set, the value ends here by an estimate of 2 mm a character, in place of x.
    float flushTo = 0;
    std::optional<CardSplit> split = {};
    std::optional<CardRunOn> runOn = {};
};

struct RegisterCard {
    QString name; // "Vehicle": the routines are PrintCard_Vehicle, PrintCardFrame_Vehicle, ...
    int reportNo;
    int height;
    QString title;
    QList<CardRule> rules;
    QList<CardCaption> captions;
    QList<CardValue> values;
};

// The four cards: vehicle, citation, interview and weapon.
const RegisterCard& VehicleCard();
const RegisterCard& TrafficCard();
const RegisterCard& InterviewCard();
const RegisterCard& WeaponCard();

// The steps of the design, shared with the blocks of the personnel data sheet; dy moves what they
// draw down by that many millimetres.
// The font the page is measured in, Courier New 11 bold, set on the printer as well while the
// preview is the target.
void SetCardMeasuringFont();
void SetCardDrawWidth(int width);
// The site name in Arial 8 italic, centred over the width from x.
void PrintCardSiteName(float x, float y, int width);
// The inner lines at the target's line width, and the captions in Arial 6.
void PrintCardRules(const QList<CardRule>& rules, float dy = 0);
void PrintCardCaptions(const QList<CardCaption>& captions, float dy = 0);
// The lines and captions of a card or block and the right side of its outline: a value's box
// ends at the first of them, or at the next value, to the right of the value on its line.
struct CardCells {
    const QList<CardRule>& rules;
    const QList<CardCaption>& captions;
    float right;
};
// The values of the current row of rs in Courier New 10, each cut at the end of its box; nothing
// when rs has no rows.
void PrintCardValues(const QList<CardValue>& values, const Recordset& rs, const CardCells& cells, float dy = 0);

// The three routines of the design, drawing the card given.
void PrintCard(const RegisterCard& card, int nPage1, int nPage2);
void PrintCardFrame(const RegisterCard& card, int nPage1, int nPage2);
void PrintCardRecord(const RegisterCard& card, const Recordset& rs);
