#pragma once
#include "icr/details/ICRDetailDialog.h"
#include "icr/details/PersonIdentityBlock.h"

class QFrame;

// A complainant of an incident report: the identity block and nothing else.
class frmDComplainant : public ICRDetailDialog {
    Q_OBJECT
public:
    explicit frmDComplainant(QWidget* parent = nullptr);

    void Display(Recordset& rs, const QString& sNo) { Run(rs, sNo); }

protected:
    void Form_Load() override;
    void ReadDataToControls(Recordset& rs) override;
    void WriteBackData(Recordset& rs) override;
    void Form_Unload() override;

private:
    QFrame* Picture1;
    std::unique_ptr<PersonIdentityBlock> m_block;
};
