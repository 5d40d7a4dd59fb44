#include "core/ui/gridkeys.h"

#include <QApplication>
#include <QComboBox>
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
