/*
 * Lays out and fills the rows, check boxes and table cells of the report's fixed pages, and turns
 * stored values into printable text. Check boxes work in two steps: FlowBoxes or ColumnBoxes
 * measures the labels and returns one spot per label, and that list then serves both to draw the
 * boxes and to cross them. Measuring depends on the font set at that moment, so the measuring
 * functions select the label font themselves and leave it selected for whatever prints next.
 */
#include "icr/print/icrfields.h"
#include "core/data/general.h"
#include "core/data/money.h"
#include "core/data/programdefaults.h"
#include "core/data/state.h"
#include "print/formmarks.h"
#include "print/printprimitives.h"

#include <QVariant>
#include <cmath>

namespace {

constexpr float kBox = 4;
constexpr float kLabelGap = 1, kBoxGap = 4;
constexpr float kLinePitch = 4.5f;
// The height of a line of Courier New of a size, in grid units.
constexpr float kUnitsPerPoint = 0.3528f / kICRRatio;

void LabelFont() {
    SetFont("Arial", 6, false);
}

} // namespace

void HeadingBar(float top, const QString& caption, const QColor& fill, float x1, float x2) {
    ShadedBox(x1, top, x2, top + 8, fill);
    SetFont("Arial", 8, true);
    PrintString(caption, x1 + 2, top + 1.5f, 88, false);
}

// bounds must not be empty, and n bounds make n - 1 cells. The outer two get no vertical rule
// here, and captions beyond the last cell are ignored.
void CaptionRow(float top, float bottom, const QList<float>& bounds, const QStringList& captions) {
    Rule(bounds.front(), bottom, bounds.back(), bottom);
    for (qsizetype i = 1; i + 1 < bounds.size(); ++i)
        Rule(bounds[i], top, bounds[i], bottom);
    SetFont("Arial", 7, false);
    for (qsizetype i = 0; i < captions.size() && i + 1 < bounds.size(); ++i)
        PrintString(captions[i], bounds[i] + 2, top + 2, 88, false);
}

void RowValues(float top, const QList<float>& bounds, const QStringList& values) {
    SetFont("Courier New", 10, false);
    for (qsizetype i = 0; i < values.size() && i + 1 < bounds.size(); ++i) {
        if (!values[i].isEmpty())
            PrintString(values[i], bounds[i], top + 7, int(bounds[i + 1] - bounds[i] + 0.5f), true);
    }
}

QList<BoxSpot> FlowBoxes(const QStringList& labels, float x, float y, float right, float pitch, float reserve) {
    LabelFont();
    QList<BoxSpot> spots;
    float left = x;
    for (qsizetype i = 0; i < labels.size(); ++i) {
        // The last label also has to leave room for reserve, so that a text written after it still
        // ends before right.
        const float width = kBox + kLabelGap + PrinterTextWidth(labels[i]) + (i + 1 == labels.size() ? reserve : 0);
        // The test left > x keeps a box that is too wide even for an empty line where it is;
        // moving it down would gain no room.
        if (left > x && left + width > right) {
            left = x;
            y += pitch;
        }
        spots.append({left, y});
        left += width + kBoxGap;
    }
    return spots;
}

// perColumn must be at least 1, or the outer loop would not advance. Spots keep the order of the
// labels, so with perColumn 3 the fifth label is the second box of the second column.
QList<BoxSpot> ColumnBoxes(const QStringList& labels, float x, float y, int perColumn, float pitch) {
    LabelFont();
    QList<BoxSpot> spots;
    float left = x;
    for (qsizetype first = 0; first < labels.size(); first += perColumn) {
        float widest = 0;
        for (qsizetype i = first; i < labels.size() && i < first + perColumn; ++i) {
            spots.append({left, y + pitch * float(i - first)});
            widest = std::max(widest, PrinterTextWidth(labels[i]));
        }
        left += kBox + kLabelGap + widest + kBoxGap + 2;
    }
    return spots;
}

void DrawBoxes(const QStringList& labels, const QList<BoxSpot>& spots) {
    for (const BoxSpot& s : spots)
        OutlinedBox(s.x, s.y, s.x + kBox, s.y + kBox);
    LabelFont();
    for (qsizetype i = 0; i < labels.size() && i < spots.size(); ++i)
        PrintString(labels[i], spots[i].x + kBox + kLabelGap, spots[i].y + 0.25f, 88, false);
}

float AfterLabel(const QString& label, const BoxSpot& spot) {
    LabelFont();
    return spot.x + kBox + kLabelGap + PrinterTextWidth(label) + 1;
}

void CrossBox(const QList<BoxSpot>& spots, int n) {
    if (n >= 1 && n <= spots.size())
        PrintCross(spots[n - 1].x, spots[n - 1].y, kBox, kBox, Qt::black, 10, false);
}

