#include "config/frmSUser.h"
#include "config/frmSAdd.h"
#include "core/data/definedtables.h"
#include "core/data/errorreport.h"
#include "core/data/state.h"
#include "core/security/accountnames.h"
#include "core/security/workgroup.h"
#include "core/ui/accountlist.h"
#include "core/ui/twips.h"
#include "core/ui/windowroutines.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

QLabel* Caption(const QString& text, QWidget* parent, const char* name, int left, int top, int width) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(Twips(left), Twips(top), Twips(width), Twips(255));
    return label;
}

QPushButton* Button(const QString& text, QWidget* parent, const char* name, int left, int top, int width) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setGeometry(Twips(left), Twips(top), Twips(width), Twips(375));
    return button;
}

} // namespace

frmSUser::frmSUser(QWidget* parent) : SecurityDialog("SUser", "Users", 7310, parent) {
    resize(Twips(5820), Twips(4620));
    fraUser = new QGroupBox("User", this);
    fraUser->setObjectName("fraUser");
    fraUser->setGeometry(Twips(120), Twips(60), Twips(5580), Twips(1215));
    Caption("Name:", fraUser, "Label1", 180, 330, 600);
    cmbUser = new QComboBox(fraUser);
    cmbUser->setObjectName("cmbUser");
    cmbUser->setGeometry(Twips(840), Twips(300), Twips(1980), Twips(315));
    makeDropDown(cmbUser);
    cmdNewU = Button("New", fraUser, "cmdNewU", 3000, 270, 1155);
    cmdDeleteU = Button("Delete", fraUser, "cmdDeleteU", 4260, 270, 1155);
    cmdClearPass = Button("Clear Password", fraUser, "cmdClearPass", 3000, 720, 2415);
    cmdClearPass->hide();

    fraGroupShip = new QGroupBox("Group Membership", this);
    fraGroupShip->setObjectName("fraGroupShip");
    fraGroupShip->setGeometry(Twips(120), Twips(1380), Twips(5580), Twips(2580));
    Caption("Available Groups:", fraGroupShip, "Label2", 180, 300, 1935);
    Caption("Member of:", fraGroupShip, "Label3", 3480, 300, 1935);
    lstGroupAva = new QListWidget(fraGroupShip);
    lstGroupAva->setObjectName("lstGroupAva");
    lstGroupAva->setGeometry(Twips(180), Twips(570), Twips(1935), Twips(1845));
    lstNumber = new QListWidget(fraGroupShip);
    lstNumber->setObjectName("lstNumber");
    lstNumber->setGeometry(Twips(3480), Twips(570), Twips(1935), Twips(1845));
    cmdAdd = Button(" Add>>", fraGroupShip, "cmdAdd", 2250, 900, 1095);
    cmdRemove = Button("<<Remove", fraGroupShip, "cmdRemove", 2250, 1440, 1095);

    cmdHelp = makeHelpButton();
    cmdHelp->setGeometry(Twips(3120), Twips(4080), Twips(1155), Twips(375));
    cmdCloseU = Button("Close", this, "cmdCloseU", 4440, 4080, 1155);
    setCloseButton(cmdCloseU);
    QWidget* previous = cmbUser;
    for (QWidget* w : std::initializer_list<QWidget*>{cmdNewU, cmdDeleteU, cmdClearPass, lstGroupAva, cmdAdd, cmdRemove,
                                                      lstNumber, cmdHelp, cmdCloseU}) {
        setTabOrder(previous, w);
        previous = w;
    }

    connect(cmbUser, &QComboBox::currentIndexChanged, this,
            [this] { Guarded(errorTag("cmbUser_Click"), [this] { cmbUser_Click(); }); });
    connect(cmdAdd, &QPushButton::clicked, this, &frmSUser::cmdAdd_Click);
    connect(cmdRemove, &QPushButton::clicked, this, &frmSUser::cmdRemove_Click);
    connect(cmdNewU, &QPushButton::clicked, this,
            [this] { Guarded(errorTag("cmdNewU_Click"), [this] { cmdNewU_Click(); }); });
    connect(cmdDeleteU, &QPushButton::clicked, this, &frmSUser::cmdDeleteU_Click);
    connect(cmdClearPass, &QPushButton::clicked, this, &frmSUser::cmdClearPass_Click);
}

