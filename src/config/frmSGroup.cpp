#include "config/frmSGroup.h"
#include "config/frmSAdd.h"
#include "core/data/definedtables.h"
#include "core/data/errorreport.h"
#include "core/security/accountnames.h"
#include "core/security/workgroup.h"
#include "core/ui/accountlist.h"
#include "core/ui/twips.h"
#include "core/ui/windowroutines.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

frmSGroup::frmSGroup(QWidget* parent) : SecurityDialog("SGroup", "Groups", 7320, parent) {
    resize(Twips(4620), Twips(2100));
    auto* label = new QLabel("Name:", this);
    label->setObjectName("Label1");
    label->setGeometry(Twips(180), Twips(300), Twips(600), Twips(285));
    cmbGroup = new QComboBox(this);
    cmbGroup->setObjectName("cmbGroup");
    cmbGroup->setGeometry(Twips(840), Twips(270), Twips(2160), Twips(315));
    makeDropDown(cmbGroup);
    cmdNewG = new QPushButton("New", this);
    cmdNewG->setObjectName("cmdNewG");
    cmdDeleteG = new QPushButton("Delete", this);
    cmdDeleteG->setObjectName("cmdDeleteG");
    cmdHelp = makeHelpButton();
    cmdCloseG = new QPushButton("Close", this);
    cmdCloseG->setObjectName("cmdCloseG");
    setCloseButton(cmdCloseG);
    int top = 240;
    QWidget* previous = cmbGroup;
    for (QPushButton* button : {cmdNewG, cmdDeleteG, cmdHelp, cmdCloseG}) {
        button->setGeometry(Twips(3240), Twips(top), Twips(1155), Twips(375));
        setTabOrder(previous, button);
        previous = button;
        top += 435;
    }
    connect(cmdNewG, &QPushButton::clicked, this,
            [this] { Guarded(errorTag("cmdNewG_Click"), [this] { cmdNewG_Click(); }); });
    connect(cmdDeleteG, &QPushButton::clicked, this, &frmSGroup::cmdDeleteG_Click);
}

void frmSGroup::firstActivation() {
    ReadList("Group", cmbGroup);
}

void frmSGroup::cmdNewG_Click() {
    frmSAdd add(this);
    add.Display(7320, 2);
    const QString created = add.AddResult();
    if (created.isEmpty())
        return;
    cmbGroup->addItem(created);
    cmbGroup->setCurrentIndex(cmbGroup->count() - 1);
}

void frmSGroup::cmdDeleteG_Click() {
    const QString name = cmbGroup->currentText();
    if (name.isEmpty())
        return;
    if (IsProtectedGroup(name)) {
        const QString shown = name.compare("pass&id", Qt::CaseInsensitive) == 0 ? QString("Pass&ID") : name;
        message("Cannot delete this group:  " + shown + ".", "Delete Error");
        return;
    }
    if (!question("Are you sure you want to delete this group?", "Delete Warning"))
        return;
    HourglassOn();
    const bool deleted = Guarded(errorTag("cmdDeleteG_Click"), [&] { gCatalog->DropGroup(name, DefinedTables()); });
    HourglassOff();
    if (!deleted) {
        readAgain();
        return;
    }
    cmbGroup->removeItem(cmbGroup->currentIndex());
    if (cmbGroup->count() > 0)
        cmbGroup->setCurrentIndex(0);
}

void frmSGroup::readAgain() {
    const QString shown = cmbGroup->currentText();
    ReadList("Group", cmbGroup);
    const int index = cmbGroup->findText(shown);
    if (index >= 0)
        cmbGroup->setCurrentIndex(index);
}
