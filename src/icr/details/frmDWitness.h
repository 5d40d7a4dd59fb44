#pragma once
#include "icr/details/ICRDetailDialog.h"
#include "icr/details/PersonIdentityBlock.h"

class QCheckBox;
class QComboBox;
class QFrame;

// A witness or sponsor of an incident report: the identity block, the type (witness or sponsor)
// and the DD2701 mark.
class frmDWitness : public ICRDetailDialog {
    Q_OBJECT
public:
    explicit frmDWitness(QWidget* parent = nullptr);

    void Display(Recordset& rs, const QString& sNo) { Run(rs, sNo); }

protected:
    void Form_Load() override;
    void ReadDataToControls(Recordset& rs) override;
    void WriteBackData(Recordset& rs) override;
    void Form_Unload() override;

private:
    QFrame* Picture1;
    QComboBox* cmbWitness_0;
    QCheckBox* chkWitness;
    std::unique_ptr<PersonIdentityBlock> m_block;
};
