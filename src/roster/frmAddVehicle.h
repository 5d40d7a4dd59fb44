#pragma once
#include "core/ui/checkboxgroup.h"
#include "roster/RowDetailDialog.h"

#include <QVariant>
#include <array>

// "VEHICLE DESCRIPTION": one row of tblVEHICLE of the person editor's vehicle grid, with its
// registration card. The style is an option group of nine boxes stored as the ticked box's index
// + 1 (0 when none is ticked); the other-style box is open only while "Other" is ticked and is
// stored only then. A stored style that has no box ticks none and is kept until a style is clicked.
class frmAddVehicle : public RowDetailDialog {
    Q_OBJECT
public:
    explicit frmAddVehicle(QWidget* parent = nullptr);

    void ReadDataToControls(Recordset& rs) override;

protected:
    void Form_Load() override;
    void WriteFields(Recordset& rs) override;

private:
    void styleChanged();

    std::array<QLineEdit*, 8> txtVehicle{};
    std::array<QComboBox*, 2> cmbVehicle{};
    CheckBoxGroup chkStyle;
    QLineEdit* txtAdd1_0 = nullptr;
    QVariant m_storedStyle;
};
