#pragma once
#include "icr/details/CodeLookup.h"
#include "icr/details/ICRDetailDialog.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;

// The details of one offense that the offense grid does not show: description, status, address,
// the offenders' suspected use, weapons, criminal activities and bias, with buttons to the
// offense's burglary, property, drug and circumstance details.
class frmDOffense : public ICRDetailDialog {
    Q_OBJECT
public:
    explicit frmDOffense(QWidget* parent = nullptr);

    void Display(Recordset& rs, const QString& sNo) { Run(rs, sNo); }

protected:
    void Form_Load() override;
    void ReadDataToControls(Recordset& rs) override;
    void WriteBackData(Recordset& rs) override;
    void Form_Unload() override;

private:
    QString offenseCode() const;
    void applyEnabling();
    void statusRule();
    void openDetail(int button);

    QLineEdit* txtOffense[4];
    QComboBox* cmbOffense[8];
    QCheckBox* chkOffense[3];
    QGroupBox* fraOffense[4];
    QPushButton* cmdOffense[4];
    CodeLookup m_weapons, m_activities, m_bias;
    bool m_crimeFound = false;
    bool m_infoWeapon = false, m_infoType = false, m_infoProperty = false;
};