void frmSUser::firstActivation() {
    ReadList("User", cmbUser);
    ReadList("Group", lstGroupAva);
    cmdClearPass->setVisible(gUserName == "ADMIN");
}

void frmSUser::cmbUser_Click() {
    lstNumber->clear();
    const QString user = cmbUser->currentText();
    if (user.isEmpty())
        return;
    for (const QString& group : gCatalog->GroupsOfUser(user)) {
        if (!IsHiddenGroup(group))
            lstNumber->addItem(group);
    }
}

bool frmSUser::change(const QString& procedure, const std::function<void()>& work) {
    HourglassOn();
    const bool done = Guarded(errorTag(procedure), work);
    HourglassOff();
    if (!done)
        readAgain();
    return done;
}

void frmSUser::cmdAdd_Click() {
    const QListWidgetItem* chosen = lstGroupAva->currentItem();
    const QString user = cmbUser->currentText();
    if (!chosen || !chosen->isSelected() || user.isEmpty())
        return;
    const QString group = chosen->text();
    for (int i = 0; i < lstNumber->count(); ++i) {
        if (lstNumber->item(i)->text() == group)
            return;
    }
    if (change("cmdAdd_Click", [&] { gCatalog->JoinGroup(user, group, DefinedTables()); }))
        lstNumber->addItem(group);
}

void frmSUser::cmdRemove_Click() {
    QListWidgetItem* chosen = lstNumber->currentItem();
    const QString user = cmbUser->currentText();
    if (!chosen || !chosen->isSelected() || user.isEmpty())
        return;
    const QString group = chosen->text();
    if (IsAdminAccount(user) && group.compare("Admins", Qt::CaseInsensitive) == 0) {
        message("Cannot remove Admin user from groups:  " + group, "Security Lock");
        return;
    }
    if (change("cmdRemove_Click", [&] { gCatalog->LeaveGroup(user, group, DefinedTables()); }))
        delete chosen;
}

void frmSUser::cmdNewU_Click() {
    frmSAdd add(this);
    add.Display(7310, 1);
    const QString created = add.AddResult();
    if (created.isEmpty())
        return;
    cmbUser->addItem(created);
    cmbUser->setCurrentIndex(cmbUser->count() - 1);
}

void frmSUser::cmdDeleteU_Click() {
    const QString user = cmbUser->currentText();
    if (user.isEmpty())
        return;
    if (!question("Are you sure you want to delete this user?", "Delete Warning"))
        return;
    if (IsAdminAccount(user)) {
        message("Cannot delete Admin user.", "Delete Error");
        return;
    }
    if (!change("cmdDeleteU_Click", [&] { gCatalog->DropUser(user); }))
        return;
    cmbUser->removeItem(cmbUser->currentIndex());
    if (cmbUser->count() > 0)
        cmbUser->setCurrentIndex(0);
}

void frmSUser::cmdClearPass_Click() {
    const QString user = cmbUser->currentText();
    if (user.isEmpty())
        return;
    // Admin's is the signed-on account's own password, cleared as a change of it.
    change("cmdClearPass_Click", [&] { gCatalog->ClearPassword(user); });
}

void frmSUser::readAgain() {
    const QString shown = cmbUser->currentText();
    const QSignalBlocker quiet(cmbUser);
    ReadList("User", cmbUser);
    const int index = cmbUser->findText(shown);
    if (index >= 0)
        cmbUser->setCurrentIndex(index);
    ReadList("Group", lstGroupAva);
    Guarded(errorTag("cmbUser_Click"), [this] { cmbUser_Click(); });
}
