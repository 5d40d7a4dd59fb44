#include "walker.h"
#include "support/textfit.h"
#include "support/user.h"

#include "core/app/frmMDIMain.h"
#include "core/ui/DataGrid.h"
#include "print/PictureTarget.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QTextEdit>
#include <QWindow>
#include <iostream>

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
        // A button in sight, once its pane is scrolled to it.
        if (!b->isVisible() || !b->isEnabled() || b->window() != window->window())
            continue;
        User::reveal(b);
        if (b->visibleRegion().contains(b->rect().center()))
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

// A message box: its buttons answer a question, and pressing them is no walk.
bool IsMessageBox(QWidget* w) {
    return qobject_cast<QMessageBox*>(w) || w->objectName() == "frmMsgBox";
}

// The buttons that close a dialog or show help, which a walk in depth does not press.
bool Closes(const QPushButton* button) {
    static const QRegularExpression names("^cmd(OK|Ok|Cancel|Exit|Close|Quit|Help)(_\\d+)?$");
    return names.match(button->objectName()).hasMatch();
}

// The report editor's column headings stand over their columns: each offense heading over its
// column, and in the spaced heading line of each person and officer grid the last heading over the
// last column.
QStringList HeadingFaults(QWidget* editor) {
    QStringList faults;
    const auto columnLeft = [editor](DataGrid* grid, int column) {
        return grid->viewport()->mapTo(editor, QPoint(grid->columnViewportPosition(column), 0)).x();
    };
    auto* offenses = editor->findChild<DataGrid*>("dbgdOffense");
    auto* strip = editor->findChild<QWidget*>("offenseHeadings");
    if (!offenses || !strip)
        return faults;
    // An offense heading starts over its column and reaches over all of it.
    const QList<QLabel*> labels = strip->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    for (int i = 0; i < labels.size(); ++i) {
        const int left = labels[i]->mapTo(editor, QPoint()).x();
        const int logical = offenses->horizontalHeader()->logicalIndex(i);
        const int column = columnLeft(offenses, logical);
        // The first has no column before it (on a scrolled page it may start left of the editor).
        const int previous = i > 0 ? columnLeft(offenses, offenses->horizontalHeader()->logicalIndex(i - 1)) : column;
        // It may end where the next heading starts, when that one reaches into its column.
        int end = column + offenses->columnWidth(logical);
        if (i + 1 < labels.size())
            end = std::min(end, labels[i + 1]->mapTo(editor, QPoint()).x());
        if (left > column + 1 || left < previous || left + labels[i]->width() < end - 1)
            faults << QString("the heading \"%1\" stands at %2 to %3, its column at %4 to %5")
                          .arg(labels[i]->text())
                          .arg(left)
                          .arg(left + labels[i]->width())
                          .arg(column)
                          .arg(column + offenses->columnWidth(logical));
    }
    const QStringList grids = {"dbgdComplainant", "dbgdVictim", "dbgdWitness", "dbgdSuspect", "dbgdOfficer"};
    for (int i = 0; i < grids.size(); ++i) {
        auto* grid = editor->findChild<DataGrid*>(grids[i]);
        auto* label = editor->findChild<QLabel*>("Label" + QString::number(i + 1));
        const QString last = grids[i] == "dbgdOfficer" ? "Badge" : "Duty";
        const QString before = label->text().section(last, 0, 0);
        const int left = label->mapTo(editor, label->contentsRect().topLeft()).x() +
                         qRound(QFontMetricsF(label->font()).horizontalAdvance(before));
        const int column = columnLeft(grid, grid->column(last == "Badge" ? "BadgeNo" : "DutyStation"));
        if (std::abs(left - column) > 3)
            faults << QString("%1: the heading \"%2\" starts at %3, its column at %4").arg(grids[i], last).arg(left).arg(column);
    }
    return faults;
}

// The window system gives a window of the plain window type minimise and maximise buttons (and a
// system menu) whatever its hints say, unless the window chooses its title bar's buttons itself.
bool HasMinMaxButtons(QWidget* window) {
    const Qt::WindowFlags flags = window->windowHandle() ? window->windowHandle()->flags() : window->windowFlags();
    if (flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint))
        return true;
    return (flags & Qt::WindowType_Mask) == Qt::Window && !(flags & Qt::CustomizeWindowHint);
}

