#pragma once
#include "roster/RowDetailDialog.h"

#include <array>

class LimitedTextEdit;

// "TRAFFIC CITATION": one row of TRAFFIC of the person editor's citation grid, with its card. The
// officer is typed or picked from the officers (rate and last name); the points are a 16-bit number,
// an empty box storing 0.
class frmAddTraffic : public RowDetailDialog {
    Q_OBJECT
public:
    explicit frmAddTraffic(QWidget* parent = nullptr);

    // sPID is the owner's PID as the caller knows it; the dialog's own work reads the row's.
    void Display(Recordset& rs, const QString& sPID);
    void ReadDataToControls(Recordset& rs) override;

protected:
    void Form_Load() override;
    void WriteFields(Recordset& rs) override;

private:
    std::array<QLineEdit*, 2> txtAdd1{};
    std::array<QLineEdit*, 5> txtTraffic{}; // index 3, the remarks, is the multi-line box below
    LimitedTextEdit* txtTraffic_3 = nullptr;
    QComboBox* cmbTraffic_0 = nullptr;
    QString m_sPID;
};
