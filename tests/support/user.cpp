#include "support/user.h"

#include "core/app/frmMDIMain.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTableView>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>
#include <gtest/gtest.h>

namespace {

QString shown(QString caption) {
    return caption.replace("&&", "\x01").remove('&').replace('\x01', '&');
}

QString describe(const QWidget* w) {
    return w->objectName().isEmpty() ? QString(w->metaObject()->className()) : w->objectName();
}

// Where a click on the control lands: check boxes and options are clicked on their box, a
// drop-down on its arrow.
QPoint target(const QWidget* w) {
    if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w))
        return {std::min(8, w->width() / 2), w->height() / 2};
    if (qobject_cast<const QComboBox*>(w))
        return {std::max(w->width() - 8, w->width() / 2), w->height() / 2};
    return w->rect().center();
}

// True when a user could click the control at that point; otherwise the test fails, naming it.
bool reachable(QWidget* w, QPoint at) {
    if (!w) {
        ADD_FAILURE() << "no control to press";
        return false;
    }
    const std::string name = describe(w).toStdString();
    if (!w->isVisible()) {
        ADD_FAILURE() << name << " is hidden";
        return false;
    }
    if (!w->isEnabled()) {
        ADD_FAILURE() << name << " is disabled";
        return false;
    }
    for (QWidget* inner = w; !inner->isWindow(); inner = inner->parentWidget()) {
        if (!inner->rect().contains(at)) {
            ADD_FAILURE() << name << " lies outside " << describe(inner).toStdString() << " at " << at.x() << ","
                          << at.y();
            return false;
        }
        at = inner->mapToParent(at);
    }
    if (!w->window()->rect().contains(at)) {
        ADD_FAILURE() << name << " lies outside its window";
        return false;
    }
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && w->window() != modal && !modal->isAncestorOf(w) && w->window() != QApplication::activePopupWidget()) {
        ADD_FAILURE() << name << " is behind the modal dialog " << describe(modal).toStdString();
        return false;
    }
    return true;
}

QAction* actionOf(const QList<QAction*>& actions, const QString& caption) {
    for (QAction* a : actions) {
        if (!a->isSeparator() && shown(a->text()) == caption)
            return a;
    }
    return nullptr;
}

bool usable(QAction* action, const QString& caption) {
    if (!action) {
        ADD_FAILURE() << "no menu item " << caption.toStdString();
        return false;
    }
    if (!action->isVisible() || !action->isEnabled()) {
        ADD_FAILURE() << "the menu item " << caption.toStdString() << " is hidden or disabled";
        return false;
    }
    return true;
}

QWidget* focusIn(QWidget* control) {
    QWidget* focus = control->window()->focusWidget();
    return focus ? focus : control;
}

void typeKeys(QWidget* control, const QString& text) {
    for (const QChar ch : text)
        QTest::keyClick(focusIn(control), ch.toLatin1());
}

} // namespace

