#pragma once
#include "config/SecurityDialog.h"
#include "config/permissionareas.h"
#include "core/security/workgroup.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

// "Group Permissions": shows the rights of the chosen group on the eight areas as boxes View, Edit,
// Add and Delete, and Assign writes the ticked rights onto the tables of each area for the group
// and brings the own rights of every member up to date, in one change of the workgroup. The boxes
// show the rights that the group holds, and follow the rules of BoxRule when a click changes one.
class frmSPermission : public SecurityDialog {
    Q_OBJECT
public:
    explicit frmSPermission(QWidget* parent = nullptr);

    // Sets the four boxes of the row from the group's rights on the table.
    void ReadPermissions(int row, const QString& group, const QString& table);
    // Notes the rights of the row's boxes as the group's rights on the table, for the Assign under way.
    void AssignPermission(const QString& table, int row, const QString& group);

protected:
    void firstActivation() override;

private:
    void lstName_Click();
    void cmdAssigP_Click();
    void boxChanged(RightsBox box, int row, bool ticked);
    QCheckBox* check(RightsBox box, int row) const;
    void showProgress(int member, int count);

    QListWidget* lstName;
    QLabel* lblCurrentUser;
    QGroupBox* Frame1;
    std::array<QLabel*, kPermissionRows> lblAdd;
    std::array<std::array<QCheckBox*, kPermissionRows>, 4> m_boxes; // by RightsBox, then row
    QPushButton* cmdAssigP;
    QPushButton* cmdCloseP;
    QPushButton* cmdHelp;
    QLabel* lblProcess;
    QList<Workgroup::RightsWrite> m_writes;
};
