/*
 * Measures what the text would become before an insertion happens, and lets the base class insert
 * only if that fits. Typing and pasting share the measure in lengthWith but refuse differently: a
 * key beeps, a paste brings a message. One-line boxes leave the limit to their BoxRuleValidator.
 */
#include "core/ui/textlimit.h"
#include "core/data/state.h"
#include "core/ui/boxrule.h"
#include "core/ui/frmMsgBox.h"
#include "core/ui/textcontrol.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>

void TellPasteRefused(QWidget* box, int maxLength, bool lines, int helpId) {
    const QString limit = "This box holds at most " + QString::number(maxLength) + " characters" +
                          (lines ? ", a line break counting as two." : ".");
    // Queued, so the message box opens after the paste handler has returned; with the box as
    // context, the call is dropped if the box is destroyed first.
    QMetaObject::invokeMethod(
        box,
        [box, limit, helpId] {
            frmMsgBox msg(box->window());
            msg.Display("The pasted text does not fit and was not inserted." + gCrLf + limit, "User Alert", helpId,
                        false, false, false, false);
        },
        Qt::QueuedConnection);
}

namespace {

// The text a key types into a multi-line box: a line break for Enter.
QString TypedText(const QKeyEvent* key) {
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
        return QStringLiteral("\r\n");
    const QString text = key->text();
    // Backspace, Delete and Ctrl combinations yield control characters or nothing, so they pass
    // even in a full box.
    return text.isEmpty() || text.at(0).unicode() < 32 || text.at(0).unicode() == 127 ? QString() : text;
}

} // namespace

void LimitLength(QLineEdit* box, int maxLength, int helpId) {
    BoxRuleValidator::Of(box)->refuseBeyond(maxLength, helpId);
}

LimitedTextEdit::LimitedTextEdit(int maxLength, int helpId, QWidget* parent)
    : QPlainTextEdit(parent), m_maxLength(maxLength), m_helpId(helpId) {}

qsizetype LimitedTextEdit::lengthWith(const QString& inserted) const {
    // A cursor's selection marks line breaks with paragraph separators, which StoredLines would
    // not count as two. Replacing "b\nc" in "ab\ncd" by "x" gives 6 - 4 + 1 = 3.
    const QString selected = textCursor().selectedText().replace(QChar::ParagraphSeparator, '\n');
    return StoredLines(toPlainText()).size() - StoredLines(selected).size() +
           StoredLines(QString(inserted).replace(gCrLf, "\n")).size();
}

void LimitedTextEdit::keyPressEvent(QKeyEvent* event) {
    const QString typed = TypedText(event);
    // Reaching the limit exactly is allowed. The paste key is left to insertFromMimeData.
    if (!typed.isEmpty() && !event->matches(QKeySequence::Paste) && lengthWith(typed) > m_maxLength) {
        QApplication::beep();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void LimitedTextEdit::insertFromMimeData(const QMimeData* source) {
    if (source->hasText() && lengthWith(source->text()) > m_maxLength) {
        TellPasteRefused(this, m_maxLength, true, m_helpId);
        return;
    }
    QPlainTextEdit::insertFromMimeData(source);
}
