#include "walker.h"
#include "support/textfit.h"
#include "support/user.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

namespace {

const QStringList kDataFreeButtons = {"cmdAdd", "cmdNew", "cmdFind", "cmdSearch", "cmdPrint"};
const QStringList kClosingButtons = {"cmdExit", "cmdClose", "cmdCancel", "cmdQuit"};

QString Title(QWidget* w) {
    return QString("%1 (%2)").arg(w->windowTitle(), w->objectName());
}

// The button of that name (or of that name and a letter or an index, "cmdNewU", "cmdCancel_1")
// that a user can press.
QPushButton* Usable(QWidget* window, const QString& name) {
    for (QPushButton* b : window->findChildren<QPushButton*>(QRegularExpression("^" + name + "([A-Z]|_\\d+)?$"))) {
        // Only a button in sight: one scrolled out of its pane is not there to press.
        if (b->isVisible() && b->isEnabled() && b->window() == window->window() &&
            b->visibleRegion().contains(b->rect().center()))
            return b;
    }
    return nullptr;
}

// The Close, Cancel or similar button of a window, if it has one a user can press.
QPushButton* Closer(QWidget* window) {
    for (const QString& name : kClosingButtons) {
        if (QPushButton* closer = Usable(window, name))
            return closer;
    }
    return nullptr;
}

// Qt's own dialogs, whose texts are not the program's.
bool IsQtDialog(QWidget* w) {
    return qobject_cast<QFileDialog*>(w) || w->inherits("QPrintDialog") || w->inherits("QPageSetupDialog");
}

QList<QWidget*> ShownTopLevels() {
    QList<QWidget*> shown;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && !w->isModal() && !qobject_cast<QMenu*>(w))
            shown.append(w);
    }
    return shown;
}

} // namespace

Walker::Walker(QMdiArea* children) : m_children(children) {
    m_timer.setInterval(10);
    connect(&m_timer, &QTimer::timeout, this, [this] { poll(); });
    m_timer.start();
}

void Walker::poll() {
    QWidget* w = QApplication::activeModalWidget();
    if (!m_walking || !w || !w->isVisible())
        return;
    for (const auto& seen : std::as_const(m_seen)) {
        if (seen == w)
            return;
    }
    m_seen.append(w);
    QPointer<QWidget> target(w);
    QTimer::singleShot(0, this, [this, target] {
        if (target)
            dialogOpened(target);
    });
}

void Walker::walk(const QString& path, const std::function<void()>& open) {
    m_level = 0;
    m_path = {path};
    const QList<QWidget*> before = ShownTopLevels();
    m_walking = true;
    open();
    QTest::qWait(20);
    walkNewChildren(path);
    walkNewTopLevels(path, before);
    m_walking = false;
    if (QWidget* left = QApplication::activeModalWidget())
        m_faults << path + ": the dialog " + Title(left) + " stays open";
    if (!m_children->subWindowList().isEmpty())
        m_faults << path + ": a child window stays open";
}

void Walker::dialogOpened(QWidget* dialog) {
    const QString path = m_path.join(" > ");
    look(path, dialog);
    if (dialog->objectName() == "ErrorBox")
        m_faults << path + ": error box \"" + qobject_cast<QMessageBox*>(dialog)->text() + "\"";
    if (dialog->objectName() == "frmPrintPreview") {
        const QString page = dialog->findChild<QLabel*>("lblNumber")->text();
        if (!QRegularExpression("^Page 1 of [1-9][0-9]*$").match(page).hasMatch())
            m_faults << path + ": the preview's page label reads \"" + page + "\"";
    }
    const int level = m_level;
    m_level = 1;
    m_path.append(Title(dialog));
    if (level == 0 && !qobject_cast<QMessageBox*>(dialog))
        pressDataFreeButtons(m_path.join(" > "), dialog);
    closeDialog(m_path.join(" > "), dialog);
    m_path.removeLast();
    m_level = level;
}

void Walker::look(const QString& path, QWidget* window) {
    QTest::qWait(20); // the layouts that showing the window asked for
    m_visited << path + " > " + Title(window);
    if (IsQtDialog(window))
        return;
    for (const QString& fault : LayoutFaults(window))
        m_faults << path + ": " + fault;
}

// One level down: what the buttons that need no data open is looked at and closed.
void Walker::pressDataFreeButtons(const QString& path, QWidget* window) {
    for (const QString& name : kDataFreeButtons) {
        QPushButton* button = Usable(window, name);
        if (!button)
            continue;
        const QList<QWidget*> before = ShownTopLevels();
        const QList<QMdiSubWindow*> children = m_children->subWindowList();
        const QStringList kept = m_path;
        m_path = {path, name}; // where the dialogs that the button opens are listed
        User::press(button);
        QTest::qWait(20);
        m_path = kept;
        for (QMdiSubWindow* sub : m_children->subWindowList()) {
            if (children.contains(sub) || !sub->widget())
                continue;
            look(path + " > " + name, sub->widget());
            closeChild(path + " > " + name, sub->widget());
        }
        walkNewTopLevels(path + " > " + name, before);
    }
}

void Walker::closeDialog(const QString& path, QWidget* dialog) {
    QPointer<QWidget> d(dialog);
    QPushButton* closer = Closer(dialog);
    if (closer)
        User::press(closer);
    else
        User::key(dialog, Qt::Key_Escape);
    if (!QTest::qWaitFor([&] { return !d || !d->isVisible(); }, 2000)) {
        m_faults << path + ": does not close by " + (closer ? closer->objectName() : "Esc");
        if (d)
            User::closeBox(d);
    }
}

void Walker::closeChild(const QString& path, QWidget* child) {
    QPointer<QMdiSubWindow> sub(qobject_cast<QMdiSubWindow*>(child->parentWidget()));
    QPushButton* closer = Closer(child);
    if (closer)
        User::press(closer);
    else
        User::key(child, Qt::Key_Escape);
    if (!QTest::qWaitFor([&] { return !sub; }, 3000)) {
        m_faults << path + ": the child window stays open after " + (closer ? closer->objectName() : "Esc");
        if (sub)
            User::closeBox(child);
        (void)QTest::qWaitFor([&] { return !sub; }, 1000);
    }
}

void Walker::walkNewChildren(const QString& path) {
    for (QMdiSubWindow* sub : m_children->subWindowList()) {
        QWidget* child = sub->widget();
        if (!child) {
            m_faults << path + ": an empty child window";
            continue;
        }
        look(path, child);
        const QString here = path + " > " + Title(child);
        m_level = 1;
        pressDataFreeButtons(here, child);
        closeChild(here, child);
        m_level = 0;
    }
}

void Walker::walkNewTopLevels(const QString& path, const QList<QWidget*>& before) {
    for (QWidget* w : ShownTopLevels()) {
        if (before.contains(w))
            continue;
        look(path, w);
        QPointer<QWidget> window(w);
        User::closeBox(w);
        if (!QTest::qWaitFor([&] { return !window || !window->isVisible(); }, 2000))
            m_faults << path + ": " + Title(w) + " does not close";
    }
}
