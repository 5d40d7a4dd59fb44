#pragma once
#include "config/SecurityDialog.h"

class QComboBox;
class QPushButton;

// "Groups": lists the groups of the workgroup, creates a group and deletes one that is not
// protected; the former members keep only the rights of their remaining groups.
class frmSGroup : public SecurityDialog {
    Q_OBJECT
public:
    explicit frmSGroup(QWidget* parent = nullptr);

protected:
    void firstActivation() override;

private:
    void cmdNewG_Click();
    void cmdDeleteG_Click();
    // Reads the groups again after a failed change, keeping the group shown when it is still there.
    void readAgain();

    QComboBox* cmbGroup;
    QPushButton* cmdNewG;
    QPushButton* cmdDeleteG;
    QPushButton* cmdHelp;
    QPushButton* cmdCloseG;
};
