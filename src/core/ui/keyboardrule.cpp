#include "core/ui/keyboardrule.h"
#include "core/ui/programrule.h"

#include <QAbstractItemView>
#include <QFocusEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QTextEdit>

namespace {

// Scrolls each pane around the control, the innermost first, until the part of the control lies
// in its view (as much of it as the view holds).
void Reveal(QWidget* control, const QRect& part) {
    for (QWidget* w = control->parentWidget(); w && !w->isWindow(); w = w->parentWidget()) {
        auto* area = qobject_cast<QScrollArea*>(w);
        if (!area || !area->widget() || !area->widget()->isAncestorOf(control))
            continue;
        const QRect at(control->mapTo(area->widget(), part.topLeft()), part.size());
        const QSize room = area->viewport()->size();
        area->ensureVisible(at.center().x(), at.center().y(), std::min(at.width(), room.width()) / 2,
                            std::min(at.height(), room.height()) / 2);
    }
}

} // namespace

void RevealFocus(QWidget* control) {
    if (control->window()->focusWidget() != control)
        return;
    auto* view = qobject_cast<QAbstractItemView*>(control);
    const QRect cell = view ? view->visualRect(view->currentIndex()) : QRect();
    if (view && cell.isValid())
        Reveal(view, QRect(view->viewport()->mapTo(view, cell.topLeft()), cell.size()));
    else
        Reveal(control, control->rect());
}

namespace {

class KeyboardRule : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::Polish) {
            if (auto* box = qobject_cast<QPlainTextEdit*>(widget))
                box->setTabChangesFocus(true);
            else if (auto* box = qobject_cast<QTextEdit*>(widget))
                box->setTabChangesFocus(true);
            return false;
        }
        // A click gives the focus to a control in sight: moving the page under the mouse would
        // take the click elsewhere. Coming back to the window leaves the page where the user put it.
        bool reveal = false;
        if (event->type() == QEvent::FocusIn) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            reveal = reason != Qt::MouseFocusReason && reason != Qt::ActiveWindowFocusReason &&
                     reason != Qt::PopupFocusReason;
        } else if (event->type() == QEvent::KeyPress) {
            reveal = qobject_cast<QAbstractItemView*>(widget) != nullptr;
        } else if (event->type() == QEvent::Show && widget->isWindow() && widget->focusWidget()) {
            // A window opens with its first control in sight.
            widget = widget->focusWidget();
            reveal = true;
        }
        if (reveal && !widget->isWindow()) {
            // Once the control has taken the focus or the key has moved its cell.
            QPointer<QWidget> control(widget);
            QMetaObject::invokeMethod(
                widget,
                [control] {
                    if (control)
                        RevealFocus(control);
                },
                Qt::QueuedConnection);
        }
        return false;
    }
};

} // namespace

void InstallKeyboardRule() {
    InstallProgramRule<KeyboardRule>();
}
