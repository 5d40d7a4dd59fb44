/*
 * Links an editable combo box to a UIC box through the COMMAND table. Open fills the list and
 * keeps the recordset, Click looks the picked station up in it and writes its UIC, and Close drops
 * the recordset.
 */
#include "icr/details/DutyStationPicker.h"
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/data/recordset.h"
#include "core/ui/inputbox.h"
#include "core/ui/inputroutines.h"
#include "core/ui/picklist.h"
#include "icr/details/ICRDetailDialog.h"

#include <QComboBox>
#include <QLineEdit>

DutyStationPicker::DutyStationPicker(ICRDetailDialog& dialog, QComboBox* combo, QLineEdit* uic, const QString& name)
    : m_dialog(dialog), m_combo(combo), m_uic(uic), m_name(name) {
    m_combo->setEditable(true);
    m_combo->setCompleter(nullptr);
    m_combo->setInsertPolicy(QComboBox::NoInsert);
    FilterKeys(m_combo->lineEdit(), kMaxLength, false);
    dialog.watch(m_combo);
    // Filling the box through setEditText does not raise activated, so a stored UIC is not
    // replaced while a dialog reads its row.
    QObject::connect(m_combo, &QComboBox::activated, m_combo, [this](int row) { Click(row); });
}

DutyStationPicker::~DutyStationPicker() = default;

void DutyStationPicker::Open() {
    m_command = std::make_unique<Recordset>("SELECT DUTYSTN, UIC FROM COMMAND ORDER BY DUTYSTN");
    QStringList rows;
    for (int i = 0; i < m_command->RecordCount(); ++i)
        rows << NullToEmpty(m_command->ValueAt(i, 0)) + ";" + NullToEmpty(m_command->ValueAt(i, 1));
    SetPickRows(m_combo, rows);
}

void DutyStationPicker::Close() {
    m_command.reset();
}

void DutyStationPicker::Click(int row) {
    Guarded(m_dialog.errorTag(m_name + "_Click"), [&] {
        const QString station = m_combo->itemText(row);
        // The list outlives the recordset: a pick made after Close empties the UIC box, as does a
        // station that GetUIC does not find.
        m_uic->setText(m_command ? GetUIC(*m_command, station).value_or(QString()) : QString());
    });
}