// The controls of the window that lie outside the screen's free area, where no user reaches them:
// a control that a pane clips (one scrolled inside it) is reached where the pane lies.
QStringList OffScreenControls(QWidget* window) {
    QStringList faults;
    const QRect screen = window->screen()->availableGeometry();
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (control->isWindow() || control->window() != window || !control->isVisibleTo(window) ||
            control->focusPolicy() == Qt::NoFocus)
            continue;
        QWidget* reached = control;
        for (QWidget* w = control->parentWidget(); w && w != window; w = w->parentWidget()) {
            if (!w->rect().contains(QRect(reached->mapTo(w, QPoint()), reached->size())))
                reached = w;
        }
        const QRect at(reached->mapToGlobal(QPoint()), reached->size());
        if (!screen.contains(at))
            faults << QString("%1.%2: lies at %3,%4 %5 x %6, outside the screen")
                          .arg(window->objectName(), control->objectName().isEmpty() ? control->metaObject()->className()
                                                                                    : control->objectName())
                          .arg(at.x())
                          .arg(at.y())
                          .arg(at.width())
                          .arg(at.height());
    }
    return faults;
}

// The text boxes of the window that would show a text longer than themselves from their cursor,
// not from its start, though the focus is elsewhere.
QStringList StartsHidden(QWidget* window) {
    QStringList faults;
    for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
        auto* combo = qobject_cast<QComboBox*>(box->parentWidget());
        const QWidget* focus = QApplication::focusWidget();
        if (box->window() != window || !box->isVisibleTo(window) || box->displayText().isEmpty() ||
            box->cursorPosition() == 0 || focus == box || (combo && focus == combo) ||
            qobject_cast<QAbstractItemView*>(box->parentWidget() ? box->parentWidget()->parentWidget() : nullptr))
            continue;
        faults << QString("%1.%2: would show a longer text from its cursor at %3, not from its start")
                      .arg(window->objectName(), combo ? combo->objectName() : box->objectName())
                      .arg(box->cursorPosition());
    }
    return faults;
}

// The grid or list that the focus is in (a cell being typed into included), else the control itself.
QWidget* FocusOwner(QWidget* focus) {
    for (QWidget* w = focus; w && !w->isWindow(); w = w->parentWidget()) {
        if (qobject_cast<QAbstractItemView*>(w) && !qobject_cast<QComboBox*>(w->parentWidget()))
            return w;
    }
    return focus;
}

QString Named(QWidget* w) {
    return w->objectName().isEmpty() ? QString(w->metaObject()->className()) : w->objectName();
}

// The focused control lies in sight, its centre inside every pane around it: a grid its current cell.
bool InSight(QWidget* focus) {
    QPoint centre = focus->rect().center();
    if (auto* view = qobject_cast<QAbstractItemView*>(FocusOwner(focus))) {
        const QRect cell = view->visualRect(view->currentIndex());
        focus = view;
        centre = cell.isValid() ? view->viewport()->mapTo(view, cell.center()) : view->rect().center();
        if (cell.isValid() && !view->viewport()->rect().contains(cell.center()))
            return false;
    }
    for (QWidget* w = focus; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        if (!w->rect().contains(w == focus ? centre : focus->mapTo(w, centre)))
            return false;
    }
    return true;
}

