/*
 * Filters Show events and gives a dialog that has neither a parent widget nor a transient parent
 * the window that Opener finds. The filter returns false on every path, so the dialog still gets
 * its event.
 */
#include "core/ui/dialogowner.h"
#include "core/ui/programrule.h"

#include <QApplication>
#include <QMainWindow>
#include <QWindow>

namespace {

// The first two steps pass over the dialog being shown, lest it become its own owner. With no
// window to be found the result is null and the dialog stays without an owner.
QWidget* Opener(const QWidget* dialog) {
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != dialog)
        return modal;
    if (QWidget* active = QApplication::activeWindow(); active && active != dialog)
        return active;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMainWindow*>(w) && w->isVisible())
            return w;
    }
    return nullptr;
}

class DialogOwnerRule : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show || !watched->isWidgetType())
            return false;
        auto* dialog = static_cast<QWidget*>(watched);
        QWindow* window = dialog->windowHandle();
        if (!dialog->isWindow() || dialog->windowType() != Qt::Dialog || dialog->parentWidget() || !window ||
            window->transientParent())
            return false;
        if (QWidget* opener = Opener(dialog))
            window->setTransientParent(opener->window()->windowHandle());
        return false;
    }
};

} // namespace

void InstallDialogOwnerRule() {
    InstallProgramRule<DialogOwnerRule>();
}
