#pragma once
#include "roster/RowDetailDialog.h"

#include <array>

// "WEAPON REGISTRATION": one row of WEAPONS of the person editor's weapons grid, with its card.
class frmAddWeapon : public RowDetailDialog {
    Q_OBJECT
public:
    explicit frmAddWeapon(QWidget* parent = nullptr);

    void ReadDataToControls(Recordset& rs) override;

protected:
    void WriteFields(Recordset& rs) override;

private:
    QLineEdit* txtAdd1_0 = nullptr;
    std::array<QLineEdit*, 4> txtWeapon{};
};
