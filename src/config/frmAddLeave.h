#pragma once
#include "core/ui/EditDialog.h"
#include "core/ui/checkboxgroup.h"

#include <array>

class QLineEdit;

// The record dialog of one leave check-out or check-in (LEAVE): names, rank, SSN code and leave
// control in capitals, the date and time checked when their boxes are left, the number of days in
// digits, and three option groups (in or out, the type of leave, staff or non-staff). A new row
// proposes today, the current minute, 0 days and the site's UIC followed by "-". Nothing is checked
// against other rows.
class frmAddLeave : public EditDialog {
    Q_OBJECT
public:
    explicit frmAddLeave(QWidget* parent = nullptr);

    void ReadDataToControls(Recordset& rs);
    void WriteBackData(Recordset& rs) override;

protected:
    void Form_Load() override;
    void ReadDataToText(Recordset& rs) override { ReadDataToControls(rs); }
    bool closeBox() override;

private:
    void buildFields();
    void buildGroups();

    std::array<QLineEdit*, 6> txtAdd{};
    std::array<QLineEdit*, 2> txtAdd1{};
    CheckBoxGroup chkLeave, chkType, chkStaff;
};
