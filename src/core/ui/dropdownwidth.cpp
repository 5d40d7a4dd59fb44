#include "core/ui/dropdownwidth.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>

namespace {

// The width that the rows of a drop-down box's list take, its frame and scroll bar included.
int RowsWidth(const QComboBox* combo) {
    QAbstractItemView* view = combo->view();
    int width = 2 * view->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, view);
    if (auto* table = qobject_cast<QTableView*>(view))
        width += table->horizontalHeader()->length();
    else
        width += view->sizeHintForColumn(combo->modelColumn());
    if (combo->count() > combo->maxVisibleItems())
        width += view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view->verticalScrollBar());
    return width;
}

// Watches the lists of drop-down boxes (each a window of its box) as they show.
class DropDownWidth : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show || !watched->isWidgetType())
            return false;
        auto* list = static_cast<QWidget*>(watched);
        auto* combo = list->isWindow() ? qobject_cast<QComboBox*>(list->parentWidget()) : nullptr;
        if (!combo)
            return false;
        // The list's own margins come on top of what its view takes.
        const int need = RowsWidth(combo) + list->width() - combo->view()->width();
        if (need <= list->width())
            return false;
        QRect shown = list->geometry();
        shown.setWidth(need);
        if (const QScreen* screen = list->screen()) {
            const QRect area = screen->availableGeometry();
            if (shown.right() > area.right())
                shown.moveRight(area.right());
            if (shown.left() < area.left())
                shown.moveLeft(area.left());
        }
        list->setGeometry(shown);
        return false;
    }
};

} // namespace

void WidenDropDownLists() {
    static const char* const kName = "DropDownWidth";
    if (qApp->findChild<QObject*>(kName, Qt::FindDirectChildrenOnly))
        return;
    auto* watcher = new DropDownWidth(qApp);
    watcher->setObjectName(kName);
    qApp->installEventFilter(watcher);
}
