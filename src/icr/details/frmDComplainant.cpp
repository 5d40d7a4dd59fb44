/*
 * Wraps one PersonIdentityBlock in a dialog: the constructor lays the buttons out around the
 * block, and the four overrides pass opening, reading, writing and closing on to it.
 */
#include "icr/details/frmDComplainant.h"
#include "core/ui/twips.h"

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

namespace {
constexpr int kWidth = 8640;
constexpr int kBodyTop = 600;
} // namespace

frmDComplainant::frmDComplainant(QWidget* parent)
    : ICRDetailDialog("DComplainant", "COMPLAINANT DETAIL - ", 4309, Kind::Person, parent) {
    Picture1 = new QFrame(this);
    Picture1->setObjectName("Picture1");
    const int bodyHeight = PersonIdentityBlock::BodyHeight();
    Picture1->setGeometry(0, Twips(kBodyTop), Twips(kWidth), Twips(bodyHeight));
    // The block's controls are split between two parents, the dialog itself for the strip above
    // kBodyTop and Picture1 for the body.
    m_block = std::make_unique<PersonIdentityBlock>(*this,
                                                    IdentityNames{"txtComplainant", "cmbComplainant", "Complainant #:"},
                                                    this, QPoint(120, 120), Picture1, 0);
    // The buttons and the dialog's height follow from the block's own height, so a taller block
    // moves them down.
    const int buttonTop = kBodyTop + bodyHeight + 120;
    cmdOK->setGeometry(Twips(2520), Twips(buttonTop), Twips(1215), Twips(435));
    cmdCancel->setGeometry(Twips(4905), Twips(buttonTop), Twips(1215), Twips(435));
    // Tab goes from the block's last input to OK and then to Cancel.
    setTabOrder(m_block->lastInput(), cmdOK);
    setTabOrder(cmdOK, cmdCancel);
    resize(Twips(kWidth), Twips(buttonTop + 435 + 180));
    m_block->text(0)->setFocus();
}

void frmDComplainant::Form_Load() {
    m_block->Open();
}

void frmDComplainant::ReadDataToControls(Recordset& rs) {
    m_block->Read(rs);
}

void frmDComplainant::WriteBackData(Recordset& rs) {
    m_block->Write(rs);
}

void frmDComplainant::Form_Unload() {
    m_block->Close();
}