// Goes once round the dialog with Tab (or Shift+Tab) from the control that has the focus: each
// control passed lies in sight, none keeps the key, and the round passes the dialog's OK and Cancel.
// A box whose check refuses to be left as it is (a message opens, looked at in `visited`) ends the
// round: the user fills it first.
QStringList TabRound(QWidget* dialog, bool forwards, const QStringList& visited) {
    QStringList faults;
    const QString way = forwards ? "Tab" : "Shift+Tab";
    QWidget* start = QApplication::focusWidget();
    if (!start || start->window() != dialog)
        return faults;
    start = FocusOwner(start);
    QWidget* last = start;
    QModelIndex lastCell;
    if (auto* view = qobject_cast<QAbstractItemView*>(start))
        lastCell = view->currentIndex();
    QSet<QString> passed = {start->objectName()};
    bool left = false;
    for (int press = 0; press < 3000; ++press) {
        const qsizetype seen = visited.size();
        User::key(dialog, Qt::Key_Tab, forwards ? Qt::NoModifier : Qt::ShiftModifier);
        QTest::qWait(1);
        if (visited.size() != seen)
            return faults;
        QWidget* focus = QApplication::focusWidget();
        if (!focus || focus->window() != dialog) {
            faults << dialog->objectName() + ": " + way + " takes the focus out of the dialog";
            return faults;
        }
        QWidget* owner = FocusOwner(focus);
        auto* view = qobject_cast<QAbstractItemView*>(owner);
        const QModelIndex cell = view ? view->currentIndex() : QModelIndex();
        if (owner == last && (!view || cell == lastCell)) {
            if (qobject_cast<QPlainTextEdit*>(owner) || qobject_cast<QTextEdit*>(owner))
                faults << dialog->objectName() + "." + Named(owner) + ": keeps " + way;
            else if (owner != start || left)
                faults << dialog->objectName() + ": " + way + " stays on " + Named(owner);
            break;
        }
        if (!InSight(focus))
            faults << dialog->objectName() + "." + Named(owner) + ": takes the focus by " + way + " out of sight";
        passed << owner->objectName();
        left = left || owner != start;
        if (owner == start && left)
            break;
        last = owner;
        lastCell = cell;
    }
    for (const QString& name : {QString("cmdOK"), QString("cmdCancel")}) {
        auto* button = dialog->findChild<QPushButton*>(name);
        if (button && button->isVisibleTo(dialog) && button->isEnabled() && button->window() == dialog &&
            !passed.contains(name))
            faults << dialog->objectName() + ": " + way + " never reaches " + name;
    }
    return faults;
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

void Walker::walkDeep(const QString& path, const std::function<void()>& open) {
    m_level = 0;
    m_path = {path};
    m_deep = true;
    m_walking = true;
    open();
    QTest::qWait(20);
    m_walking = false;
    m_deep = false;
    if (QWidget* left = QApplication::activeModalWidget())
        m_faults << path + ": the dialog " + Title(left) + " stays open";
}

void Walker::dialogOpened(QWidget* dialog) {
    const QString path = m_path.join(" > ");
    look(path, dialog);
    lookAtDialog(path, dialog);
    if (dialog->objectName() == "ErrorBox")
        m_faults << path + ": error box \"" + qobject_cast<QMessageBox*>(dialog)->text() + "\"";
    if (dialog->objectName() == "frmPrintPreview") {
        const QString page = dialog->findChild<QLabel*>("lblNumber")->text();
        if (!QRegularExpression("^Page 1 of [1-9][0-9]*$").match(page).hasMatch())
            m_faults << path + ": the preview's page label reads \"" + page + "\"";
        // The page is drawn with a pixel for each of the display's, sharp on a scaled display.
        auto* picture = dialog->findChild<PictureTarget*>("picPrint");
        if (picture->Image().width() != qRound(picture->width() * picture->devicePixelRatioF()))
            m_faults << path + QString(": the preview draws its page %1 pixels wide for %2 on the display")
                                   .arg(picture->Image().width())
                                   .arg(qRound(picture->width() * picture->devicePixelRatioF()));
    }
    const int level = m_level;
    m_level = level + 1;
    m_path.append(Title(dialog));
    const QPointer<QWidget> alive(dialog);
    m_open.append(alive);
    const QString here = m_path.join(" > ");
    if (!IsQtDialog(dialog)) {
        QWidget* focus = QApplication::focusWidget();
        if (focus && focus->window() == dialog && !InSight(focus))
            m_faults << path + ": " + Title(dialog) + " opens with the focus on " + Named(focus) + " out of sight";
        m_path.last() += " (Tab)";
        for (const QString& fault : TabRound(dialog, true, m_visited))
            m_faults << path + ": " + fault;
        m_path.last() = Title(dialog) + " (Shift+Tab)";
        if (alive)
            for (const QString& fault : TabRound(dialog, false, m_visited))
                m_faults << path + ": " + fault;
        m_path.last() = Title(dialog);
    }
    if (!alive)
        m_faults << path + ": a Tab closes the dialog";
    if (alive && level == 0 && !m_deep && !IsMessageBox(dialog))
        pressDataFreeButtons(here, dialog);
    if (alive && m_deep && !IsMessageBox(dialog) && !IsQtDialog(dialog)) {
        // The walk's rows hold data that fits their columns.
        for (DataGrid* grid : dialog->findChildren<DataGrid*>()) {
            if (grid->isVisibleTo(dialog))
                for (const QString& cut : CutCells(grid)) {
                    if (!m_allowedCuts.contains(cut.section('"', 1, 1)))
                        m_faults << path + ": " + cut;
                }
        }
        scrollHeadedGrids(path, dialog);
        openDropDowns(here, dialog);
        if (level < 2 && alive)
            openCellDropDowns(here, dialog);
        if (level < 2 && alive)
            pressEveryButton(here, dialog);
    }
    if (alive && dialog->isVisible())
        closeDialog(here, dialog);
    m_open.removeLast();
    m_path.removeLast();
    m_level = level;
}

void Walker::look(const QString& path, QWidget* window) {
    QTest::qWait(20); // the layouts that showing the window asked for
    m_visited << path + " > " + Title(window);
    if (IsQtDialog(window))
        return;
    for (const QString& fault : LayoutFaults(window) + OffScreenControls(window) + StartsHidden(window))
        m_faults << path + ": " + fault;
    if (window->objectName() == "frmICRAdd") {
        for (const QString& fault : HeadingFaults(window))
            m_faults << path + ": " + fault;
    }
}

// A dialog has no minimise or maximise button (but the print preview, a window of its own) and
// opens centred on the screen, whole.
void Walker::lookAtDialog(const QString& path, QWidget* dialog) {
    if (IsQtDialog(dialog) || dialog->objectName() == "frmPrintPreview")
        return;
    if (HasMinMaxButtons(dialog))
        m_faults << path + ": " + Title(dialog) + " has a minimise or maximise button";
    checkOwner(path, dialog);
    const QRect screen = dialog->screen()->geometry();
    const QRect frame = dialog->frameGeometry();
    if (!screen.contains(frame))
        m_faults << path + ": " + Title(dialog) + " lies partly off the screen";
    const QPoint off = frame.center() - screen.center();
    if (std::abs(off.x()) > 2 || std::abs(off.y()) > 2)
        m_faults << path + ": " + Title(dialog) + QString(" stands %1,%2 off the screen's centre").arg(off.x()).arg(off.y());
}

// The window system keeps a dialog with the window it was opened from: the dialog being walked,
// or the main window.
void Walker::checkOwner(const QString& path, QWidget* dialog) {
    QWidget* opener = m_open.isEmpty() ? frmMDIMain::instance() : m_open.last().data();
    const QWindow* owner = dialog->windowHandle() ? dialog->windowHandle()->transientParent() : nullptr;
    if (opener && owner != opener->windowHandle())
        m_faults << path + ": " + Title(dialog) + " belongs to " +
                        (owner ? owner->objectName() + " \"" + owner->title() + "\"" : QString("no window")) +
                        ", not to " + Title(opener);
}

// Looks at the headings of each grid that has labels for them, as it opens and at each click on
// its scroll bar's arrows, to its right end and back.
void Walker::scrollHeadedGrids(const QString& path, QWidget* window) {
    for (QTableView* grid : window->findChildren<QTableView*>()) {
        if (grid->window() != window || !grid->isVisibleTo(window) || !grid->horizontalHeader()->isHidden())
            continue;
        QScrollBar* bar = grid->horizontalScrollBar();
        GridHeadings headings(grid);
        const auto lookAtHeadings = [&] {
            for (const QString& misfit : headings.misfits()) {
                const QString fault = path + ": " + misfit + QString(" (scrolled to %1)").arg(bar->value());
                if (!m_faults.contains(fault))
                    m_faults << fault;
            }
        };
        lookAtHeadings();
        if (!bar->isVisible())
            continue;
        User::reveal(bar);
        while (User::scrollArrow(bar, true))
            lookAtHeadings();
        while (User::scrollArrow(bar, false))
            lookAtHeadings();
    }
}

// Opens each drop-down box of the dialog with the mouse, looks at the rows of its list and
// closes the list with Esc.
void Walker::openDropDowns(const QString& path, QWidget* window) {
    for (QPointer<QComboBox> combo : window->findChildren<QComboBox*>()) {
        if (!combo || combo->window() != window || !combo->isVisibleTo(window) || !combo->isEnabled() ||
            combo->count() == 0)
            continue;
        // Scrolled to where the click lands: its arrow.
        User::reveal(combo, QPoint(std::max(combo->width() - 8, combo->width() / 2), combo->height() / 2));
        User::press(combo);
        QAbstractItemView* list = combo->view();
        if (!QTest::qWaitFor([&] { return list->isVisible(); }, 1000)) {
            m_faults << path + ": the list of " + combo->objectName() + " does not open";
            continue;
        }
        for (const QString& misfit : DropDownMisfits(combo))
            m_faults << path + ": " + misfit;
        QTest::keyClick(list, Qt::Key_Escape);
        (void)QTest::qWaitFor([&] { return !list->isVisible(); }, 1000);
    }
}

// Opens the cells of each grid's first row for typing with a double click: a drop-down cell's box
// shows its text whole and its list its rows. Enter leaves each cell with the text it held (Esc
// would go on to the dialog, which closes on it).
void Walker::openCellDropDowns(const QString& path, QWidget* window) {
    for (QPointer<DataGrid> grid : window->findChildren<DataGrid*>()) {
        if (!grid || grid->window() != window || !grid->isVisibleTo(window) || grid->Rows() == 0 ||
            !grid->AllowUpdate())
            continue;
        for (int column = 0; grid && column < grid->model()->columnCount(); ++column) {
            if (grid->isColumnHidden(column) || grid->isButton(column))
                continue;
            User::doubleClickCell(grid, 0, column);
            QTest::qWait(10);
            QWidget* focus = QApplication::focusWidget();
            auto* box = focus ? qobject_cast<QComboBox*>(focus->parentWidget()) : nullptr;
            box = box ? box : qobject_cast<QComboBox*>(focus);
            if (box && grid->viewport()->isAncestorOf(box) && box->count() > 0) {
                for (const QString& misfit : TextMisfits(grid->viewport()))
                    m_faults << path + ": " + grid->objectName() + " " + misfit;
                User::press(box);
                QAbstractItemView* list = box->view();
                if (QTest::qWaitFor([&] { return list->isVisible(); }, 1000)) {
                    for (const QString& misfit : DropDownMisfits(box))
                        m_faults << path + ": " + grid->objectName() + " " + misfit;
                    QTest::keyClick(list, Qt::Key_Escape);
                    (void)QTest::qWaitFor([&] { return !list->isVisible(); }, 1000);
                } else {
                    m_faults << path + ": the list of a cell of " + grid->objectName() + " does not open";
                }
            }
            if (focus && grid && grid->viewport()->isAncestorOf(focus))
                User::key(focus, Qt::Key_Return);
        }
    }
}

// Presses each button of the dialog but those that close it or show help, and each button cell of
// its grids' rows; what they open is walked one level further.
void Walker::pressEveryButton(const QString& path, QWidget* window) {
    QPointer<QWidget> alive(window);
    const QStringList kept = m_path;
    for (QPointer<QPushButton> button : window->findChildren<QPushButton*>()) {
        if (!alive)
            break;
        if (!button || button->window() != window || !button->isVisibleTo(window) || !button->isEnabled() ||
            Closes(button))
            continue;
        const QString name = button->objectName().isEmpty() ? button->text() : button->objectName();
        User::reveal(button);
        m_path = {path, name};
        User::press(button);
        QTest::qWait(20);
        m_path = kept;
    }
    for (QPointer<DataGrid> grid : window->findChildren<DataGrid*>()) {
        if (!alive)
            break;
        if (!grid || grid->window() != window || !grid->isVisibleTo(window))
            continue;
        for (int row = 0; grid && row < grid->Rows(); ++row) {
            for (int column = 0; grid && column < grid->model()->columnCount(); ++column) {
                if (grid->isColumnHidden(column) || !grid->isButton(column))
                    continue;
                m_path = {path, QString("%1 row %2 button %3").arg(grid->objectName()).arg(row + 1).arg(column)};
                pressButtonCell(path, grid, row, column);
                QTest::qWait(20);
                m_path = kept;
            }
        }
    }
    if (!alive || !window->isVisible())
        m_faults << path + ": a button closed the dialog";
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

// Every dialog closes by Esc; leaving one that the walk changed asks whether to drop the change,
// and the walk drops it.
void Walker::closeDialog(const QString& path, QWidget* dialog) {
    QPointer<QWidget> d(dialog);
    if (dialog->objectName() == "frmMsgBox" && User::text(dialog, "lblmsg") == "Discard the change?") {
        User::press(Usable(dialog, "cmdOK"));
    } else {
        User::key(dialog, Qt::Key_Escape);
        if (!QTest::qWaitFor([&] { return !d || !d->isVisible(); }, 1000)) {
            m_faults << path + ": does not close by Esc";
            if (QPushButton* closer = d ? Closer(d) : nullptr)
                User::press(closer);
        }
    }
    if (!QTest::qWaitFor([&] { return !d || !d->isVisible(); }, 2000)) {
        m_faults << path + ": does not close";
        if (d)
            User::closeBox(d);
    }
}

// A row's button cell pressed with the keyboard: the row's first cell clicked, the arrow keys to
// the button cell, and Space on it.
void Walker::pressButtonCell(const QString& path, DataGrid* grid, int row, int column) {
    const QHeaderView* header = grid->horizontalHeader();
    int from = -1;
    for (int v = 0; v < header->count() && from < 0; ++v) {
        const int logical = header->logicalIndex(v);
        if (!grid->isColumnHidden(logical) && !grid->isButton(logical))
            from = logical;
    }
    if (from < 0) {
        m_faults << path + ": " + grid->objectName() + " has no cell to start from";
        return;
    }
    User::clickCell(grid, row, from);
    const Qt::Key way = header->visualIndex(column) > header->visualIndex(from) ? Qt::Key_Right : Qt::Key_Left;
    for (int press = 0; press < header->count() && grid->currentIndex().column() != column; ++press)
        User::key(grid, way);
    if (grid->currentIndex() != grid->model()->index(row, column)) {
        m_faults << path + ": the arrow keys do not reach " + grid->objectName() +
                        QString(" row %1 button %2").arg(row + 1).arg(column);
        return;
    }
    QApplication::processEvents();
    if (!InSight(grid))
        m_faults << path + ": " + grid->objectName() +
                        QString(" row %1 button %2 lies out of sight").arg(row + 1).arg(column);
    User::key(grid, Qt::Key_Space);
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
        if (qobject_cast<QDialog*>(w) && w->objectName() != "frmPrintPreview" && HasMinMaxButtons(w))
            m_faults << path + ": " + Title(w) + " has a minimise or maximise button";
        if (qobject_cast<QDialog*>(w))
            checkOwner(path, w);
        QPointer<QWidget> window(w);
        User::closeBox(w);
        if (!QTest::qWaitFor([&] { return !window || !window->isVisible(); }, 2000))
            m_faults << path + ": " + Title(w) + " does not close";
    }
}

void CloseList(QWidget* list) {
    QWidget* close = User::find(list, "cmdExit");
    User::reveal(close);
    User::press(close);
}

Walker& WalkingProgram::walker() {
    if (!m_walker)
        m_walker = std::make_unique<Walker>(frmMDIMain::instance()->MDIClient());
    return *m_walker;
}

void WalkingProgram::expectWalked(int windows) {
    std::cout << "Windows visited (" << walker().visited().size() << "):\n";
    for (const QString& visit : walker().visited())
        std::cout << "  " << visit.toStdString() << "\n";
    EXPECT_TRUE(walker().faults().isEmpty()) << walker().faults().join('\n').toStdString();
    if (windows >= 0)
        EXPECT_EQ(walker().visited().size(), windows);
}
