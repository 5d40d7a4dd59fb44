#include "support/user.h"

#include "core/app/frmMDIMain.h"
#include "support/modal.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>
#include <gtest/gtest.h>

namespace {

QString shown(QString caption) {
    return caption.replace("&&", "\x01").remove('&').replace('\x01', '&');
}

QString describe(const QWidget* w) {
    if (!w)
        return "nothing";
    QString name = w->objectName().isEmpty() ? QString(w->metaObject()->className()) : w->objectName();
    if (auto* b = qobject_cast<const QAbstractButton*>(w); b && !b->text().isEmpty())
        name += " \"" + shown(b->text()) + "\"";
    return name;
}

std::string named(const QWidget* w) {
    return describe(w).toStdString();
}

// The window that a user sees the control in: its child window inside the main window, or its
// own top-level window.
QWidget* formOf(QWidget* w) {
    for (QWidget* p = w; p; p = p->parentWidget()) {
        if (qobject_cast<QMdiSubWindow*>(p) || p->isWindow())
            return p;
    }
    return nullptr;
}

std::string windowName(QWidget* w) {
    QWidget* form = formOf(w);
    if (auto* sub = qobject_cast<QMdiSubWindow*>(form); sub && sub->widget())
        form = sub->widget();
    return named(form);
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

// The widget that the window system sends a click at that point of the control to, when a user
// could click there; otherwise the test fails, naming what is in the way, and the result is null.
QWidget* reached(QWidget* w, QPoint at) {
    if (!w) {
        ADD_FAILURE() << "no control to press";
        return nullptr;
    }
    const std::string name = named(w);
    if (!w->isVisible()) {
        ADD_FAILURE() << name << " is hidden";
        return nullptr;
    }
    if (!w->isEnabled()) {
        ADD_FAILURE() << name << " is disabled";
        return nullptr;
    }
    if (w->width() <= 0 || w->height() <= 0) {
        ADD_FAILURE() << name << " has no size";
        return nullptr;
    }
    QPoint p = at;
    for (QWidget* inner = w; !inner->isWindow(); inner = inner->parentWidget()) {
        if (!inner->rect().contains(p)) {
            ADD_FAILURE() << name << " lies outside " << named(inner) << " at " << p.x() << "," << p.y();
            return nullptr;
        }
        p = inner->mapToParent(p);
    }
    QWidget* top = w->window();
    if (!top->rect().contains(p)) {
        ADD_FAILURE() << name << " lies outside its window";
        return nullptr;
    }
    QWidget* popup = QApplication::activePopupWidget();
    if (popup && top != popup) {
        ADD_FAILURE() << name << " lies behind the open list or menu " << named(popup);
        return nullptr;
    }
    QWidget* modal = QApplication::activeModalWidget();
    if (!popup && modal && top != modal) {
        ADD_FAILURE() << name << " is behind the modal dialog " << named(modal);
        return nullptr;
    }
    QWidget* hit = top->childAt(p);
    if (!hit)
        hit = top;
    if (hit != w && !w->isAncestorOf(hit)) {
        ADD_FAILURE() << name << " in " << windowName(w) << " is covered by " << named(hit) << " in "
                      << windowName(hit);
        return nullptr;
    }
    return hit;
}

// A click of the left button at that point of the control, sent where the window system sends it;
// a click into a window that is not the active one makes it active, as the window system does.
bool click(QWidget* w, QPoint at, bool twice = false) {
    QWidget* hit = reached(w, at);
    if (!hit)
        return false;
    if (!QApplication::activePopupWidget() && QApplication::activeWindow() != w->window()) {
        QApplication::setActiveWindow(w->window());
        QCoreApplication::processEvents();
    }
    const QPoint p = hit->mapFrom(w, at);
    if (twice) {
        QTest::mouseClick(hit, Qt::LeftButton, {}, p);
        QTest::mouseDClick(hit, Qt::LeftButton, {}, p);
    } else {
        QTest::mouseClick(hit, Qt::LeftButton, {}, p);
    }
    return true;
}

// The control that a key goes to: the open list's or menu's, else the one with the keyboard focus,
// which must lie inside the window of the control that the step names.
QWidget* keyTarget(QWidget* control) {
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup->focusWidget() ? popup->focusWidget() : popup;
    // When a dialog closes, the window system gives the activation back to the window under it;
    // the offscreen platform leaves no window active, so the step does that.
    QWidget* top = control->window();
    QWidget* modal = QApplication::activeModalWidget();
    if (!QApplication::activeWindow() && top->isVisible() && (!modal || modal == top)) {
        QApplication::setActiveWindow(top);
        QCoreApplication::processEvents();
    }
    QWidget* focus = QApplication::focusWidget();
    if (!focus) {
        ADD_FAILURE() << "no control has the keyboard focus to type into " << windowName(control);
        return nullptr;
    }
    QWidget* form = formOf(control);
    if (focus != form && !form->isAncestorOf(focus)) {
        ADD_FAILURE() << "the keys for " << windowName(control) << " would go to " << named(focus) << " in "
                      << windowName(focus);
        return nullptr;
    }
    return focus;
}

void sendKey(QWidget* control, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    if (QWidget* to = keyTarget(control))
        QTest::keyClick(to, key, modifiers);
}

// A letter beyond the English ones arrives as a keyboard of its language sends it: its text on a
// key of no name of its own.
void keys(QWidget* control, const QString& text) {
    for (const char32_t ch : text.toUcs4()) {
        QWidget* to = keyTarget(control);
        if (!to)
            return;
        if (ch < 0x80)
            QTest::keyClick(to, char(ch));
        else
            QTest::sendKeyEvent(QTest::Click, to, Qt::Key_unknown, QString::fromUcs4(&ch, 1), Qt::NoModifier);
    }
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

void closeMenus() {
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
}

// Clicks where a user clicks to type into the box: an editable drop-down on its text, not its arrow.
bool clickToType(QWidget* box) {
    auto* combo = qobject_cast<QComboBox*>(box);
    QWidget* field = combo && combo->isEditable() ? combo->lineEdit() : box;
    return field && click(field, target(field));
}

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
    // A bar that lies in a scrolled pane (a child window larger than the main window's area) is
    // scrolled into sight first.
    User::reveal(bar, arrow.center());
    const int before = bar->value();
    return click(bar, arrow.center()) && bar->value() != before;
}

// Scrolls a view with its own scroll bars' arrows until the cell lies wholly in view, clear of the
// view's edge, or as much of it as the view can show.
void scrollToCell(QAbstractItemView* view, const QModelIndex& index) {
    for (QScrollBar* bar : {view->verticalScrollBar(), view->horizontalScrollBar()}) {
        const bool vertical = bar->orientation() == Qt::Vertical;
        for (int step = 0; step < 5000 && bar->isVisible(); ++step) {
            const QRect cell = view->visualRect(index);
            const int begin = vertical ? cell.top() : cell.left();
            const int end = vertical ? cell.bottom() : cell.right();
            const int extent = vertical ? view->viewport()->height() : view->viewport()->width();
            // A user scrolls a cell away from the edge, so that pressing it does not scroll the view.
            const int room = (vertical ? cell.height() : cell.width()) / 2;
            const bool back = begin < 0;
            const bool forward = !back && end + room >= extent && begin > 0;
            if ((!back && !forward) || !clickArrow(bar, forward))
                break;
        }
    }
}

// The centre of a cell in its view's viewport, scrolled into view; nothing when it can't be shown.
std::optional<QPoint> cellAt(QAbstractItemView* view, int row, int column) {
    const QModelIndex index = view->model()->index(row, column);
    if (!index.isValid()) {
        ADD_FAILURE() << "no cell " << row << "," << column << " in " << named(view);
        return {};
    }
    if (auto* table = qobject_cast<QTableView*>(view); table && (table->isColumnHidden(column) || table->isRowHidden(row))) {
        ADD_FAILURE() << "the cell " << row << "," << column << " of " << named(view) << " is in a hidden "
                      << (table->isColumnHidden(column) ? "column" : "row");
        return {};
    }
    scrollToCell(view, index);
    const QRect cell = view->visualRect(index);
    if (cell.isEmpty() || !view->viewport()->rect().contains(cell.center())) {
        ADD_FAILURE() << "the cell " << row << "," << column << " of " << named(view) << " cannot be shown";
        return {};
    }
    User::reveal(view->viewport(), cell.center());
    return cell.center();
}

} // namespace

namespace User {

void nextDialog(std::function<void(QWidget* dialog)> action) {
    Modal::next(std::move(action));
}

bool dialogsDone(int timeoutMs) {
    return Modal::allDone(timeoutMs);
}

QString text(QWidget* window, const QString& name) {
    return Modal::text(window, name);
}

QStringList labels(QWidget* window) {
    return Modal::labels(window);
}

void menu(const QString& path) {
    menu(path.split('/'));
}

void menu(const QStringList& captions) {
    const QString path = captions.join('/');
    frmMDIMain* main = frmMDIMain::instance();
    ASSERT_NE(main, nullptr) << "no main window";
    QMenuBar* bar = main->menuBar();
    QAction* action = actionOf(bar->actions(), captions[0]);
    if (!usable(action, captions[0]) || !click(bar, bar->actionGeometry(action).center()))
        return;
    QMenu* open = action->menu();
    for (int i = 1; i < captions.size(); ++i) {
        ASSERT_TRUE(open && QTest::qWaitFor([&] { return open->isVisible(); }, 2000))
            << "the menu " << captions[i - 1].toStdString() << " did not open";
        action = actionOf(open->actions(), captions[i]);
        if (!usable(action, captions[i])) {
            // The menus are left as a user leaves them, so that the next step finds none open.
            closeMenus();
            return;
        }
        QTest::mouseMove(open, open->actionGeometry(action).center());
        if (!click(open, open->actionGeometry(action).center())) {
            closeMenus();
            return;
        }
        open = action->menu();
    }
    if (open) {
        ADD_FAILURE() << path.toStdString() << " is a menu, not a menu item";
        closeMenus();
    }
}

void icon(const QString& face) {
    static const QStringList faces = {"CL", "DJ", "ICR", "PER", "HSG", "VEH", "WPN", "TRF", "FI"};
    const int index = faces.indexOf(face);
    ASSERT_GE(index, 0) << "no icon " << face.toStdString();
    ASSERT_NE(frmMDIMain::instance(), nullptr) << "no main window";
    press(frmMDIMain::instance()->findChild<QWidget*>(QString("cmdVorn%1").arg(index)));
}

bool press(QWidget* control) {
    if (!control) {
        ADD_FAILURE() << "no control to press";
        return false;
    }
    return click(control, target(control));
}

void press(QWidget* window, const QString& nameOrCaption) {
    press(find(window, nameOrCaption));
}

void type(QWidget* box, const QString& text) {
    if (!clickToType(box))
        return;
    auto* combo = qobject_cast<QComboBox*>(box);
    const bool line = qobject_cast<QLineEdit*>(box) || (combo && combo->isEditable());
    sendKey(box, Qt::Key_End, line ? Qt::NoModifier : Qt::ControlModifier);
    keys(box, text);
}

void retype(QWidget* box, const QString& text) {
    if (!clickToType(box))
        return;
    sendKey(box, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        sendKey(box, Qt::Key_Delete);
    keys(box, text);
}

void key(QWidget* control, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    sendKey(control, key, modifiers);
}

void keys(QWidget* control, const QString& text) {
    ::keys(control, text);
}

void wheel(QWidget* control, int notches) {
    if (!control) {
        ADD_FAILURE() << "no control to turn the wheel over";
        return;
    }
    const QPoint at = control->rect().center();
    QWidget* under = reached(control, at);
    if (!under)
        return;
    // The window system gives the wheel to the widget under the pointer.
    const QPoint local = under->mapFrom(control, at);
    QWheelEvent event(local, under->mapToGlobal(local), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // Delivered as the window system's own event (sendEvent would mark it as the program's), so
    // that it goes on to the widgets around the one that leaves it.
    QSpontaneKeyEvent::setSpontaneous(&event);
    qApp->notify(under, &event);
    QApplication::processEvents();
}

Qt::DropAction drop(QWidget* control, const QString& text, Qt::KeyboardModifiers modifiers) {
    const QPoint at = control ? control->rect().center() : QPoint();
    QWidget* under = reached(control, at);
    if (!under)
        return Qt::IgnoreAction;
    const QPoint local = under->mapFrom(control, at);
    QMimeData data;
    data.setText(text);
    const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(local, offered, &data, Qt::LeftButton, modifiers);
    QSpontaneKeyEvent::setSpontaneous(&enter);
    qApp->notify(under, &enter);
    if (!enter.isAccepted())
        return Qt::IgnoreAction;
    QDragMoveEvent move(local, offered, &data, Qt::LeftButton, modifiers);
    QSpontaneKeyEvent::setSpontaneous(&move);
    qApp->notify(under, &move);
    if (!move.isAccepted())
        return Qt::IgnoreAction;
    QDropEvent dropped(local, offered, &data, Qt::LeftButton, modifiers);
    QSpontaneKeyEvent::setSpontaneous(&dropped);
    qApp->notify(under, &dropped);
    QApplication::processEvents();
    return dropped.isAccepted() ? dropped.dropAction() : Qt::IgnoreAction;
}

void middleClick(QWidget* control) {
    const QPoint at = control ? control->rect().center() : QPoint();
    if (QWidget* under = reached(control, at)) {
        QTest::mouseClick(under, Qt::MiddleButton, {}, under->mapFrom(control, at));
        QApplication::processEvents();
    }
}

void closeBox(QWidget* window) {
    QWidget* frame = formOf(window);
    if (!frame || !frame->isVisible()) {
        ADD_FAILURE() << "no window " << named(window) << " to close";
        return;
    }
    const Qt::WindowFlags flags = frame->windowFlags();
    if ((flags & Qt::CustomizeWindowHint) && !(flags & Qt::WindowCloseButtonHint)) {
        ADD_FAILURE() << windowName(window) << " has no close box";
        return;
    }
    QWidget* modal = QApplication::activeModalWidget();
    if (QApplication::activePopupWidget() || (modal && frame->window() != modal)) {
        ADD_FAILURE() << "the close box of " << windowName(window) << " lies behind "
                      << named(QApplication::activePopupWidget() ? QApplication::activePopupWidget() : modal);
        return;
    }
    if (auto* sub = qobject_cast<QMdiSubWindow*>(frame))
        sub->close(); // what its close box does
    else
        frame->windowHandle()->close(); // the window system's close event, as from the title bar
}

void contextMenu(QWidget* control, const QString& caption) {
    const QPoint at = control->rect().center();
    QWidget* hit = reached(control, at);
    if (!hit)
        return;
    // The menu runs a loop of its own until an item is chosen, so the choice is made from inside it.
    bool chosen = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!open || !open->isVisible())
            return;
        poll.stop();
        QAction* action = nullptr;
        for (QAction* a : open->actions())
            if (!a->isSeparator() && shown(a->text()).section('\t', 0, 0) == caption)
                action = a;
        if (usable(action, caption)) {
            QTest::mouseMove(open, open->actionGeometry(action).center());
            chosen = click(open, open->actionGeometry(action).center());
        }
        closeMenus();
    });
    poll.start(20);
    // Sent to the window as the window system sends it, which makes the context menu event of it.
    QWidget* window = hit->window();
    QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, control->mapTo(window, at));
    EXPECT_TRUE(QTest::qWaitFor([&] { return chosen || !poll.isActive(); }, 3000) && chosen)
        << "no context menu with " << caption.toStdString() << " opened on " << named(control);
    poll.stop();
}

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