void OtherText(const QString& text, const QString& label, const BoxSpot& spot) {
    if (text.isEmpty())
        return;
    // AfterLabel switches to the label font to measure, so it has to run before the font of the
    // text is set.
    const float x = AfterLabel(label, spot);
    SetFont("Courier New", 8, false);
    PrintString(text, x, spot.y - 0.5f, 88, false);
}

void PrintInCell(const QString& text, float x1, float x2, float top, float bottom, float size) {
    const QString value = text.simplified();
    if (value.isEmpty())
        return;
    const float width = x2 - x1 - 1;
    const float height = bottom - top;
    // First try: the whole value on one line in the requested size. The height used for centring
    // is size times about 0.584 grid units, so size 10 counts as about 5.84 units.
    SetFont("Courier New", size, false);
    if (PrinterTextWidth(value) <= width) {
        PrintString(value, x1, top + (height - size * kUnitsPerPoint) / 2, int(x2 - x1 + 0.5f), true);
        return;
    }
    // Wrapped text starts at 7 or the requested size, if smaller, and shrinks by 1 each time. Size
    // 4 is the last resort: there the lines that fit are printed and the rest is dropped.
    for (float lineSize = std::min(size, 7.f); lineSize >= 4; lineSize -= 1) {
        SetFont("Courier New", lineSize, false);
        const float lineHeight = lineSize * kUnitsPerPoint;
        // In a cell 13 units high, size 7 has lines of about 4.09 units, so (13 - 4.09) / 4.5 =
        // 1.98 gives 2 lines; size 6 gives 3.
        const int room = std::max(1, int((height - lineHeight) / kLinePitch) + 1);
        // One line more than fits is asked for, because FitLines stops silently at its limit and
        // the extra line is the only sign that text is left over.
        const QStringList lines = FitLines(value, width, room + 1);
        if (lines.size() > room && lineSize > 4)
            continue;
        const float first =
            top + (height - lineHeight - kLinePitch * float(std::min<qsizetype>(lines.size(), room) - 1)) / 2;
        for (qsizetype i = 0; i < lines.size() && i < room; ++i)
            PrintString(lines[i], x1, first + kLinePitch * float(i), int(x2 - x1 + 0.5f), true);
        return;
    }
}

QString DateText(const QVariant& value) {
    return FormatNew(NullToEmpty(value), gDateFormat);
}

QString TimeText(const QVariant& value) {
    const QTime time = StoredToTime(value);
    return time.isValid() ? time.toString("HHmm") : QString();
}

int CodeValue(const QVariant& value) {
    bool ok = false;
    const int n = NullToEmpty(value).trimmed().toInt(&ok);
    // The 0 given for unreadable text lies outside the range CrossBox accepts, so no box is
    // crossed.
    return ok ? n : 0;
}

QString MoneyText(const QVariant& value) {
    const std::optional<Money> money = Money::FromStored(value);
    if (!money)
        return {};
    // The stored number counts ten-thousandths, so 100 of them make a cent. 12345050 has an even
    // 123450 cents and a rest of 50 and stays 1234.50; 12345150 has an odd 123451 cents and
    // becomes 1234.52.
    const qint64 stored = money->Stored();
    const qint64 sign = stored < 0 ? -1 : 1;
    const qint64 magnitude = stored * sign;
    qint64 cents = magnitude / 100;
    const qint64 rest = magnitude % 100;
    if (rest > 50 || (rest == 50 && cents % 2 == 1))
        ++cents;
    // The sign is dropped when the amount rounds to nothing, so -30 prints as 0.00 and not as
    // -0.00.
    return QString("%1%2.%3")
        .arg(sign < 0 && cents > 0 ? "-" : "")
        .arg(cents / 100)
        .arg(cents % 100, 2, 10, QChar('0'));
}

// nChars must be positive, or the loops would not advance. maxLines only chooses the way of
// cutting: the second way can still return more lines than that.
QStringList CutLines(const QString& text, int nChars, int maxLines) {
    QStringList lines;
    QString rest = text;
    while (rest.size() > nChars) {
        // The search starts at index nChars, one past the line, so a word that fills the line
        // exactly stays whole: with nChars 5, "hello world" gives "hello" and "world". A blank at
        // index 0 does not count, as it would make an empty line.
        const qsizetype blank = rest.lastIndexOf(' ', nChars);
        const qsizetype cut = blank > 0 ? blank : nChars;
        lines.append(rest.left(cut));
        rest = rest.mid(blank > 0 ? cut + 1 : cut);
    }
    if (!rest.isEmpty())
        lines.append(rest);
    if (lines.size() <= maxLines)
        return lines;
    lines.clear();
    for (qsizetype i = 0; i < text.size(); i += nChars)
        lines.append(text.mid(i, nChars));
    return lines;
}
