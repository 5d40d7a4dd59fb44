#include "core/ui/textstartrule.h"
#include "core/ui/programrule.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>

namespace {

// The box has the focus of its window (which need not be the active one); a drop-down box that
// takes typing keeps the focus itself and hands the keys to its text box.
bool BeingTyped(const QLineEdit* box) {
    const QWidget* focus = box->window()->focusWidget();
    const auto* combo = qobject_cast<const QComboBox*>(box->parentWidget());
    return focus && (focus == box || (combo && combo == focus && combo->lineEdit() == box));
}

// A grid's cell box is made to be typed into, and goes when the typing ends.
bool InCell(const QWidget* box) {
    for (const QWidget* w = box->parentWidget(); w && !w->isWindow(); w = w->parentWidget()) {
        if (qobject_cast<const QAbstractItemView*>(w))
            return true;
    }
    return false;
}

void ShowStart(QLineEdit* box) {
    if (!BeingTyped(box))
        box->setCursorPosition(0);
}

class TextStartRule : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Polish && event->type() != QEvent::FocusOut)
            return false;
        auto* box = qobject_cast<QLineEdit*>(watched);
        if (auto* combo = qobject_cast<QComboBox*>(watched); combo && event->type() == QEvent::FocusOut)
            box = combo->lineEdit();
        if (!box || InCell(box))
            return false;
        if (event->type() == QEvent::Polish) {
            // A text put into a box moves its cursor behind the text; a selection made for the
            // next typing stays.
            connect(box, &QLineEdit::cursorPositionChanged, box, [box](int, int now) {
                if (now != 0 && !box->hasSelectedText())
                    ShowStart(box);
            });
            ShowStart(box);
            return false;
        }
        // The box stays the one typed into while a list or another window is in front of it. Its
        // own handling of the focus's leaving (a field check, a select-all) comes first.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            QMetaObject::invokeMethod(box, [box] { ShowStart(box); }, Qt::QueuedConnection);
        return false;
    }
};

} // namespace

void InstallTextStartRule() {
    InstallProgramRule<TextStartRule>();
}
