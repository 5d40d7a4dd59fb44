#pragma once
#include "core/data/recordset.h"
#include "icr/details/CodeLookup.h"
#include "icr/details/ICRDetailDialog.h"

class QComboBox;
class QFrame;
class QLineEdit;

// The drug entry of an offense: its tblProperty row of the drug property code, with the loss or
// status and up to three drugs with quantity and unit. The caller's offense row gives the offense
// and its loss list and is never written. A missing drug row is added only by a save, in the same
// write as its values, so that a cancelled or read-only opening leaves none.
class frmDDrug : public ICRDetailDialog {
    Q_OBJECT
public:
    explicit frmDDrug(QWidget* parent = nullptr);

    void Display(Recordset& rs, const QString& sNo) { Run(rs, sNo); }

protected:
    void Form_Load() override;
    // Both work on the drug row, not on the caller's offense row.
    void ReadDataToControls(Recordset& rs) override;
    void WriteBackData(Recordset& rs) override;
    void Form_Unload() override;

private:
    bool drugRowStored() const;
    void setValues();

    QFrame* Picture1;
    QLineEdit* txtDrug[2];
    QComboBox* cmbDrugLoss;
    QComboBox* cmbDrugType[3];
    QLineEdit* txtDrugQty[3];
    QComboBox* cmbDrugUnit[3];
    Recordset m_row;
    qint64 m_offenseId = 0;
    QString m_propertyDescription;
    CodeLookup m_losses, m_drugs, m_units;
};