namespace User {

void menu(const QString& path) {
    menu(path.split('/'));
}

void menu(const QStringList& captions) {
    const QString path = captions.join('/');
    frmMDIMain* main = frmMDIMain::instance();
    ASSERT_NE(main, nullptr) << "no main window";
    QMenuBar* bar = main->menuBar();
    QAction* action = actionOf(bar->actions(), captions[0]);
    if (!usable(action, captions[0]) || !reachable(bar, bar->actionGeometry(action).center()))
        return;
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(action).center());
    QMenu* open = action->menu();
    for (int i = 1; i < captions.size(); ++i) {
        ASSERT_TRUE(open && QTest::qWaitFor([&] { return open->isVisible(); }, 2000))
            << "the menu " << captions[i - 1].toStdString() << " did not open";
        action = actionOf(open->actions(), captions[i]);
        if (!usable(action, captions[i])) {
            // The menus are left as a user leaves them, so that the next step finds none open.
            while (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
            return;
        }
        QTest::mouseMove(open, open->actionGeometry(action).center());
        QTest::mouseClick(open, Qt::LeftButton, {}, open->actionGeometry(action).center());
        open = action->menu();
    }
    if (open) {
        ADD_FAILURE() << path.toStdString() << " is a menu, not a menu item";
        open->close();
    }
}

void icon(const QString& face) {
    static const QStringList faces = {"CL", "DJ", "ICR", "PER", "HSG", "VEH", "WPN", "TRF", "FI"};
    const int index = faces.indexOf(face);
    ASSERT_GE(index, 0) << "no icon " << face.toStdString();
    ASSERT_NE(frmMDIMain::instance(), nullptr) << "no main window";
    press(frmMDIMain::instance()->findChild<QWidget*>(QString("cmdVorn%1").arg(index)));
}

void press(QWidget* control) {
    if (!control) {
        ADD_FAILURE() << "no control to press";
        return;
    }
    const QPoint at = target(control);
    if (reachable(control, at))
        QTest::mouseClick(control, Qt::LeftButton, {}, at);
}

void press(QWidget* window, const QString& nameOrCaption) {
    press(find(window, nameOrCaption));
}

namespace {

// Clicks where a user clicks to type into the box: an editable drop-down on its text, not its arrow.
QWidget* clickToType(QWidget* box) {
    auto* combo = qobject_cast<QComboBox*>(box);
    QWidget* field = combo && combo->isEditable() ? combo->lineEdit() : box;
    press(field);
    return field;
}

} // namespace

void type(QWidget* box, const QString& text) {
    QWidget* field = clickToType(box);
    QTest::keyClick(focusIn(box), Qt::Key_End, qobject_cast<QLineEdit*>(field) ? Qt::NoModifier : Qt::ControlModifier);
    typeKeys(box, text);
}

void retype(QWidget* box, const QString& text) {
    clickToType(box);
    QTest::keyClick(focusIn(box), Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(focusIn(box), Qt::Key_Delete);
    typeKeys(box, text);
}

void key(QWidget* control, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(focusIn(control), key, modifiers);
}

void keys(QWidget* control, const QString& text) {
    typeKeys(control, text);
}

void wheel(QWidget* control, int notches) {
    if (!control) {
        ADD_FAILURE() << "no control to turn the wheel over";
        return;
    }
    const QPoint at = control->rect().center();
    if (!reachable(control, at))
        return;
    // The window system gives the wheel to the widget under the pointer.
    QWidget* window = control->window();
    QWidget* under = window->childAt(control->mapTo(window, at));
    if (under != control && !control->isAncestorOf(under)) {
        ADD_FAILURE() << describe(control).toStdString() << " is covered by " << describe(under).toStdString();
        return;
    }
    const QPoint local = under->mapFrom(window, control->mapTo(window, at));
    QWheelEvent event(local, under->mapToGlobal(local), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&event);
    QApplication::sendEvent(under, &event);
    QApplication::processEvents();
}

void closeBox(QWidget* window) {
    if (!window || !window->isVisible()) {
        ADD_FAILURE() << "no shown window to close";
        return;
    }
    // The close box asks the window system, which sends the window its close event.
    window->window()->windowHandle()->close();
    QApplication::processEvents();
}

namespace {

// Clicks the arrow of a scroll bar that moves forward or back; false when the bar did not move.
bool clickArrow(QScrollBar* bar, bool forward) {
    QStyleOptionSlider opt;
    opt.initFrom(bar);
    opt.subControls = QStyle::SC_All;
    opt.orientation = bar->orientation();
    opt.minimum = bar->minimum();
    opt.maximum = bar->maximum();
    opt.sliderPosition = bar->sliderPosition();
    opt.sliderValue = bar->value();
    opt.singleStep = bar->singleStep();
    opt.pageStep = bar->pageStep();
    if (bar->orientation() == Qt::Horizontal)
        opt.state |= QStyle::State_Horizontal;
    const QRect arrow = bar->style()->subControlRect(
        QStyle::CC_ScrollBar, &opt, forward ? QStyle::SC_ScrollBarAddLine : QStyle::SC_ScrollBarSubLine, bar);
    const int before = bar->value();
    QTest::mouseClick(bar, Qt::LeftButton, {}, arrow.center());
    return bar->value() != before;
}

} // namespace

void reveal(QWidget* control) {
    reveal(control, control->rect().center());
}

void reveal(QWidget* control, QPoint at) {
    for (QWidget* outer = control->parentWidget(); outer; outer = outer->parentWidget()) {
        auto* area = qobject_cast<QAbstractScrollArea*>(outer);
        if (!area || !area->viewport()->isAncestorOf(control))
            continue;
        for (QScrollBar* bar : {area->verticalScrollBar(), area->horizontalScrollBar()}) {
            const bool vertical = bar->orientation() == Qt::Vertical;
            for (int step = 0; step < 500 && bar->isVisible(); ++step) {
                const QPoint p = control->mapTo(area->viewport(), at);
                const int position = vertical ? p.y() : p.x();
                const int extent = vertical ? area->viewport()->height() : area->viewport()->width();
                const bool forward = position > extent - 30;
                if ((!forward && position >= 30) || !clickArrow(bar, forward))
                    break;
            }
        }
    }
}

namespace {

// The centre of a cell in its view's viewport, scrolled into view; nothing when it can't be shown.
std::optional<QPoint> cellAt(QAbstractItemView* view, int row, int column) {
    const QModelIndex index = view->model()->index(row, column);
    if (!index.isValid()) {
        ADD_FAILURE() << "no cell " << row << "," << column << " in " << describe(view).toStdString();
        return {};
    }
    view->scrollTo(index);
    const QPoint at = view->visualRect(index).center();
    if (!view->viewport()->rect().contains(at) || !reachable(view->viewport(), at)) {
        ADD_FAILURE() << "the cell " << row << "," << column << " of " << describe(view).toStdString()
                      << " cannot be shown";
        return {};
    }
    return at;
}

} // namespace

void choose(QComboBox* box, const QString& text) {
    press(box);
    QAbstractItemView* list = box->view();
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->isVisible(); }, 2000))
        << "the list of " << describe(box).toStdString() << " did not open";
    // The row is reached with the arrow keys from the top of the list, and taken with Return.
    for (int row = 0; row < box->count(); ++row) {
        if (box->itemText(row) == text) {
            QTest::keyClick(list, Qt::Key_Home);
            for (int down = 0; down < row; ++down)
                QTest::keyClick(list, Qt::Key_Down);
            QTest::keyClick(list, Qt::Key_Return);
            return;
        }
    }
    ADD_FAILURE() << "no row " << text.toStdString() << " in " << describe(box).toStdString();
    box->hidePopup();
}

