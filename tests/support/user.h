#pragma once
#include <QPoint>
#include <QString>
#include <QStringList>
#include <Qt>

class QAbstractItemView;
class QComboBox;
class QTableView;
class QWidget;

// What a user can do in the running program, and nothing more: menu items and icon-bar buttons
// chosen with the mouse, mouse clicks on visible controls at their place, typed keys. Each step
// fails the test when its control is hidden, disabled or outside its window (clipped away by the
// controls around it), as a user could not reach it either. A step that opens a modal dialog
// returns when the dialog has closed: queue what to do in it first (Modal::next).
namespace User {

// Chooses a menu item of the main window by its captions as shown, without the '&' marks, the
// menus separated by '/': "VORNA/ICRs...", "Tools/CommLog Utilities/Export...".
void menu(const QString& path);
// The same with the captions one by one, for a caption that holds a '/' ("Crime Codes/Descriptions...").
void menu(const QStringList& captions);
// Presses a button of the icon bar by the letters on its face: "CL", "DJ", "ICR", "PER", "HSG",
// "VEH", "WPN", "TRF", "FI".
void icon(const QString& face);

// Clicks a control at its centre.
void press(QWidget* control);
// Clicks the control of the window found by object name or by its caption as shown (without '&').
void press(QWidget* window, const QString& nameOrCaption);
// Clicks into a box and types the text at the end of what it holds.
void type(QWidget* box, const QString& text);
// Clicks into a box, selects what it holds and types the text over it.
void retype(QWidget* box, const QString& text);
// Presses a key on the control that has the focus in the control's window.
void key(QWidget* control, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Types the text on the control that has the focus in the control's window, without clicking.
void keys(QWidget* control, const QString& text);
// Turns the mouse wheel over the control's centre by notches (positive: away from the user, up),
// as the window system delivers it to the widget under the pointer.
void wheel(QWidget* control, int notches);
// Closes a window with its title bar's close box.
void closeBox(QWidget* window);

// Opens a drop-down list with the mouse on its arrow and takes the row showing that text with the
// arrow keys and Return.
void choose(QComboBox* box, const QString& text);

// Scrolls the pages around the control with clicks on their scroll bars' arrows, as a user does,
// until the point of the control (its centre by default) lies in view with some room around it.
void reveal(QWidget* control);
void reveal(QWidget* control, QPoint at);

// Clicks a cell of a grid or list (scrolled into view first, as a user scrolls); for a grid's
// button column this presses the row's button.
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
