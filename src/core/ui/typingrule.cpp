#include "core/ui/typingrule.h"
#include "core/ui/programrule.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>

#include <memory>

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

// The box's own context menu, its Paste typing the clipboard's text as Ctrl+V does.
void ShowContextMenu(QLineEdit* box, QPoint at) {
    const std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
    for (QAction* paste : menu->actions()) {
        if (paste->text().section('\t', 0, 0) != QLineEdit::tr("&Paste"))
            continue;
        QObject::disconnect(paste, &QAction::triggered, nullptr, nullptr);
        QObject::connect(paste, &QAction::triggered, box,
                         [box] { TypeText(box, box, QGuiApplication::clipboard()->text()); });
    }
    menu->exec(at);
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
            // The release of the click that gave the focus; one that went elsewhere (to the list
            // that a click on the arrow opened) ends it too, so a later click places the cursor.
            if (!watched->isWidgetType() || !m_clicked)
                return false;
            if (QComboBox* combo = EditableCombo(watched); combo == m_clicked && !combo->lineEdit()->hasSelectedText())
                combo->lineEdit()->selectAll();
            m_clicked = nullptr;
            return false;
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            QLineEdit* box = key->matches(QKeySequence::Paste) ? TypedBox(watched) : nullptr;
            if (!box || box->isReadOnly())
                return false;
            TypeText(watched, box, QGuiApplication::clipboard()->text());
            return true;
        }
        case QEvent::ContextMenu: {
            QLineEdit* box = qobject_cast<QLineEdit*>(watched);
            if (!box || box->isReadOnly() || box->contextMenuPolicy() != Qt::DefaultContextMenu)
                return false;
            ShowContextMenu(box, static_cast<QContextMenuEvent*>(event)->globalPos());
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
