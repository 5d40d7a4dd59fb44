#pragma once
#include <QRawFont>
#include <QStyledItemDelegate>

// A list grid's cells drawn the short way: a cell that holds one line of Latin text that fits gets
// its background, its glyphs straight from the font and the focus frame, as the style would draw
// them but without shaping and laying out the text; any other cell is drawn by the style.
class TextCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    bool drawLine(QPainter* painter, const QStyleOptionViewItem& cell) const;

    mutable QFont m_forFont;
    mutable QRawFont m_font;
    mutable qreal m_ascent = 0;
    mutable int m_lineHeight = 0;
};
