#pragma once
#include "core/data/recordset.h"
#include "core/ui/EditDialog.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;

// The record dialog of one patrolman or officer (OFFICER). It checks nothing: no field is required
// and user ids may repeat. User ID, SSN, Branch, Rate and UIC/RUC take capitals; the duty station
// is typed (at most 20 characters) or picked from the commands, and a pick fills in its UIC.
class frmAddOfficer : public EditDialog {
    Q_OBJECT
public:
    explicit frmAddOfficer(QWidget* parent = nullptr);

    void ReadDataToText(Recordset& rs) override;
    void WriteBackData(Recordset& rs) override;
    // The UIC of the duty station in the commands read at opening, "" when there is none.
    QString GetUIC(Recordset& rs, const QString& sDes);

private:
    void buildFields();
    void cmbPerAdd_Click();

    std::array<QLineEdit*, 10> txtAdd{};
    QComboBox* cmbPerAdd_0 = nullptr;
    QCheckBox* chkOfficer = nullptr;
    // The duty stations and their UICs, read once at opening.
    Recordset mDutyStations;
};
