#include "core/ui/typingrule.h"
#include "core/ui/programrule.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>

namespace {

// The editable drop-down box whose text box the widget is, or which it is.
QComboBox* EditableCombo(QObject* object) {
    auto* combo = qobject_cast<QComboBox*>(object);
    if (!combo)
        if (auto* edit = qobject_cast<QLineEdit*>(object))
            combo = qobject_cast<QComboBox*>(edit->parentWidget());
    return combo && combo->isEditable() && combo->lineEdit() ? combo : nullptr;
}

// The one-line text box that keys sent to the object go into.
QLineEdit* TypedBox(QObject* object) {
    if (QComboBox* combo = EditableCombo(object))
        return combo->lineEdit();
    return qobject_cast<QLineEdit*>(object);
}

void TypeText(QObject* receiver, QLineEdit* box, const QString& text) {
    // No box holds more than a line of 32767 characters.
    const QString line = text.section(QRegularExpression("[\r\n]"), 0, 0).left(32767);
    for (const QChar ch : line) {
        if (box->text().size() >= box->maxLength() && !box->hasSelectedText())
            return;
        const int code = ch.unicode() < 128 ? ch.toUpper().unicode() : int(Qt::Key_unknown);
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent key(type, code, Qt::NoModifier, QString(ch));
            QCoreApplication::sendEvent(receiver, &key);
        }
    }
}

class TypingRule : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::FocusIn:
            if (QComboBox* combo = EditableCombo(watched);
                combo && static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason)
                m_clicked = combo;
            return false;
        case QEvent::MouseButtonRelease:
            if (QComboBox* combo = EditableCombo(watched); combo && combo == m_clicked) {
                m_clicked = nullptr;
                if (!combo->lineEdit()->hasSelectedText())
                    combo->lineEdit()->selectAll();
            }
            return false;
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            QLineEdit* box = key->matches(QKeySequence::Paste) ? TypedBox(watched) : nullptr;
            if (!box || box->isReadOnly())
                return false;
            TypeText(watched, box, QGuiApplication::clipboard()->text());
            return true;
        }
        default:
            return false;
        }
    }

private:
    // The drop-down box that a mouse press has just given the focus.
    QPointer<QComboBox> m_clicked;
};

} // namespace

void InstallTypingRule() {
    InstallProgramRule<TypingRule>();
}
