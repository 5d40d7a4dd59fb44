/*
 * Makes an editable combo box behave as a pure choice by filtering its key presses, and builds a
 * person's name for a heading. The filter swallows typing but lets navigation keys through to the
 * combo.
 */
#include "icr/details/ChoiceOnlyList.h"
#include "core/data/general.h"
#include "core/data/recordset.h"
#include "core/ui/picklist.h"
#include "icr/details/ICRDetailDialog.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

// The combo is the filter's parent and deletes it; the dialog is held by reference and must
// outlive both.
class DiscardTyping : public QObject {
public:
    DiscardTyping(ICRDetailDialog& dialog, QComboBox* combo) : QObject(combo), m_dialog(dialog), m_combo(combo) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Delete) {
            // Only a text that was really removed marks the dialog as changed; the key is
            // swallowed either way.
            if (!m_combo->currentText().isEmpty()) {
                m_combo->setEditText(QString());
                m_dialog.setDirty();
            }
            return true;
        }
        // Arrows, Tab and Enter carry no printable text, so they still reach the list.
        return key->key() == Qt::Key_Backspace || (!key->text().isEmpty() && key->text().at(0).isPrint());
    }

private:
    ICRDetailDialog& m_dialog;
    QComboBox* m_combo;
};

} // namespace

void SetUpChoiceOnlyList(ICRDetailDialog& dialog, QComboBox* combo, const QStringList& rows) {
    SetUpPickList(combo);
    SetPickRows(combo, rows);
    combo->setEditText(QString());
    dialog.watch(combo);
    auto* filter = new DiscardTyping(dialog, combo);
    combo->installEventFilter(filter);
    // Key presses can arrive at the combo or at its line edit, so both are filtered. The combo
    // must be editable by now, or lineEdit() would be null.
    combo->lineEdit()->installEventFilter(filter);
}

QString PersonHeaderName(const Recordset& rs) {
    // Without a current row there is nothing to read. The blanks between the parts stay even when
    // a part is empty: no grade gives " Ann Lee".
    if (rs.RecordCount() == 0 || rs.IsBOF() || rs.IsEOF())
        return {};
    return NullToEmpty(rs.field("Grade")) + ' ' + NullToEmpty(rs.field("FirstName")) + ' ' +
           NullToEmpty(rs.field("LastName"));
}
