#include "core/ui/typingrule.h"
#include "core/ui/boxrule.h"
#include "core/ui/programrule.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QScopedValueRollback>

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

// The one-line text box with a rule that keys sent to the object go into.
QLineEdit* RuledBox(QObject* object) {
    auto* box = qobject_cast<QLineEdit*>(object);
    if (QComboBox* combo = EditableCombo(object))
        box = combo->lineEdit();
    return box && !box->isReadOnly() && BoxRuleValidator::Find(box) ? box : nullptr;
}

// The characters that the box has room for once its selection is replaced.
qsizetype Room(const QLineEdit* box) {
    return BoxRuleValidator::Find(box)->maxLength() - box->text().size() + box->selectedText().size();
}

bool IsPasteKey(const QKeyEvent* key) {
    static const QList<QKeySequence> kPaste = QKeySequence::keyBindings(QKeySequence::Paste);
    return kPaste.contains(QKeySequence(key->keyCombination()));
}

void Paste(QLineEdit* box, QClipboard::Mode mode) {
    box->insert(BoxRuleValidator::Find(box)->fitted(QGuiApplication::clipboard()->text(mode), Room(box)));
}

// The box's own context menu, its Paste pasting as Ctrl+V does.
void ShowContextMenu(QLineEdit* box, QPoint at) {
    const std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
    for (QAction* paste : menu->actions()) {
        if (paste->text().section('\t', 0, 0) != QLineEdit::tr("&Paste"))
            continue;
        QObject::disconnect(paste, &QAction::triggered, nullptr, nullptr);
        QObject::connect(paste, &QAction::triggered, box, [box] { Paste(box, QClipboard::Clipboard); });
    }
    menu->exec(at);
}

class TypingRule : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Show:
            // A one-line box without a rule of its own takes the first line of what comes in and no
            // control character, within its own maximum length. A date or time box has its mask.
            if (auto* box = qobject_cast<QLineEdit*>(watched);
                box && !box->validator() && box->inputMask().isEmpty() &&
                !qobject_cast<QAbstractSpinBox*>(box->parentWidget()))
                BoxRuleValidator::Of(box);
            return false;
        case QEvent::FocusIn:
            if (QComboBox* combo = EditableCombo(watched)) {
                const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
                if (reason == Qt::MouseFocusReason)
                    m_clicked = combo;
                // The box that its window gave the focus: the user has not been in it yet.
                m_given = reason == Qt::OtherFocusReason || reason == Qt::ActiveWindowFocusReason ? combo : nullptr;
            }
            return false;
        case QEvent::MouseButtonPress:
            if (QComboBox* combo = EditableCombo(watched); combo && combo == m_given)
                m_clicked = combo;
            m_given = nullptr;
            return false;
        case QEvent::MouseButtonRelease: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (QLineEdit* box = RuledBox(watched);
                box && mouse->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
                Paste(box, QClipboard::Selection);
                return true;
            }
            // The release of the click that gave the focus; one that went elsewhere (to the list
            // that a click on the arrow opened) ends it too, so a later click places the cursor.
            if (!watched->isWidgetType() || !m_clicked)
                return false;
            if (QComboBox* combo = EditableCombo(watched); combo == m_clicked && !combo->lineEdit()->hasSelectedText())
                combo->lineEdit()->selectAll();
            m_clicked = nullptr;
            return false;
        }
        case QEvent::ShortcutOverride:
            // The box takes its paste key itself, before any shortcut.
            if (RuledBox(watched) && IsPasteKey(static_cast<QKeyEvent*>(event))) {
                event->accept();
                return true;
            }
            return false;
        case QEvent::KeyPress: {
            if (EditableCombo(watched) == m_given)
                m_given = nullptr;
            QLineEdit* box = RuledBox(watched);
            if (!box || !IsPasteKey(static_cast<QKeyEvent*>(event)))
                return false;
            Paste(box, QClipboard::Clipboard);
            return true;
        }
        case QEvent::ContextMenu: {
            QLineEdit* box = RuledBox(watched);
            if (!box || box != watched || box->contextMenuPolicy() != Qt::DefaultContextMenu)
                return false;
            ShowContextMenu(box, static_cast<QContextMenuEvent*>(event)->globalPos());
            return true;
        }
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            return !m_forwarding && watched->isWidgetType() &&
                   dropAsCopy(static_cast<QWidget*>(watched), static_cast<QDropEvent*>(event));
        default:
            return false;
        }
    }

private:
    // Hands a drop that comes from elsewhere on to the widget as a copy of what the widget takes of
    // it; true when it was handed on or refused.
    bool dropAsCopy(QWidget* target, QDropEvent* drop) {
        if (drop->source() == target || !drop->mimeData()->hasText())
            return false;
        QString text = drop->mimeData()->text();
        if (QLineEdit* box = RuledBox(target)) {
            const BoxRuleValidator* rule = BoxRuleValidator::Find(box);
            text = rule->fitted(text, rule->maxLength() - box->text().size());
            if (text.isEmpty() || !(drop->possibleActions() & Qt::CopyAction)) {
                drop->ignore();
                return true;
            }
        } else if (drop->possibleActions() == Qt::CopyAction) {
            return false;
        } else if (!(drop->possibleActions() & Qt::CopyAction)) {
            drop->ignore();
            return true;
        }
        QMimeData copy;
        copy.setText(text);
        const QScopedValueRollback<bool> forwarding(m_forwarding, true);
        std::unique_ptr<QDropEvent> again;
        if (drop->type() == QEvent::Drop)
            again = std::make_unique<QDropEvent>(drop->position(), Qt::CopyAction, &copy, drop->buttons(),
                                                 drop->modifiers());
        else if (drop->type() == QEvent::DragEnter)
            again = std::make_unique<QDragEnterEvent>(drop->position().toPoint(), Qt::CopyAction, &copy,
                                                      drop->buttons(), drop->modifiers());
        else
            again = std::make_unique<QDragMoveEvent>(drop->position().toPoint(), Qt::CopyAction, &copy, drop->buttons(),
                                                     drop->modifiers());
        QCoreApplication::sendEvent(target, again.get());
        drop->setDropAction(again->dropAction());
        drop->setAccepted(again->isAccepted());
        return true;
    }

    // The drop-down box that a mouse press has just given the focus.
    QPointer<QComboBox> m_clicked;
    // The drop-down box that its window gave the focus, until the user clicks or types.
    QPointer<QComboBox> m_given;
    // True while a drop is handed on as a copy.
    bool m_forwarding = false;
};

} // namespace

void InstallTypingRule() {
    InstallProgramRule<TypingRule>();
}
