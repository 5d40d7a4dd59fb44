/*
 * Draws the register cards from their RegisterCard data and offers the drawing steps for other
 * blocks as well. A page method sets up the page, draws the frame and then the values of the row
 * in gPrintRS. Values are read first, then CellEdges works out where each one's box ends, and
 * PrintValue prints it within that limit. Font, line width, target and card size are shared
 * globals, so the order of the steps matters.
 */
#include "roster/registercards.h"
#include "core/data/errorreport.h"
#include "core/data/recordset.h"
#include "core/security/sitedata.h"
#include "print/PrintTarget.h"
#include "print/PrinterTarget.h"
#include "print/frmPrintPreview.h"
#include "print/pagedispatch.h"
#include "print/printprimitives.h"
#include "print/printstate.h"
#include "print/textwrap.h"
#include "roster/datasheet.h"
#include "roster/registercard.h"

#include <QScopedValueRollback>

namespace {

constexpr float kCardLeft = 30;
constexpr float kTop = 30;
constexpr int kWidth = 150;

// For the vehicle card and PrintCard this gives "PrintVWTI - PrintCard_Vehicle".
QString Tag(const QString& routine, const RegisterCard& card) {
    return "PrintVWTI - " + routine + "_" + card.name;
}

// Heights of a value's line and of a caption's, and the space kept before a caption.
constexpr float kValueHeight = 3.5f;
constexpr float kCaptionHeight = 2.1f;
constexpr float kCaptionSpace = 0.5f;

// Asks for more than 0.3 mm of overlap, so bands that merely touch do not count. A value at y 50
// reaches 53.5: a band starting at 53 overlaps by 0.5 and counts, one starting at 53.3 does not.
bool OnLine(float y, float top, float bottom) {
    return std::min(bottom, y + kValueHeight) - std::max(top, y) > 0.3f;
}

// The left sides of what ends a value's box on a line: the upright lines, the captions (in Arial
// 6) and the values that start on it.
class CellEdges {
public:
    // Keeps references to all three arguments, so they must outlive this object. Caption widths
    // are measured once in Arial 6, the font they are printed in, and Courier New 10 is set again
    // for the values that follow.
    CellEdges(const CardCells& cells, const QList<CardValue>& values, const QList<QString>& texts)
        : m_cells(cells), m_values(values), m_texts(texts) {
        SetFont("Arial", 6, false);
        for (const CardCaption& c : cells.captions) {
            const float width = PrinterTextWidth(c.text);
            // Follows the same precedence as PrintCardCaptions: endsAtX first, then centring. A
            // caption 10 mm wide, centred over 40 mm from x 30, starts at 45.
            m_captionLefts.append(c.endsAtX ? c.x - width : c.centredIn > 0 ? c.x + (c.centredIn - width) / 2 : c.x);
        }
        SetFont("Courier New", 10, false);
    }
    // The right end of the box of a value that starts at x on the line at y.
    float RightOf(float x, float y) const {
        float right = m_cells.right;
        // Edges up to 0.5 mm right of the start are ignored, so neither the box's own left line
        // nor the value's own start cuts the value to nothing.
        const auto limit = [&](float edge) {
            if (edge > x + 0.5f)
                right = std::min(right, edge);
        };
        for (const CardRule& r : m_cells.rules) {
            // The ends are put in order first, since a rule may be drawn upwards. A horizontal
            // line has no height and so does not count.
            if (!OnLine(y, std::min(r.y1, r.y2), std::max(r.y1, r.y2)))
                continue;
            if (r.box) {
                limit(r.x1);
                limit(r.x2);
            } else if (r.x1 == r.x2) {
                limit(r.x1);
            }
        }
        for (qsizetype i = 0; i < m_cells.captions.size(); ++i) {
            const CardCaption& c = m_cells.captions[i];
            if (OnLine(y, c.y, c.y + kCaptionHeight))
                limit(m_captionLefts[i] - kCaptionSpace);
        }
        for (qsizetype i = 0; i < m_values.size(); ++i) {
            const CardValue& v = m_values[i];
            // An empty value sets no limit, so the value to its left may run on into its place.
            if (m_texts[i].isEmpty())
                continue;
            // Just a value that really splits into two lines stands at firstY and secondY;
            // otherwise it is printed at v.y, and that position is tested below.
            if (v.split &&
                CardLineSplit(m_texts[i], v.split->limit, v.split->breaks, v.split->cutAtLimit).size() == 2) {
                if (OnLine(y, v.split->firstY, v.split->firstY + kValueHeight) ||
                    OnLine(y, v.split->secondY, v.split->secondY + kValueHeight))
                    limit(StartOf(v, m_texts[i]) - kCaptionSpace);
            } else if (OnLine(y, v.y, v.y + kValueHeight)) {
                limit(StartOf(v, m_texts[i]) - kCaptionSpace);
            }
        }
        return right;
    }
    static float StartOf(const CardValue& box, const QString& text) {
        // With flushTo 150, a text of 12 characters starts at 150 - 24 = 126.
        return box.flushTo > 0 ? box.flushTo - 2 * float(text.size()) : box.x;
    }

private:
    const CardCells& m_cells;
    const QList<CardValue>& m_values;
    const QList<QString>& m_texts;
    QList<float> m_captionLefts;
};

void PrintValue(const CardValue& box, const QString& text, const CellEdges& edges, float dy) {
    // Tested first, so split and centring are ignored for such a value. It wraps by character
    // count and not at the box edges, and both heights are set even for an empty text.
    if (box.runOn) {
        gFrameHeight = box.runOn->frameHeight;
        gLineHeight = box.runOn->lineHeight;
        float y = box.y + dy;
        PrintMultiString(text, box.x, y, box.runOn->nChars);
        return;
    }
    const auto printAt = [&](const QString& line, float x, float y) {
        // Edges are looked up at the undisplaced y, since rules, captions and values are held in
        // those coordinates; dy is added just for printing.
        PrintStringIn(line, x, y + dy, edges.RightOf(x, y) - x, false);
    };
    if (box.split) {
        const QStringList lines = CardLineSplit(text, box.split->limit, box.split->breaks, box.split->cutAtLimit);
        // A single line falls through and is printed at box.y like an unsplit value.
        if (lines.size() == 2) {
            printAt(lines[0], box.x, box.split->firstY);
            printAt(lines[1], box.x, box.split->secondY);
            return;
        }
    }
    // A centred value is fitted to its own width, without asking for the edges.
    if (box.centredIn > 0)
        PrintStringIn(text, box.x, box.y + dy, float(box.centredIn), true);
    else
        printAt(text, CellEdges::StartOf(box, text), box.y);
}

} // namespace

