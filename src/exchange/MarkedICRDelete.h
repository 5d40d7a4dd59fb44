#pragma once
#include "exchange/ICRUtilityDialog.h"

// frmUtDeR2: the deletion of the marked ICRs with all their rows. OK closes the dialog and asks
// "Are you sure?"; the reports held open on some workstation are skipped and named afterwards,
// and every mark is cleared. An error deletes nothing and keeps the marks.
class MarkedICRDelete : public ICRUtilityDialog {
    Q_OBJECT
public:
    explicit MarkedICRDelete(QWidget* parent = nullptr);
    static const UtilityDesign& Design();

private:
    void load() override;
    void run() override;
};