bool scrollArrow(QScrollBar* bar, bool forward) {
    return clickArrow(bar, forward);
}

void choose(QComboBox* box, const QString& text) {
    reveal(box, target(box)); // its arrow, scrolled into sight in a dialog larger than the screen
    press(box);
    QAbstractItemView* list = box->view();
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->isVisible(); }, 2000))
        << "the list of " << named(box) << " did not open";
    // The row is reached with the arrow keys from the top of the list, and taken with Return.
    for (int row = 0; row < box->count(); ++row) {
        if (box->itemText(row) == text) {
            sendKey(box, Qt::Key_Home);
            for (int down = 0; down < row; ++down)
                sendKey(box, Qt::Key_Down);
            sendKey(box, Qt::Key_Return);
            return;
        }
    }
    ADD_FAILURE() << "no row " << text.toStdString() << " in " << named(box);
    box->hidePopup();
}

void clickCell(QAbstractItemView* view, int row, int column) {
    if (const auto at = cellAt(view, row, column))
        click(view->viewport(), *at);
}

void doubleClickCell(QAbstractItemView* view, int row, int column) {
    if (const auto at = cellAt(view, row, column))
        click(view->viewport(), *at, true);
}

void clickRowSelector(QTableView* view, int row) {
    if (row < 0 || row >= view->model()->rowCount()) {
        ADD_FAILURE() << "no row " << row << " in " << named(view);
        return;
    }
    scrollToCell(view, view->model()->index(row, 0));
    QHeaderView* selectors = view->verticalHeader();
    const QPoint at(selectors->viewport()->width() / 2,
                    selectors->sectionViewportPosition(row) + selectors->sectionSize(row) / 2);
    User::reveal(selectors->viewport(), at);
    click(selectors->viewport(), at);
}

void typeInCell(QAbstractItemView* view, int row, int column, const QString& text) {
    clickCell(view, row, column);
    keys(view, text);
    sendKey(view, Qt::Key_Return);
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
        ADD_FAILURE() << "no control " << nameOrCaption.toStdString() << " in " << named(window);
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
