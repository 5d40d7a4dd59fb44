#include "core/ui/wheelrule.h"
#include "core/ui/programrule.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QWheelEvent>

namespace {

// The drop-down or spin box that the widget is, or is part of (in the same window).
QWidget* ValueControl(QWidget* w) {
    for (; w; w = w->isWindow() ? nullptr : w->parentWidget())
        if (qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w))
            return w;
    return nullptr;
}

class WheelRule : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::Polish) {
            // The wheel would give the control the focus before any filter sees it.
            if ((widget->focusPolicy() & Qt::WheelFocus) == Qt::WheelFocus && ValueControl(widget))
                widget->setFocusPolicy(Qt::StrongFocus);
            return false;
        }
        if (event->type() != QEvent::Wheel)
            return false;
        QWidget* control = ValueControl(widget);
        QWidget* focus = QApplication::focusWidget();
        if (!control || (focus && (focus == control || control->isAncestorOf(focus))))
            return false;
        // Left unhandled here, the wheel goes on to the widgets around the control.
        event->ignore();
        return true;
    }
};

} // namespace

void InstallWheelRule() {
    InstallProgramRule<WheelRule>();
}
