#include "core/ui/gridkeys.h"
#include "core/ui/inputroutines.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

// The selected text is replaced by the key: a drop-down's completion of what was typed so far
// does not count.
int CurrentCellLength() {
    QWidget* focus = QApplication::focusWidget();
    if (auto* combo = qobject_cast<QComboBox*>(focus))
        focus = combo->lineEdit();
    if (auto* box = qobject_cast<QLineEdit*>(focus))
        return box->text().length() - box->selectedText().length();
    // A key typed on the grid itself replaces the cell's text.
    return 0;
}

void FilterGridKey(QKeyEvent* key, bool& drop, const GridColumnKeys& column) {
    const QString text = key->text();
    if (text.isEmpty() || text.at(0).unicode() < 32 || column.maxLength <= 0)
        return;
    const int ascii = text.at(0).unicode();
    if (ICR_CheckGrd(CurrentCellLength(), column.maxLength, ascii, column.digitsOnly, column.allowed) == 0) {
        drop = true;
        return;
    }
    if (column.upperCase && text != text.toUpper()) {
        drop = true;
        QKeyEvent upper(QEvent::KeyPress, key->key(), key->modifiers(), text.toUpper(), key->isAutoRepeat(),
                        key->count());
        if (QWidget* target = QApplication::focusWidget())
            QCoreApplication::sendEvent(target, &upper);
    }
}