void clickRowSelector(QTableView* view, int row) {
    QHeaderView* selectors = view->verticalHeader();
    if (row < 0 || row >= view->model()->rowCount()) {
        ADD_FAILURE() << "no row " << row << " in " << describe(view).toStdString();
        return;
    }
    view->scrollTo(view->model()->index(row, 0));
    const QPoint at(selectors->viewport()->width() / 2,
                    selectors->sectionViewportPosition(row) + selectors->sectionSize(row) / 2);
    if (reachable(selectors->viewport(), at))
        QTest::mouseClick(selectors->viewport(), Qt::LeftButton, {}, at);
}

void clickCell(QAbstractItemView* view, int row, int column) {
    if (const auto at = cellAt(view, row, column))
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, *at);
}

void doubleClickCell(QAbstractItemView* view, int row, int column) {
    if (const auto at = cellAt(view, row, column)) {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, *at);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, *at);
    }
}

void typeInCell(QAbstractItemView* view, int row, int column, const QString& text) {
    clickCell(view, row, column);
    typeKeys(view, text);
    QTest::keyClick(focusIn(view), Qt::Key_Return);
}

QWidget* find(QWidget* window, const QString& nameOrCaption) {
    if (!window) {
        ADD_FAILURE() << "no window to find " << nameOrCaption.toStdString() << " in";
        return nullptr;
    }
    QWidget* hidden = nullptr;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        QString caption;
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            caption = shown(b->text());
        else if (auto* l = qobject_cast<QLabel*>(w))
            caption = shown(l->text());
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            caption = shown(g->title());
        if (w->objectName() != nameOrCaption && caption != nameOrCaption)
            continue;
        if (w->isVisible())
            return w;
        hidden = hidden ? hidden : w;
    }
    if (!hidden)
        ADD_FAILURE() << "no control " << nameOrCaption.toStdString() << " in " << describe(window).toStdString();
    return hidden;
}

QWidget* activeWindow() {
    frmMDIMain* main = frmMDIMain::instance();
    QMdiSubWindow* sub = main ? main->MDIClient()->activeSubWindow() : nullptr;
    return sub ? sub->widget() : nullptr;
}

int childWindowCount() {
    frmMDIMain* main = frmMDIMain::instance();
    return main ? int(main->MDIClient()->subWindowList().size()) : 0;
}

} // namespace User
