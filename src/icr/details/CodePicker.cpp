/*
 * Shows a stored code as readable text and turns the chosen text back into a code. One mapper
 * serves both directions: Read passes it a code, Code passes it the combo's text.
 */
#include "icr/details/CodePicker.h"
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/ui/FieldCheck.h"
#include "core/ui/picklist.h"
#include "icr/details/ICRDetailDialog.h"

#include <QComboBox>

CodePicker::CodePicker(ICRDetailDialog& dialog, QComboBox* combo, const QList<CodeLetter>& rows, Mapper mapper)
    : m_combo(combo), m_mapper(mapper) {
    SetUpPickList(combo);
    SetRows(rows);
    dialog.watch(combo);
    // The check captures the combo and not this object, so it does not depend on the picker's
    // lifetime.
    FieldCheck::Install(combo, [combo] { return NotInList(combo); });
}

void CodePicker::SetRows(const QList<CodeLetter>& rows) {
    QStringList texts;
    for (const CodeLetter& row : rows)
        texts << row.text;
    SetPickRows(m_combo, texts);
}

void CodePicker::Read(const QVariant& stored) {
    const QString code = NullToEmpty(stored);
    // An empty stored code leaves the current text standing.
    if (!code.isEmpty())
        m_combo->setEditText(m_mapper(code));
}

QString CodePicker::Code() const {
    const QString code = m_mapper(m_combo->currentText());
    return code.isEmpty() ? kUnknownLetter : code;
}
