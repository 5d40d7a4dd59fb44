#pragma once
#include "roster/RowDetailDialog.h"

#include <array>

// "FIELD INTERVIEW": one row of INTERVW of the person editor's interviews grid, with its card. The
// officer is typed or picked from the officers (rate and last name).
class frmAddInterview : public RowDetailDialog {
    Q_OBJECT
public:
    explicit frmAddInterview(QWidget* parent = nullptr);

    void ReadDataToControls(Recordset& rs) override;

protected:
    void Form_Load() override;
    void WriteFields(Recordset& rs) override;

private:
    std::array<QLineEdit*, 2> txtAdd1{};
    std::array<QLineEdit*, 4> txtInterview{};
    QComboBox* cmbInterview_0 = nullptr;
};
