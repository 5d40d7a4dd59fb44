/*
 * Edits a witness or sponsor row: a PersonIdentityBlock handles the identity fields, and the
 * dialog itself adds the type and the DD2701 mark. The constructor creates the frame before the
 * block that fills it. Form_Load opens the block before the row is read, and Form_Unload closes
 * it. The type is shown as a word and stored as a PersonType value, translated in
 * ReadDataToControls and back in WriteBackData.
 */
#include "icr/details/frmDWitness.h"
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/data/recordset.h"
#include "core/data/storedcodes.h"
#include "core/ui/picklist.h"
#include "core/ui/twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int kWitnessWidth = 8640;
constexpr int kWitnessBodyTop = 600;
// These two words are both the rows of the list and what WriteBackData compares with, so the shown
// text and the test cannot drift apart.
const QString kWitnessText = QStringLiteral("Witness");
const QString kSponsorText = QStringLiteral("Sponsor");

} // namespace

frmDWitness::frmDWitness(QWidget* parent)
    : ICRDetailDialog("DWitness", "WITNESS/SPONSOR DETAIL - ", 4351, Kind::Person, parent) {
    Picture1 = new QFrame(this);
    Picture1->setObjectName("Picture1");
    const int bodyHeight = PersonIdentityBlock::BodyHeight();
    Picture1->setGeometry(0, 0, Twips(kWitnessWidth), Twips(kWitnessBodyTop + bodyHeight));
    m_block = std::make_unique<PersonIdentityBlock>(*this, IdentityNames{"txtWitness", "cmbWitness_1", "Sequence #:"},
                                                    Picture1, QPoint(120, 120), Picture1, kWitnessBodyTop);

    auto* typeCaption = new QLabel("Type:", Picture1);
    typeCaption->move(Twips(2760), Twips(165));
    typeCaption->adjustSize();
    cmbWitness_0 = new QComboBox(Picture1);
    cmbWitness_0->setObjectName("cmbWitness_0");
    cmbWitness_0->setGeometry(Twips(3360), Twips(120), Twips(1800), Twips(315));
    SetUpPickList(cmbWitness_0);
    // The rows are fixed here rather than read from a table, so the list is ready before
    // Form_Load.
    SetPickRows(cmbWitness_0, {kWitnessText, kSponsorText});
    watch(cmbWitness_0);
    checkListOnly(cmbWitness_0, "cmbWitness_LostFocus");

    chkWitness = new QCheckBox("DD2701 issued:", Picture1);
    chkWitness->setObjectName("chkWitness");
    // Right to left puts the tick box after its caption instead of before it.
    chkWitness->setLayoutDirection(Qt::RightToLeft);
    chkWitness->move(Twips(5640), Twips(150));
    chkWitness->adjustSize();
    watch(chkWitness);

    // Type and DD2701 come directly after text(0) in the tab order, ahead of the rest of the
    // block, and lastInput() leads on to OK.
    setTabOrder(m_block->text(0), cmbWitness_0);
    setTabOrder(cmbWitness_0, chkWitness);
    const int buttonTop = kWitnessBodyTop + bodyHeight + 120;
    cmdOK->setGeometry(Twips(2520), Twips(buttonTop), Twips(1215), Twips(435));
    cmdCancel->setGeometry(Twips(4905), Twips(buttonTop), Twips(1215), Twips(435));
    setTabOrder(m_block->lastInput(), cmdOK);
    setTabOrder(cmdOK, cmdCancel);
    resize(Twips(kWitnessWidth), Twips(buttonTop + 435 + 180));
    m_block->text(0)->setFocus();
}

void frmDWitness::Form_Load() {
    m_block->Open();
}

void frmDWitness::ReadDataToControls(Recordset& rs) {
    // The block is handed the recordset before the check for a current row; type and mark are left
    // alone when there is none.
    m_block->Read(rs);
    if (rs.RecordCount() == 0 || rs.IsBOF() || rs.IsEOF())
        return;
    const QString type = NullToEmpty(rs.field("Type"));
    // A stored type that is neither of the two is shown as it stands, not as a blank.
    cmbWitness_0->setEditText(type == PersonType::Witness   ? kWitnessText
                              : type == PersonType::Sponsor ? kSponsorText
                                                            : type);
    chkWitness->setChecked(rs.field("DD2701").toBool());
}

void frmDWitness::WriteBackData(Recordset& rs) {
    // "Sponsor" is the one text tested for, so a list left empty is stored as a witness.
    rs.setField("Type", cmbWitness_0->currentText() == kSponsorText ? PersonType::Sponsor : PersonType::Witness);
    rs.setField("DD2701", chkWitness->isChecked());
    m_block->Write(rs);
}

void frmDWitness::Form_Unload() {
    m_block->Close();
}
