#include "config/frmSPermission.h"
#include "core/data/definedtables.h"
#include "core/data/errorreport.h"
#include "core/data/state.h"
#include "core/ui/accountlist.h"
#include "core/ui/twips.h"
#include "core/ui/windowroutines.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

const char* const kBoxNames[] = {"chkView", "chkEdit", "chkAdd", "chkDelete"};
const char* const kHeadings[] = {"View", "Edit", "Add", "Delete"};
constexpr int kGridLeft = 1800;
constexpr int kColumnWidth = 780;
constexpr int kRowTop = 540;
constexpr int kSPermissionRowHeight = 300;

} // namespace

frmSPermission::frmSPermission(QWidget* parent) : SecurityDialog("SPermission", "Group Permissions", 7330, parent) {
    resize(Twips(7440), Twips(4140));
    auto* groupCaption = new QLabel("Group Name:", this);
    groupCaption->setObjectName("Label1");
    groupCaption->setGeometry(Twips(120), Twips(120), Twips(1800), Twips(255));
    lstName = new QListWidget(this);
    lstName->setObjectName("lstName");
    lstName->setGeometry(Twips(120), Twips(390), Twips(1800), Twips(2700));
    auto* userCaption = new QLabel("Current User:", this);
    userCaption->setObjectName("Label2");
    userCaption->setGeometry(Twips(2160), Twips(120), Twips(1200), Twips(255));
    lblCurrentUser = new QLabel(this);
    lblCurrentUser->setObjectName("lblCurrentUser");
    lblCurrentUser->setGeometry(Twips(3480), Twips(120), Twips(2400), Twips(255));

    Frame1 = new QGroupBox("Permission:", this);
    Frame1->setObjectName("Frame1");
    Frame1->setGeometry(Twips(2160), Twips(390), Twips(5160), Twips(3000));
    for (int c = 0; c < 4; ++c) {
        auto* heading = new QLabel(kHeadings[c], Frame1);
        heading->setObjectName(QString("Label%1").arg(c + 3));
        heading->setGeometry(Twips(kGridLeft + c * kColumnWidth), Twips(240), Twips(kColumnWidth), Twips(255));
    }
    for (int row = 0; row < kPermissionRows; ++row) {
        const int top = kRowTop + row * kSPermissionRowHeight;
        lblAdd[row] = new QLabel(PermissionAreas()[row].caption, Frame1);
        lblAdd[row]->setObjectName(QString("lblAdd_%1").arg(row));
        lblAdd[row]->setGeometry(Twips(120), Twips(top), Twips(kGridLeft - 120), Twips(kSPermissionRowHeight));
        for (RightsBox box : kRightsBoxes) {
            const int c = int(box);
            auto* tick = new QCheckBox(Frame1);
            tick->setObjectName(QString("%1_%2").arg(kBoxNames[c]).arg(row));
            tick->setGeometry(Twips(kGridLeft + c * kColumnWidth + 120), Twips(top), Twips(300), Twips(kSPermissionRowHeight));
            connect(tick, &QCheckBox::toggled, this, [this, box, row](bool ticked) { boxChanged(box, row, ticked); });
            m_boxes[c][row] = tick;
        }
    }

    cmdAssigP = new QPushButton("Assign", this);
    cmdAssigP->setObjectName("cmdAssigP");
    cmdAssigP->setGeometry(Twips(3480), Twips(3540), Twips(1155), Twips(375));
    cmdCloseP = new QPushButton("Close", this);
    cmdCloseP->setObjectName("cmdCloseP");
    cmdCloseP->setGeometry(Twips(4800), Twips(3540), Twips(1155), Twips(375));
    setCloseButton(cmdCloseP);
    cmdHelp = makeHelpButton();
    cmdHelp->setGeometry(Twips(6120), Twips(3540), Twips(1155), Twips(375));
    lblProcess = new QLabel(this);
    lblProcess->setObjectName("lblProcess");
    lblProcess->setGeometry(Twips(120), Twips(3600), Twips(1800), Twips(255));
    lblProcess->hide();
    setTabOrder(lstName, cmdAssigP);
    setTabOrder(cmdAssigP, cmdCloseP);
    setTabOrder(cmdCloseP, cmdHelp);

    lblCurrentUser->setText(gLoginName);
    connect(lstName, &QListWidget::currentRowChanged, this,
            [this] { Guarded(errorTag("lstName_Click"), [this] { lstName_Click(); }); });
    connect(cmdAssigP, &QPushButton::clicked, this, &frmSPermission::cmdAssigP_Click);
}

void frmSPermission::firstActivation() {
    ReadList("Group", lstName);
}

QCheckBox* frmSPermission::check(RightsBox box, int row) const {
    return m_boxes[int(box)][row];
}

void frmSPermission::boxChanged(RightsBox box, int row, bool ticked) {
    // Setting a box to the value it has changes nothing, so a rule applies only to real changes.
    for (const BoxChange& change : BoxRule(box, row, ticked))
        check(change.box, change.row)->setChecked(change.ticked);
}

void frmSPermission::lstName_Click() {
    const QListWidgetItem* item = lstName->currentItem();
    const QString group = item ? item->text() : QString();
    if (group.isEmpty())
        return;
    cmdAssigP->setEnabled(group.compare("admins", Qt::CaseInsensitive) != 0);
    // A group is read onto clear boxes, so that what it shows does not depend on the group before.
    for (const auto& column : m_boxes) {
        for (QCheckBox* box : column) {
            const QSignalBlocker quiet(box);
            box->setChecked(false);
        }
    }
    for (int row = 0; row < kPermissionRows; ++row)
        ReadPermissions(row, group, PermissionAreas()[row].readTable);
}

void frmSPermission::ReadPermissions(int row, const QString& group, const QString& table) {
    Guarded(errorTag("ReadPermissions"), [&] {
        // The boxes show the rights that the group holds: the rules between the boxes follow the
        // clicks alone, so that Assign of what is shown writes back what was read.
        const quint32 rights = gCatalog->GetPermissions(group, table);
        for (RightsBox box : kRightsBoxes) {
            const QSignalBlocker quiet(check(box, row));
            check(box, row)->setChecked((rights & RightsBit(box)) != 0);
        }
    });
}

void frmSPermission::AssignPermission(const QString& table, int row, const QString& group) {
    quint32 rights = 0;
    for (RightsBox box : kRightsBoxes) {
        if (check(box, row)->isChecked())
            rights |= RightsBit(box);
    }
    m_writes.append({group, table, rights});
}

void frmSPermission::cmdAssigP_Click() {
    const QListWidgetItem* item = lstName->currentItem();
    const QString group = item ? item->text() : QString();
    if (group.isEmpty())
        return;
    HourglassOn();
    lblProcess->setText("");
    lblProcess->show();
    m_writes.clear();
    for (int row = 0; row < kPermissionRows; ++row) {
        const PermissionArea& area = PermissionAreas()[row];
        for (const QString& table : area.tables)
            AssignPermission(table, row, group);
    }
    const bool assigned = Guarded(errorTag("cmdAssigP_Click"), [&] {
        gCatalog->AssignGroupRights(group, m_writes, DefinedTables(),
                                    [this](int member, int count) { showProgress(member, count); });
    });
    m_writes.clear();
    if (assigned)
        lblProcess->setText("100%");
    lblProcess->hide();
    HourglassOff();
}

void frmSPermission::showProgress(int member, int count) {
    if (count < 2)
        return;
    lblProcess->setText(QString::number(int(double(member) / (count - 1) * 100)) + "%");
    lblProcess->repaint();
}
