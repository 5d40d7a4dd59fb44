#pragma once
#include <QList>
#include <QString>
#include <QWidget>

class QLabel;
class QTableView;

// The heading line over a register grid. Its text names the grid's shown columns from the left,
// the names set apart by two blanks or more; each name stands over its column, as wide as the
// column, and follows the columns when they are resized or scrolled. Names beyond the shown
// columns are not shown.
class HeadingStrip : public QWidget {
public:
    HeadingStrip(QTableView* grid, QWidget* parent);

    void setText(const QString& text);
    QString text() const { return m_text; }
    // The name labels, in the order of the text.
    const QList<QLabel*>& names() const { return m_names; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void place();

    QTableView* m_grid;
    QString m_text;
    QList<QLabel*> m_names;
};
