#include "core/ui/textstartrule.h"
#include "core/ui/programrule.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>

namespace {

// A drop-down box that takes typing keeps the focus itself and hands the keys to its text box.
bool BeingTyped(const QLineEdit* box) {
    const auto* combo = qobject_cast<const QComboBox*>(box->parentWidget());
    return box->hasFocus() || (combo && combo->lineEdit() == box && combo->hasFocus());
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
        if (!box)
            return false;
        if (event->type() == QEvent::Polish) {
            // A text put into a box moves its cursor behind the text.
            connect(box, &QLineEdit::cursorPositionChanged, box, [box](int, int now) {
                if (now != 0)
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