// With limit 10 and a blank as break, "12 Oak Street" gives "12 Oak " and "Street": the last blank
// among the first ten characters is the seventh, and it stays on the first line.
QStringList CardLineSplit(const QString& value, int limit, const QString& breaks, bool cutAtLimit) {
    const QStringList lines = TextLines(value);
    const QString& first = lines.constFirst();
    const QString later = lines.mid(1).join(u' ');
    // An empty second line still counts as a line, so the result has two entries and the value is
    // placed by firstY and secondY.
    if (first.size() <= limit)
        return later.isEmpty() && lines.size() == 1 ? QStringList{first} : QStringList{first, later};
    qsizetype n = 0;
    for (qsizetype i = limit; i >= 1; --i) {
        if (breaks.contains(first.at(i - 1))) {
            n = i;
            break;
        }
    }
    // For "ABCDEFGHIJKL" and limit 10, cutAtLimit gives "ABCDEFGHIJ" and "KL"; without it n stays
    // 0 and the first line is empty.
    if (n == 0 && cutAtLimit)
        n = limit;
    const QString rest = first.mid(n);
    return {first.left(n), lines.size() > 1 ? rest + u' ' + later : rest};
}

void SetCardMeasuringFont() {
    if (!gPrinting) {
        // Points the target at the printer until the end of this block; the rollback restores the
        // preview even if SetFont throws, and the call below then sets the font there.
        const QScopedValueRollback<PrintTarget*> printer(gPrintTarget, &Printer());
        SetFont("Courier New", 11, true);
    }
    SetFont("Courier New", 11, true);
}

void SetCardDrawWidth(int width) {
    // Without a target there is nothing to set.
    if (gPrintTarget)
        gPrintTarget->DrawWidth = width;
}

void PrintCardSiteName(float x, float y, int width) {
    SetFont("Arial", 8, false);
    if (gPrintTarget)
        gPrintTarget->FontItalic = true;
    PrintString(gSiteName, x, y, width, true);
    // Switched off again here so that the italic does not carry over into later text.
    if (gPrintTarget)
        gPrintTarget->FontItalic = false;
}

void PrintCardRules(const QList<CardRule>& rules, float dy) {
    for (const CardRule& rule : rules)
        PrintLine(rule.x1, rule.y1 + dy, rule.x2, rule.y2 + dy, Qt::black, rule.box ? "B" : "");
}

void PrintCardCaptions(const QList<CardCaption>& captions, float dy) {
    SetFont("Arial", 6, false);
    for (const CardCaption& caption : captions) {
        if (caption.endsAtX)
            PrintStringRight(caption.text, caption.x, caption.y + dy, 0, true);
        else
            PrintString(caption.text, caption.x, caption.y + dy, caption.centredIn, caption.centredIn > 0);
    }
}

