#pragma once
#include "core/ui/ProgramDialog.h"

class QPushButton;

// Asks "Delete this record?" before a list window deletes its current row.
class frmDele : public ProgramDialog {
    Q_OBJECT
public:
    explicit frmDele(QWidget* parent = nullptr);
    void Display(int helpid);
    bool ReturnDelete() const { return m_delete; }

private:
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
    bool m_delete = false;
};
