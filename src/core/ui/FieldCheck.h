#pragma once
#include <QObject>
#include <functional>

class QWidget;

// The check of a box that runs when the focus leaves it for another control of its window (a
// dialog, or a child window of the main window). A check shows its own message; when it fails the
// focus goes back to the box. Leaving a box for a control that skips checks (the Cancel buttons)
// runs nothing until the focus moves on from there to a control that does not skip. A one-line box
// whose text the user changed without being in it (a drop) is due as if it was left. Nothing runs
// while the shared message box is shown.
//
// Every button that accepts a window calls Passes first: it runs the check that is still due, or
// the check of the box that has the focus, so that a failed check keeps the window open.
class FieldCheck : public QObject {
    Q_OBJECT
public:
    using Check = std::function<bool()>;

    static void Install(QWidget* box, Check check);
    static void SkipChecks(QWidget* control);
    static bool Passes(QWidget* window);

private:
    FieldCheck(QWidget* box, Check check);
    static void FocusChanged(QWidget* old, QWidget* now);
    static bool RunDue(QWidget* form);
    bool run();

    QWidget* m_box;
    Check m_check;
    bool m_due = false;
};
