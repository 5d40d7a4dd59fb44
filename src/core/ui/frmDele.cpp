#include "core/ui/frmDele.h"
#include "core/data/general.h"
#include "core/ui/picturebutton.h"
#include "core/ui/twips.h"
#include "core/ui/windowroutines.h"

#include <QFrame>
#include <QLabel>

frmDele::frmDele(QWidget* parent) : ProgramDialog(parent) {
    setObjectName("frmDele");
    setWindowTitle("Delete");
    setResetsHelpOnClose(true);
    resize(Twips(3345), Twips(1695) - 30);
    auto* picAdd = new QFrame(this);
    picAdd->setObjectName("picAdd");
    picAdd->setFrameShape(QFrame::Panel);
    picAdd->setFrameShadow(QFrame::Raised);
    picAdd->setGeometry(Twips(240), Twips(120), Twips(2895), Twips(1335));
    auto* lblDel = new QLabel("Delete this record?", picAdd);
    lblDel->setObjectName("lblDel");
    QFont font = lblDel->font();
    font.setPointSizeF(8.25);
    font.setBold(true);
    lblDel->setFont(font);
    lblDel->move(Twips(540), Twips(300));
    cmdCancel = MakePictureButton(picAdd, "cmdCancel", ButtonFace::Cancel);
    cmdOK = MakePictureButton(picAdd, "cmdOK", ButtonFace::OK);
    cmdOK->setGeometry(Twips(300), Twips(720), Twips(945), Twips(435));
    cmdCancel->setGeometry(Twips(1590), Twips(720), Twips(945), Twips(435));
    setTabOrder(cmdCancel, cmdOK);
    setCancelButton(cmdCancel);
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        m_delete = true;
        accept();
    });
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        m_delete = false;
        reject();
    });
}

void frmDele::Display(int helpid) {
    setHelpId(helpid);
    CenterForm(this);
    cmdCancel->setFocus();
    exec();
}
