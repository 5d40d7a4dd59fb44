#include "core/ui/textlimit.h"
#include "core/data/state.h"
#include "core/ui/frmMsgBox.h"
#include "core/ui/textcontrol.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QValidator>

namespace {

// Told once the box has finished refusing the paste.
void TellRefused(QWidget* box, int maxLength, bool lines, int helpId) {
    const QString limit = "This box holds at most " + QString::number(maxLength) + " characters" +
                          (lines ? ", a line break counting as two." : ".");
    QMetaObject::invokeMethod(
        box,
        [box, limit, helpId] {
            frmMsgBox msg(box->window());
            msg.Display("The pasted text does not fit and was not inserted." + gCrLf + limit, "User Alert", helpId,
                        false, false, false, false);
        },
        Qt::QueuedConnection);
}

// Refuses any text longer than the limit. A change that inserts more than one character at once
// is a paste, and its refusal is told.
class LengthValidator : public QValidator {
public:
    LengthValidator(QLineEdit* box, int maxLength, int helpId)
        : QValidator(box), m_box(box), m_maxLength(maxLength), m_helpId(helpId), m_shown(box->text()) {
        connect(box, &QLineEdit::textChanged, this, [this](const QString& text) { m_shown = text; });
    }

    State validate(QString& input, int&) const override {
        if (input.size() <= m_maxLength)
            return Acceptable;
        qsizetype prefix = 0;
        while (prefix < input.size() && prefix < m_shown.size() && input[prefix] == m_shown[prefix])
            ++prefix;
        qsizetype suffix = 0;
        while (suffix < input.size() - prefix && suffix < m_shown.size() - prefix &&
               input[input.size() - 1 - suffix] == m_shown[m_shown.size() - 1 - suffix])
            ++suffix;
        if (input.size() - prefix - suffix > 1)
            TellRefused(m_box, m_maxLength, false, m_helpId);
        return Invalid;
    }

private:
    QLineEdit* m_box;
    int m_maxLength;
    int m_helpId;
    QString m_shown;
};

// The text a key types into a multi-line box: a line break for Enter.
QString TypedText(const QKeyEvent* key) {
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
        return QStringLiteral("\r\n");
    const QString text = key->text();
    return text.isEmpty() || text.at(0).unicode() < 32 || text.at(0).unicode() == 127 ? QString() : text;
}

} // namespace

void LimitLength(QLineEdit* box, int maxLength, int helpId) {
    box->setValidator(new LengthValidator(box, maxLength, helpId));
}

LimitedTextEdit::LimitedTextEdit(int maxLength, int helpId, QWidget* parent)
    : QPlainTextEdit(parent), m_maxLength(maxLength), m_helpId(helpId) {}

qsizetype LimitedTextEdit::lengthWith(const QString& inserted) const {
    const QString selected = textCursor().selectedText().replace(QChar::ParagraphSeparator, '\n');
    return StoredLines(toPlainText()).size() - StoredLines(selected).size() +
           StoredLines(QString(inserted).replace(gCrLf, "\n")).size();
}

void LimitedTextEdit::keyPressEvent(QKeyEvent* event) {
    const QString typed = TypedText(event);
    if (!typed.isEmpty() && !event->matches(QKeySequence::Paste) && lengthWith(typed) > m_maxLength) {
        QApplication::beep();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void LimitedTextEdit::insertFromMimeData(const QMimeData* source) {
    if (source->hasText() && lengthWith(source->text()) > m_maxLength) {
        TellRefused(this, m_maxLength, true, m_helpId);
        return;
    }
    QPlainTextEdit::insertFromMimeData(source);
}
