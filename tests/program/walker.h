#pragma once
#include "support/runningprogram.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <memory>

class DataGrid;
class QMdiArea;
class QWidget;

// Walks the windows of the running program as a user meets them: opens a window or dialog through
// a menu item or an icon-bar button, looks at it (no error box, every text whole, no control over
// another), presses the buttons of it that need no data (Add, Find, Search, Print) and looks at
// what those open, then closes everything the way a user does (a child window by Close or Esc,
// every dialog by Esc) and checks that no child window or dialog is left behind. Every dialog met
// must lack minimise and maximise buttons (the print preview has them), stand centred on the
// screen, whole, and belong to the window it was opened from (the main window, or the dialog being
// walked); it opens with its focus in sight, and Tab and Shift+Tab each go once round it through
// OK and Cancel, no box keeping the key and every control they reach lying in sight.
//
// Walked in depth (walkDeep), an editor opened on filled rows is gone through to the last level:
// its drop-down boxes and its grids' drop-down cells are opened and their rows looked at, its
// grids' button cells are pressed with Space (reached by the arrow keys) and every other button of
// it with the mouse, and the same is done in each dialog that those open; the dialogs these open
// in turn are looked at, their drop-down lists opened, and closed.
class Walker : public QObject {
public:
    explicit Walker(QMdiArea* children);

    // Runs `open` (a menu item or an icon-bar button pressed) under the name `path`, and walks
    // whatever it opened.
    void walk(const QString& path, const std::function<void()>& open);

    // "path > window title (objectName)" of every window and dialog looked at, in order.
    const QStringList& visited() const { return m_visited; }
    // Everything wrong that the walk met: error boxes, cut texts, overlaps, windows left open,
    // preview page labels that do not read "Page 1 of N".
    const QStringList& faults() const { return m_faults; }

    // Runs `open`, which opens an editor (a modal dialog) on filled rows, and walks it in depth.
    void walkDeep(const QString& path, const std::function<void()>& open);

    // Looks at a window that is already open.
    void look(const QString& path, QWidget* window);

    // A free text of the walk's data that a grid's column may cut (one that is long by design).
    void allowCut(const QString& text) { m_allowedCuts << text; }

private:
    void poll();
    void dialogOpened(QWidget* dialog);
    void pressDataFreeButtons(const QString& path, QWidget* window);
    void lookAtDialog(const QString& path, QWidget* dialog);
    void checkOwner(const QString& path, QWidget* dialog);
    void scrollHeadedGrids(const QString& path, QWidget* window);
    void openDropDowns(const QString& path, QWidget* window);
    void openCellDropDowns(const QString& path, QWidget* window);
    void pressEveryButton(const QString& path, QWidget* window);
    void closeDialog(const QString& path, QWidget* dialog);
    void pressButtonCell(const QString& path, DataGrid* grid, int row, int column);
    void closeChild(const QString& path, QWidget* child);
    void walkNewChildren(const QString& path);
    void walkNewTopLevels(const QString& path, const QList<QWidget*>& before);

    QMdiArea* m_children;
    QTimer m_timer;
    QList<QPointer<QWidget>> m_seen;
    QStringList m_path; // what opened the dialogs now being walked
    QList<QPointer<QWidget>> m_open; // the dialogs now being walked, the last opened last
    int m_level = 0;    // 0 while walking what a menu item or icon opened, 1 one level down, ...
    bool m_walking = false;
    bool m_deep = false;
    QStringList m_visited;
    QStringList m_faults;
    QStringList m_allowedCuts;
};

// Presses a list window's Close, scrolled to first where the window is larger than the main
// window's area.
void CloseList(QWidget* list);

// The running program walked: the walker over its child windows, made at the first use.
class WalkingProgram : public RunningProgram {
protected:
    Walker& walker();
    // Lists the windows looked at and fails on every fault the walk met; a count of windows, when
    // given, must be the number looked at.
    void expectWalked(int windows = -1);

private:
    std::unique_ptr<Walker> m_walker;
};