void PrintCardValues(const QList<CardValue>& values, const Recordset& rs, const CardCells& cells, float dy) {
    // Set before the row check, so the font is in force even when nothing is printed.
    SetFont("Courier New", 10, false);
    if (rs.RecordCount() <= 0)
        return;
    // All texts are read before the first one is printed, because the end of a box depends on
    // whether its neighbours are empty.
    QList<QString> texts;
    for (const CardValue& box : values)
        texts.append(box.read(rs));
    const CellEdges edges(cells, values, texts);
    for (qsizetype i = 0; i < values.size(); ++i)
        PrintValue(values[i], texts[i], edges, dy);
}

void PrintCard(const RegisterCard& card, int nPage1, int nPage2) {
    Guarded(Tag("PrintCard", card), [&] {
        gOrientation = 1;
        SetPrintGlobal(gFrameWidth, gFrameHeight);
        // The measuring font is set before the frame; the steps after it choose their own fonts.
        SetCardMeasuringFont();
        frmPrintPreview::SetLblNumber(nPage1, gTotalPages);
        PrintCardFrame(card, nPage1, nPage2);
        // The empty recordset has no rows, so the card shows its frame alone; it stays in gPrintRS
        // afterwards.
        if (!gPrintRS)
            gPrintRS = std::make_unique<Recordset>();
        PrintCardRecord(card, *gPrintRS);
    });
}

void PrintCardFrame(const RegisterCard& card, int, int) {
    Guarded(Tag("PrintCardFrame", card), [&] {
        // The size is set before the outline, which is drawn from these globals: the right side
        // falls at 30 + 150 = 180 and the bottom at 30 plus the card's height.
        gCardWidth = kWidth;
        gCardHeight = card.height;
        SetCardDrawWidth(2);
        PrintLine(kCardLeft, kTop, kCardLeft + float(gCardWidth), kTop + float(gCardHeight), Qt::black, "B");
        // Back to the thin line before the inner rules, which use whatever width the target has.
        SetCardDrawWidth(1);
        PrintCardRules(card.rules);
        PrintCardSiteName(kCardLeft, 32, gCardWidth);
        SetFont("Arial", 12, true);
        PrintString(card.title, kCardLeft, 36, gCardWidth, true);
        PrintCardCaptions(card.captions);
    });
}

void PrintCardRecord(const RegisterCard& card, const Recordset& rs) {
    Guarded(Tag("PrintCardRecord", card), [&] {
        // The outline's right side, 180, is the furthest a value may reach when nothing on its
        // line ends it sooner.
        PrintCardValues(card.values, rs, {card.rules, card.captions, kCardLeft + kWidth});
    });
}

// The page methods take no card, so each register has a small function that binds its own.
void PrintCard_Vehicle(int nPage1, int nPage2) {
    PrintCard(VehicleCard(), nPage1, nPage2);
}
void PrintCard_Traffic(int nPage1, int nPage2) {
    PrintCard(TrafficCard(), nPage1, nPage2);
}
void PrintCard_Interview(int nPage1, int nPage2) {
    PrintCard(InterviewCard(), nPage1, nPage2);
}
void PrintCard_Weapon(int nPage1, int nPage2) {
    PrintCard(WeaponCard(), nPage1, nPage2);
}

void PrintCardFrame_Vehicle(int nPage1, int nPage2) {
    PrintCardFrame(VehicleCard(), nPage1, nPage2);
}
void PrintCardFrame_Traffic(int nPage1, int nPage2) {
    PrintCardFrame(TrafficCard(), nPage1, nPage2);
}
void PrintCardFrame_Interview(int nPage1, int nPage2) {
    PrintCardFrame(InterviewCard(), nPage1, nPage2);
}
void PrintCardFrame_Weapon(int nPage1, int nPage2) {
    PrintCardFrame(WeaponCard(), nPage1, nPage2);
}

// Takes the recordset as an argument, so unlike the page method it does not depend on gPrintRS.
void PrintCardRecord_Vehicle(const Recordset& rs) {
    PrintCardRecord(VehicleCard(), rs);
}
void PrintCardRecord_Traffic(const Recordset& rs) {
    PrintCardRecord(TrafficCard(), rs);
}
void PrintCardRecord_Interview(const Recordset& rs) {
    PrintCardRecord(InterviewCard(), rs);
}
void PrintCardRecord_Weapon(const Recordset& rs) {
    PrintCardRecord(WeaponCard(), rs);
}

// The report numbers come from the cards themselves, so a number is changed in the card's data and
// not here.
void RegisterCardReports() {
    RegisterPagePrintMethod(VehicleCard().reportNo, PrintCard_Vehicle);
    RegisterPagePrintMethod(TrafficCard().reportNo, PrintCard_Traffic);
    RegisterPagePrintMethod(InterviewCard().reportNo, PrintCard_Interview);
    RegisterPagePrintMethod(WeaponCard().reportNo, PrintCard_Weapon);
    RegisterDataSheetReport();
}
