#pragma once
#include "icr/details/ICRDetailDialog.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;

// The one vehicle of an incident report: its status, year, make, model, body style, colour,
// plate, state, VIN, owner and marks, written into the report's own row (VehStatus to VehMarks)
// with one update.
class frmDVehicle : public ICRDetailDialog {
    Q_OBJECT
public:
    explicit frmDVehicle(QWidget* parent = nullptr);

    void Display(Recordset& rs, const QString& sNo) { Run(rs, sNo); }

protected:
    void Form_Load() override;
    void ReadDataToControls(Recordset& rs) override;
    void WriteBackData(Recordset& rs) override;

private:
    // One box at most of a group; clicking the box clicked last again unticks it.
    void statusClick(int index);
    void styleClick(int index);
    void otherText();

    QGroupBox* fraVehicle[3];
    QCheckBox* chkVehicle[4];
    QCheckBox* chkStyle[9];
    // Index 1 and 4 are not used.
    QLineEdit* txtVehicle[10] = {};
    QComboBox* cmbVehicle[2];
    int m_lastStatus = -1, m_lastStyle = -1;
    // A stored value that no box shows is kept while its group is not touched.
    bool m_statusTouched = false, m_styleTouched = false;
};
