#pragma once
#include "core/ui/ProgramDialog.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// Asks for the pages and the number of copies to print before the preview prints. The answer goes
// to gPrintFrom, gPrintTo and gPrintCopies; every way out but OK leaves gPrintCopies at 0.
class frmPrintSet : public ProgramDialog {
    Q_OBJECT
public:
    explicit frmPrintSet(QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void EnableRange(bool on);
    void cmdOk_Click();
    void txtprint_LostFocus(QLineEdit* box);

    QRadioButton* optAll;
    QRadioButton* optPages;
    QLabel* lblPrint[3];
    QLineEdit* txtPrint[3];
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
};
