#pragma once
#include "exchange/ICRUtilityDialog.h"

class QComboBox;

// frmUtExR4: the NIBRS file of the marked ICRs. The month and year of submission are picked from
// two pick-only lists (typing is discarded, Enter moves on; the years run from 1998 to this year)
// that first show today's month and year; OK checks them and the marked reports' ORIs, offers
// "NI" + year + month + ".PRN" in the common file dialog and writes the file (nibrsfile.h); the
// notes of the reports left out, and that no incident was written when none was, end it. The
// dialog closes after the export; Cancel in the file dialog and any error leave it open for
// another attempt.
class NibrsExport : public ICRUtilityDialog {
    Q_OBJECT
public:
    explicit NibrsExport(QWidget* parent = nullptr);
    static const UtilityDesign& Design();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void load() override;
    void run() override;
    bool CheckMonthYear();
    bool CheckOris();

    QComboBox* cmbMonth;
    QComboBox* cmbYear;
    bool m_firstActivation = true;
};
