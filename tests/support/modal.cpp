/*
 * Polls with a timer for the active modal dialog and hands each new one to the oldest queued
 * action. The timer keeps firing inside a dialog's own event loop, which is how an action queued
 * beforehand reaches a dialog that blocks the test. One driver object holds the queue, the dialogs
 * already acted on and the names to leave alone, so tests share these until reset() clears them.
 */
#include "support/modal.h"
#include "support/user.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <deque>
#include <gtest/gtest.h>

namespace {

struct Driver : QObject {
    std::deque<Modal::Action> queue;
    // A QPointer turns null when its dialog is destroyed, so a new dialog at the same address is
    // not taken for one already handled.
    QList<QPointer<QWidget>> handled;
    QStringList leftAlone;
    // Counts actions taken from the queue that have not returned yet; allDone needs this at 0 as
    // well as an empty queue.
    int running = 0;
    QTimer timer;

    Driver() {
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [this] { poll(); });
    }

    void poll() {
        if (queue.empty())
            return;
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible() || leftAlone.contains(w->objectName()))
            return;
        for (const auto& h : handled) {
            if (h == w)
                return;
        }
        // Recorded before the action runs, so that later polls pass over this dialog while it
        // stays open and the next action waits for another one.
        handled.append(w);
        Modal::Action action = std::move(queue.front());
        queue.pop_front();
        ++running;
        QPointer<QWidget> target(w);
        // Run the action from an event of its own, so that a dialog it opens in turn is polled too.
        QTimer::singleShot(0, [this, action, target] {
            // The dialog may be gone before this event runs; its action is then dropped but still
            // counted as finished.
            if (target)
                action(target);
            --running;
        });
    }
};

Driver& driver() {
    static Driver* d = new Driver;
    if (!d->timer.isActive())
        d->timer.start();
    return *d;
}

QWidget* child(QWidget* dialog, const QString& name) {
    QWidget* w = dialog->findChild<QWidget*>(name);
    EXPECT_NE(w, nullptr) << "no control " << name.toStdString() << " in " << dialog->objectName().toStdString();
    return w;
}

} // namespace

namespace Modal {

void next(Action action) { driver().queue.push_back(std::move(action)); }

void leaveAlone(const QString& objectName) { driver().leftAlone.append(objectName); }

void press(const QString& buttonName) {
    next([buttonName](QWidget* d) { click(d, buttonName); });
}

bool allDone(int timeoutMs) {
    Driver& d = driver();
    return QTest::qWaitFor([&] { return d.queue.empty() && d.running == 0; }, timeoutMs);
}

void reset() {
    Driver& d = driver();
    d.queue.clear();
    // Closing one dialog can uncover another; the bound of 20 ends the loop when a dialog refuses
    // to close.
    for (int i = 0; i < 20; ++i) {
        QWidget* w = QApplication::activeModalWidget();
        if (!w)
            break;
        w->close();
        QCoreApplication::processEvents();
    }
    d.handled.clear();
    d.leftAlone.clear();
}

void click(QWidget* dialog, const QString& buttonName) {
    auto* box = qobject_cast<QMessageBox*>(dialog);
    // "OK" on a message box means its standard button; any other name is looked up as an object
    // name.
    QWidget* button = box && buttonName == "OK" ? box->button(QMessageBox::Ok) : child(dialog, buttonName);
    if (button && button->isVisible())
        User::reveal(button); // scrolled into view, as a user scrolls the page to it
    // A dialog that no user could close this way is closed after the failure, so that the test
    // goes on to its end instead of waiting for it.
    if (!User::press(button)) {
        if (auto* d = qobject_cast<QDialog*>(dialog); d && d->isVisible())
            QTimer::singleShot(0, d, &QDialog::reject);
    }
}

void setText(QWidget* dialog, const QString& name, const QString& text) {
    if (auto* edit = qobject_cast<QLineEdit*>(child(dialog, name))) {
        edit->setFocus();
        edit->selectAll();
        edit->insert(text);
    }
}

QString text(QWidget* dialog, const QString& name) {
    QWidget* w = child(dialog, name);
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text();
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return b->text();
    return {};
}

QStringList labels(QWidget* dialog) {
    QStringList out;
    for (QLabel* l : dialog->findChildren<QLabel*>())
        out.append(l->text());
    return out;
}

} // namespace Modal
