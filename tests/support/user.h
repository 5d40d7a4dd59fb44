#pragma once
#include <QPoint>
#include <QString>
#include <QStringList>
#include <Qt>
#include <functional>

class QAbstractItemView;
class QComboBox;
class QScrollBar;
class QTableView;
class QWidget;

// What a user can do in the running program, and nothing more: menu items and icon-bar buttons
// chosen with the mouse, mouse clicks on visible controls at their place, typed keys, the close box.
// A click lands where the window system would send it: on the widget at the click point. The step
// fails the test, naming what is in the way, when its control is hidden, disabled, without size,
// outside its window (clipped away by the controls around it), covered by another widget or window,
// or behind a modal dialog or an open list. Keys go to the control that has the keyboard focus, and
// the step fails when that control is not inside the window the step names. A step that opens a
// modal dialog returns when the dialog has closed: queue what to do in it first (nextDialog).
namespace User {

// Acts on the next modal dialog that opens (one not acted on before), from inside it: the action
// uses the steps below on the dialog's controls.
void nextDialog(std::function<void(QWidget* dialog)> action);
// Waits until every queued dialog action has run; false on timeout.
bool dialogsDone(int timeoutMs = 10000);
// The text that a label, box or button of the window shows, by object name.
QString text(QWidget* window, const QString& name);
// Every label text of the window, in creation order.
QStringList labels(QWidget* window);

// Chooses a menu item of the main window by its captions as shown, without the '&' marks, the
// menus separated by '/': "VORNA/ICRs...", "Tools/CommLog Utilities/Export...".
void menu(const QString& path);
// The same with the captions one by one, for a caption that holds a '/' ("Crime Codes/Descriptions...").
void menu(const QStringList& captions);
// Presses a button of the icon bar by the letters on its face: "CL", "DJ", "ICR", "PER", "HSG",
// "VEH", "WPN", "TRF", "FI".
void icon(const QString& face);

// Clicks a control at its centre; false when no user could (the test has failed then).
bool press(QWidget* control);
// Clicks the control of the window found by object name or by its caption as shown (without '&').
void press(QWidget* window, const QString& nameOrCaption);
// Clicks into a box and types the text at the end of what it holds.
void type(QWidget* box, const QString& text);
// Clicks into a box, selects what it holds and types the text over it.
void retype(QWidget* box, const QString& text);
// Presses a key; the control that has the keyboard focus must be inside the control's window.
void key(QWidget* control, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Types the text on the control that has the focus in the control's window, without clicking.
void keys(QWidget* control, const QString& text);
// Turns the mouse wheel over the control's centre by notches (positive: away from the user, up),
// as the window system delivers it to the widget under the pointer.
void wheel(QWidget* control, int notches);
// Drops text dragged from another box or window onto the control at its centre, as the window
// system delivers a drop to the widget under the pointer: it enters, moves and drops, offering a
// copy or a move, with the keys held (Shift proposes the move, as a drag between boxes of the
// program does on X11). The action the widget answered (Qt::IgnoreAction when it took no drop);
// the box the text came from removes it only on Qt::MoveAction.
Qt::DropAction drop(QWidget* control, const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Clicks the middle button into the control at its centre, which pastes the window system's
// selection where it has one.
void middleClick(QWidget* control);
// Closes a window with the close box of its title bar: a child window of the main window, a dialog
// or the main window itself.
void closeBox(QWidget* window);

// Right-clicks the control and chooses the item of the context menu that opens ("Paste").
void contextMenu(QWidget* control, const QString& caption);

// Opens a drop-down list with the mouse on its arrow and takes the row showing that text with the
// arrow keys and Return.
void choose(QComboBox* box, const QString& text);

// Scrolls the pages around the control with clicks on their scroll bars' arrows, as a user does,
// until the point of the control (its centre by default) lies in view with some room around it.
void reveal(QWidget* control);
void reveal(QWidget* control, QPoint at);
// Clicks an arrow of a scroll bar once: the one that scrolls forward (right or down) or back;
// false when the bar did not move.
bool scrollArrow(QScrollBar* bar, bool forward);

// Clicks a cell of a grid or list (scrolled into view first with the scroll bars' arrows, as a user
// scrolls); for a grid's button column this presses the row's button. A hidden row or column fails.
void clickCell(QAbstractItemView* view, int row, int column);
void doubleClickCell(QAbstractItemView* view, int row, int column);
// Clicks a grid row's record selector, the strip at the row's left.
void clickRowSelector(QTableView* view, int row);
// Clicks the cell, types the text into it and presses Return.
void typeInCell(QAbstractItemView* view, int row, int column, const QString& text);

// The control of that object name or caption inside the window; fails the test when there is none.
QWidget* find(QWidget* window, const QString& nameOrCaption);
template <class T> T* find(QWidget* window, const QString& nameOrCaption) {
    return qobject_cast<T*>(find(window, nameOrCaption));
}
// The main window's active child window (the form inside it), or nullptr.
QWidget* activeWindow();
// The child windows that the main window shows.
int childWindowCount();

} // namespace User
