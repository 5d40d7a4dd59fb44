#pragma once
#include "exchange/ICRUtilityDialog.h"

// frmUtExR2: the export of the marked ICRs with all their rows into a new export database chosen
// in the common file dialog (a name typed without ".mdb" is used as it stands). The dialog closes
// after the export and when the file dialog is cancelled; after an error it stays open.
class MarkedICRExport : public ICRUtilityDialog {
    Q_OBJECT
public:
    explicit MarkedICRExport(QWidget* parent = nullptr);
    static const UtilityDesign& Design();

private:
    void load() override;
    void run() override;
};
