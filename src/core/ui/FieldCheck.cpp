#include "core/ui/FieldCheck.h"
#include "core/data/state.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QScopedValueRollback>
#include <QTimer>
#include <QWidget>

namespace {

const char* const kSkipsChecks = "skipsFieldCheck";

// True while a check runs or puts the focus back: focus moves then are no leaving of a box.
bool s_quiet = false;

// The window that a control belongs to: a dialog, or a child window of the main window.
QWidget* FormOf(QWidget* w) {
    for (; w; w = w->parentWidget()) {
        if (w->isWindow() || qobject_cast<QMdiSubWindow*>(w))
            return w;
    }
    return nullptr;
}

} // namespace

FieldCheck::FieldCheck(QWidget* box, Check check) : QObject(box), m_box(box), m_check(std::move(check)) {
    // A text dropped into a box that does not have the focus is checked as if the box was left.
    if (auto* line = qobject_cast<QLineEdit*>(box))
        connect(line, &QLineEdit::textEdited, this, [this, line] { m_due = m_due || !line->hasFocus(); });
}

void FieldCheck::Install(QWidget* box, Check check) {
    static bool tracking = false;
    if (!tracking) {
        QObject::connect(qApp, &QApplication::focusChanged, qApp, &FieldCheck::FocusChanged);
        tracking = true;
    }
    new FieldCheck(box, std::move(check));
}

void FieldCheck::SkipChecks(QWidget* control) {
    control->setProperty(kSkipsChecks, true);
}

// The check of the box that holds w, if any.
static FieldCheck* CheckOf(QWidget* w) {
    const QWidget* form = FormOf(w);
    for (; w && w != form; w = w->parentWidget()) {
        if (auto* check = w->findChild<FieldCheck*>(QString(), Qt::FindDirectChildrenOnly))
            return check;
    }
    return nullptr;
}

void FieldCheck::FocusChanged(QWidget* old, QWidget* now) {
    if (s_quiet || gMsgBoxShown || !old || !now)
        return;
    QWidget* form = FormOf(now);
    if (FormOf(old) != form)
        return;
    FieldCheck* arrived = CheckOf(now);
    if (arrived)
        arrived->m_due = false;
    FieldCheck* left = CheckOf(old);
    if (left && left != arrived)
        left->m_due = true;
    if (!now->property(kSkipsChecks).toBool())
        QTimer::singleShot(0, form, [form] { RunDue(form); });
}

bool FieldCheck::RunDue(QWidget* form) {
    if (s_quiet || gMsgBoxShown)
        return true;
    for (FieldCheck* check : form->findChildren<FieldCheck*>()) {
        if (check->m_due && FormOf(check->m_box) == form) {
            check->m_due = false;
            if (!check->run())
                return false;
        }
    }
    return true;
}

bool FieldCheck::Passes(QWidget* window) {
    QWidget* form = FormOf(window);
    if (!RunDue(form))
        return false;
    FieldCheck* focused = CheckOf(form->focusWidget());
    return !focused || s_quiet || gMsgBoxShown || focused->run();
}

bool FieldCheck::run() {
    if (!m_box->isVisible())
        return true;
    QScopedValueRollback<bool> quiet(s_quiet, true);
    if (m_check())
        return true;
    m_box->setFocus(Qt::OtherFocusReason);
    return false;
}
