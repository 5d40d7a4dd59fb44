#pragma once
#include "icr/details/ICRDetailDialog.h"
#include "icr/details/MultiChoiceCode.h"

class QGroupBox;
class QLineEdit;

// The injuries of an individual victim: up to five of seven types, kept in Injury of the victim's
// tblPeopleOffense row.
class frmDVHurt : public ICRDetailDialog {
    Q_OBJECT
public:
    explicit frmDVHurt(QWidget* parent = nullptr);

    void Display(Recordset& rs, const QString& sNo, qint64 nPID) { Run(rs, sNo, nPID); }

protected:
    void Form_Load() override;
    void ReadDataToControls(Recordset& rs) override;
    void WriteBackData(Recordset& rs) override;

private:
    QLineEdit* txtHurt_0;
    QLineEdit* txtHurt_1;
    QGroupBox* fraHurt;
    QList<QCheckBox*> chkInjury;
    std::unique_ptr<MultiChoiceCode> m_injury;
};
