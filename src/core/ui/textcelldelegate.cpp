/*
 * Paints a plain one-line text cell directly as a glyph run and leaves every other cell to the
 * base class. paint fills in the style option and offers it to drawLine, which makes all its tests
 * before it paints anything; a false return therefore leaves the cell untouched for the base class
 * to draw. The raw font and its metrics are kept in members from one cell to the next and rebuilt
 * when the font changes.
 */
#include "core/ui/textcelldelegate.h"

#include <QApplication>
#include <QGlyphRun>
#include <QPainter>
#include <QtMath>
#include <algorithm>
#include <utility>

namespace {

// Letters, digits and signs of the Latin alphabets, which the font draws one glyph each (a soft
// hyphen shows only where a line breaks).
bool LatinLine(const QString& text) {
    // The lower bound turns away tabs and line breaks, which need a real layout. An empty text
    // passes, and the cell then gets just its panel and focus frame.
    return std::all_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x250 && c != QChar::SoftHyphen; });
}

// Pairs that a font may join into one glyph.
bool MayJoin(const QString& text) {
    // "office" is found at its first f, which another f follows; an f at the very end joins
    // nothing. Such texts go to the base class, because glyphs looked up character by character
    // would not be joined.
    for (qsizetype i = text.indexOf(u'f'); i >= 0 && i + 1 < text.size(); i = text.indexOf(u'f', i + 1)) {
        if (QStringLiteral("fijlt").contains(text[i + 1]))
            return true;
    }
    return false;
}

} // namespace

void TextCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    if (!drawLine(painter, cell))
        QStyledItemDelegate::paint(painter, option, index);
}

bool TextCellDelegate::drawLine(QPainter* painter, const QStyleOptionViewItem& cell) const {
    constexpr auto kOther = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration;
    // The alignment must match exactly, since the code below can only start at the left edge and
    // centre vertically.
    if ((cell.features & kOther) || cell.displayAlignment != (Qt::AlignLeft | Qt::AlignVCenter) ||
        cell.direction != Qt::LeftToRight || !LatinLine(cell.text) || MayJoin(cell.text))
        return false;
    if (!m_font.isValid() || m_forFont != cell.font) {
        m_forFont = cell.font;
        m_font = QRawFont::fromFont(cell.font);
        const QFontMetricsF metrics(cell.font);
        m_ascent = metrics.ascent();
        m_lineHeight = qCeil(metrics.ascent() + metrics.descent());
    }
    const QList<quint32> glyphs = m_font.glyphIndexesForString(cell.text);
    // Glyph 0 is the font's sign for a missing character; the base class's text layout can take
    // that character from another font.
    if (glyphs.contains(0u))
        return false;
    const QWidget* widget = cell.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    // The focus frame margin plus one pixel is the text margin of Qt's common style, so cells
    // drawn either way start their text at the same place.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect room = cell.rect.adjusted(margin, 0, -margin, 0);
    QList<QPointF> positions = m_font.advancesForGlyphIndexes(glyphs, QRawFont::KernedAdvances);
    qreal width = 0;
    // Turns each advance into the position of its glyph while adding up the width: advances 7, 5
    // and 6 become 0, 7 and 12, with a width of 18.
    for (QPointF& at : positions)
        width += std::exchange(at, QPointF(width, 0)).x();
    // A text too wide for the cell has to be shortened, which the base class does.
    if (width > room.width())
        return false;

    // Painting starts here, so no return of false may follow; the panel comes first because it
    // lies behind the text.
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &cell, painter, widget);
    QGlyphRun run;
    run.setRawFont(m_font);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    // The line is centred in whole pixels and its baseline lies at the font's exact ascent, as a
    // laid-out line of text.
    const QPointF baseline(room.left(), room.top() + (room.height() - m_lineHeight) / 2 + m_ascent);
    const QPalette::ColorGroup group = !(cell.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (cell.state & QStyle::State_Active) ? QPalette::Normal
                                                                             : QPalette::Inactive;
    const bool selected = cell.state & QStyle::State_Selected;
    // The painter goes on to other cells, so its pen is put back after the text.
    const QPen pen = painter->pen();
    painter->setPen(cell.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    painter->drawGlyphRun(baseline, run);
    painter->setPen(pen);

    if (cell.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        // Copies just the part that all style options share, such as state and palette; the
        // rectangle is replaced next.
        focus.QStyleOption::operator=(cell);
        focus.rect = style->subElementRect(QStyle::SE_ItemViewItemFocusRect, &cell, widget);
        // Some styles draw the focus frame only when this keyboard flag is set.
        focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
        focus.backgroundColor = cell.palette.color(group, selected ? QPalette::Highlight : QPalette::Window);
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
    }
    return true;
}
