/*
 * Tries the widget as each of the three editor kinds and calls that kind's own function; a null
 * pointer or another widget falls through to an empty text or no change. Line breaks are not
 * converted on the way, so callers apply StoredLines and ShownLines themselves.
 */
#include "core/ui/textcontrol.h"
#include "core/data/state.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

QString ControlText(const QWidget* control) {
    if (auto* line = qobject_cast<const QLineEdit*>(control))
        return line->text();
    if (auto* text = qobject_cast<const QTextEdit*>(control))
        return text->toPlainText();
    if (auto* plain = qobject_cast<const QPlainTextEdit*>(control))
        return plain->toPlainText();
    return {};
}

void SetControlText(QWidget* control, const QString& text) {
    if (auto* line = qobject_cast<QLineEdit*>(control))
        line->setText(text);
    else if (auto* edit = qobject_cast<QTextEdit*>(control))
        edit->setPlainText(text);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(control))
        plain->setPlainText(text);
}

namespace {

template <class Edit> void SelectInDocument(Edit* edit, int start, int length) {
    QTextCursor cursor = edit->textCursor();
    // The count includes the closing paragraph mark, which no cursor can pass: "abc" counts 4, so
    // start 2 with length 5 selects from 2 to 3.
    const int end = edit->document()->characterCount() - 1;
    cursor.setPosition(std::clamp(start, 0, end));
    cursor.setPosition(std::clamp(start + length, 0, end), QTextCursor::KeepAnchor);
    edit->setTextCursor(cursor);
}

} // namespace

void SelectInControl(QWidget* control, int start, int length) {
    if (auto* line = qobject_cast<QLineEdit*>(control))
        line->setSelection(start, length);
    else if (auto* edit = qobject_cast<QTextEdit*>(control))
        SelectInDocument(edit, start, length);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(control))
        SelectInDocument(plain, start, length);
}

// Expects bare line feeds: "a\nb" grows from 3 to 4 characters, but a CR LF would gain a second
// CR.
QString StoredLines(const QString& shown) {
    return QString(shown).replace('\n', QStringLiteral("\r\n"));
}

QString ShownLines(const QString& stored) {
    return QString(stored)
        .replace(gSoftLineBreak, QStringLiteral("\n"))
        .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}
