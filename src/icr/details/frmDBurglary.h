#pragma once
#include "icr/details/ICRDetailDialog.h"
#include "icr/details/MultiChoiceCode.h"

#include <memory>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;

// The burglary facts of an offense, in columns of its own tblOffense row, which the dialog saves
// itself: force, premises entered, methods of entry, condition of the premises and tools.
class frmDBurglary : public ICRDetailDialog {
    Q_OBJECT
public:
    explicit frmDBurglary(QWidget* parent = nullptr);

    void Display(Recordset& rs, const QString& sNo) { Run(rs, sNo); }

protected:
    void ReadDataToControls(Recordset& rs) override;
    void WriteBackData(Recordset& rs) override;

private:
    void otherBoxes();

    QFrame* Picture1;
    QList<QCheckBox*> chkBurglary, chkMethod, chkCondition, chkTools;
    QLabel* lblBurglary;
    QLineEdit *txtBurglary, *txtMethod, *txtTools;
    std::unique_ptr<MultiChoiceCode> m_methods, m_tools;
};
