/*
 * Builds a small confirmation dialog and runs it modally from Display. The answer is kept in
 * m_delete, which starts false and which OK alone sets to true, so the caller reads ReturnDelete
 * after Display has returned.
 */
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
    lblDel->adjustSize();
    lblDel->move(Twips(540), Twips(300));
    cmdCancel = MakePictureButton(picAdd, "cmdCancel", ButtonFace::Cancel);
    cmdOK = MakePictureButton(picAdd, "cmdOK", ButtonFace::OK);
    cmdOK->setGeometry(Twips(300), Twips(720), Twips(945), Twips(435));
    cmdCancel->setGeometry(Twips(1590), Twips(720), Twips(945), Twips(435));
    // The frame holds its text and buttons whole in the fonts at hand; the dialog holds the frame.
    const int contentRight = std::max(lblDel->geometry().right(), cmdCancel->geometry().right());
    picAdd->resize(std::max(picAdd->width(), contentRight + 1 + Twips(360)), picAdd->height());
    resize(picAdd->geometry().right() + 1 + Twips(210), picAdd->geometry().bottom() + 1 + Twips(120));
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
    // The focus starts on Cancel, so that a Space pressed without reading does not delete the
    // record.
    cmdCancel->setFocus();
    exec();
}
