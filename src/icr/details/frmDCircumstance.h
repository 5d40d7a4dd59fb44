#pragma once
#include "icr/details/CodeLookup.h"
#include "icr/details/ICRDetailDialog.h"

class QComboBox;
class QFrame;
class QLineEdit;

// The circumstances of an aggravated assault or homicide, in columns of the offense's own
// tblOffense row, which the dialog saves itself. The choices are those of the offense's code.
class frmDCircumstance : public ICRDetailDialog {
    Q_OBJECT
public:
    explicit frmDCircumstance(QWidget* parent = nullptr);

    void Display(Recordset& rs, const QString& sNo) { Run(rs, sNo); }

protected:
    void Form_Load() override;
    void ReadDataToControls(Recordset& rs) override;
    void WriteBackData(Recordset& rs) override;
    void Form_Unload() override;

private:
    QFrame* Picture1;
    QLineEdit *txtCircumCode, *txtCircumDesc;
    QComboBox* cmbCircumstance[3];
    CodeLookup m_circumstances, m_additional;
};
