#pragma once
#include "config/SecurityDialog.h"

class QComboBox;
class QGroupBox;
class QListWidget;
class QPushButton;

// "Users": lists the users of the workgroup with the groups the chosen user belongs to, creates
// and deletes users, makes the user join or leave groups and clears a password. The groups Users
// and Guests are not shown, so nobody joins or leaves them here.
class frmSUser : public SecurityDialog {
    Q_OBJECT
public:
    explicit frmSUser(QWidget* parent = nullptr);

protected:
    void firstActivation() override;

private:
    void cmbUser_Click();
    void cmdAdd_Click();
    void cmdRemove_Click();
    void cmdNewU_Click();
    void cmdDeleteU_Click();
    void cmdClearPass_Click();
    // Reads the lists again after a failed change, keeping the user shown when it is still there.
    void readAgain();
    // Runs a change of the workgroup under the hourglass; false after its error was reported, when
    // the lists have been read again.
    bool change(const QString& procedure, const std::function<void()>& work);

    QGroupBox* fraUser;
    QComboBox* cmbUser;
    QPushButton* cmdNewU;
    QPushButton* cmdDeleteU;
    QPushButton* cmdClearPass;
    QGroupBox* fraGroupShip;
    QListWidget* lstGroupAva;
    QListWidget* lstNumber;
    QPushButton* cmdAdd;
    QPushButton* cmdRemove;
    QPushButton* cmdHelp;
    QPushButton* cmdCloseU;
};
