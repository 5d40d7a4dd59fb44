/*
 * Helpers that the windows share for placing, sizing and closing widgets, for the wait cursor and
 * for the message line. They keep no state here: a routine works on the widget it is given, or
 * searches the application's live widgets for one by object name.
 */
#include "core/ui/windowroutines.h"

#include <QApplication>
#include <QLabel>
#include <QMdiSubWindow>
#include <QScreen>
#include <QWidget>

void CenterForm(QWidget* form) {
    const QScreen* screen = form->screen() ? form->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // A form laid out by its layout and not sized yet takes the size it will show at.
    if (form->layout() && !form->testAttribute(Qt::WA_Resized))
        form->adjustSize();
    // The screen's own origin is added because a second screen need not start at 0: with x 1920,
    // width 1920 and a form 400 wide, the form goes to 1920 + 760 = 2680.
    const QRect area = screen->geometry();
    form->move(area.x() + (area.width() - form->width()) / 2, area.y() + (area.height() - form->height()) / 2);
}

void HourglassOn() {
    // Qt stacks override cursors; a second call adds none.
    if (!QApplication::overrideCursor())
        QApplication::setOverrideCursor(Qt::WaitCursor);
}

void HourglassOff() {
    // Empties the whole stack, whoever filled it.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

void ShowStatus(const QString& text) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* panel = w->findChild<QLabel*>("panMsg")) {
            panel->setText(text);
            // A long copy holds the thread: the new text shows before it goes on.
            panel->repaint();
            return;
        }
    }
}

bool FormOpened(const QString& name) {
    for (QWidget* w : QApplication::allWidgets()) {
        if (w->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

void WidenToText(QWidget* control) {
    const int need = control->sizeHint().width();
    if (control->width() < need)
        control->resize(need, control->height());
}

void WidenAround(QWidget* window, int margin) {
    int right = 0;
    for (QWidget* control : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // right() is x + width - 1, hence the + 1: a control at 10, 100 wide, with margin 8 needs
        // 118.
        if (!control->isWindow())
            right = std::max(right, control->geometry().right() + 1 + margin);
    }
    if (window->width() < right)
        window->resize(right, window->height());
}

bool CloseForm(QWidget* form) {
    if (auto* frame = qobject_cast<QMdiSubWindow*>(form->parentWidget()))
        return frame->close();
    return form->close();
}
