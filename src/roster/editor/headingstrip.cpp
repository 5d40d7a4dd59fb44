/*
 * Turns one heading text into labels and keeps them over the grid's columns. setText makes the
 * labels; place() then works out their positions from the grid's present state and stores none of
 * them. Column resizing, sideways scrolling, and a move or resize of the viewport or of the strip
 * all lead to place(). The grid must outlive these calls, and both widgets must stand in the same
 * window.
 */
#include "roster/editor/headingstrip.h"

#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>

HeadingStrip::HeadingStrip(QTableView* grid, QWidget* parent) : QWidget(parent), m_grid(grid) {
    connect(grid->horizontalHeader(), &QHeaderView::sectionResized, this, &HeadingStrip::place);
    connect(grid->horizontalScrollBar(), &QScrollBar::valueChanged, this, &HeadingStrip::place);
    // The viewport moves when the row selectors grow wider.
    grid->viewport()->installEventFilter(this);
}

void HeadingStrip::setText(const QString& text) {
    m_text = text;
    qDeleteAll(m_names);
    m_names.clear();
    // A single blank stays inside a name: "REG NO  DATE" gives "REG NO" and "DATE".
    for (const QString& name : text.split(QRegularExpression(" {2,}"), Qt::SkipEmptyParts)) {
        auto* label = new QLabel(name.trimmed(), this);
        m_names << label;
    }
    setMinimumHeight(m_names.isEmpty() ? 0 : m_names.first()->sizeHint().height());
    place();
}

bool HeadingStrip::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
        place();
    return QWidget::eventFilter(watched, event);
}

void HeadingStrip::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    place();
}

// Each name starts where the text of its column's cells starts.
void HeadingStrip::place() {
    const QHeaderView* header = m_grid->horizontalHeader();
    QList<int> shown;
    // Goes by visual position, so the names follow the order on the screen.
    for (int v = 0; v < header->count(); ++v) {
        const int column = header->logicalIndex(v);
        if (!m_grid->isColumnHidden(column))
            shown << column;
    }
    const int margin = m_grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_grid) + 1;
    for (int i = 0; i < m_names.size(); ++i) {
        QLabel* label = m_names[i];
        label->setVisible(i < shown.size());
        if (i >= shown.size())
            continue;
        const int column = shown[i];
        // Strip and viewport are not parent and child, so the position is mapped by way of their
        // common window.
        const QPoint left =
            mapFrom(window(), m_grid->viewport()->mapTo(window(), QPoint(m_grid->columnViewportPosition(column), 0)));
        // The margin comes off the width too: a column at 100, 80 wide, with margin 4 gives a
        // label from 104 to 180.
        label->setGeometry(left.x() + margin, 0, m_grid->columnWidth(column) - margin, height());
    }
}
