/*
 * Shows seven injury check boxes and carries their state to and from the Injury field of one
 * tblPeopleOffense row. The constructor builds the boxes and m_injury, and Form_Load fills the
 * header from the caller's row and opens the dialog's own row. ReadDataToControls and
 * WriteBackData then leave the translation between ticks and stored value to m_injury, and both do
 * nothing when the recordset is empty.
 */
#include "icr/details/frmDVHurt.h"
#include "core/data/general.h"
#include "core/data/recordset.h"
#include "core/ui/twips.h"
#include "icr/details/ChoiceOnlyList.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QStringList kInjuries = {"Apparent Broken Bones", "Possible Internal Injury", "Severe Laceration",
                               "Apparent Minor Injury", "Other Major Injury",       "Loss of Teeth",
                               "Unconsciousness"};
// The frame's caption repeats this limit as fixed text, so the two have to change together.
constexpr int kMostInjuries = 5;

QLineEdit* HurtHeaderBox(QWidget* parent, const QString& name, int x, int width) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setFrame(false);
    box->setFocusPolicy(Qt::NoFocus);
    QFont bold = box->font();
    bold.setBold(true);
    box->setFont(bold);
    box->setGeometry(Twips(x), Twips(120), Twips(width), Twips(315));
    return box;
}

} // namespace

frmDVHurt::frmDVHurt(QWidget* parent) : ICRDetailDialog("DVHurt", "VICTIM INJURIES - ", 4342, Kind::Sub, parent) {
    txtHurt_0 = HurtHeaderBox(this, "txtHurt_0", 120, 1560);
    txtHurt_1 = HurtHeaderBox(this, "txtHurt_1", 1740, 3720);
    txtHurt_1->setAlignment(Qt::AlignRight);
    fraHurt = new QGroupBox("Injury Type (max 5)", this);
    fraHurt->setObjectName("fraHurt");
    fraHurt->setGeometry(Twips(120), Twips(480), Twips(5340), Twips(1680));
    for (int i = 0; i < kInjuries.size(); ++i) {
        auto* box = new QCheckBox(kInjuries.at(i), fraHurt);
        box->setObjectName("chkInjury_" + QString::number(i));
        // Four boxes fill the left column and the rest go to the right one: index 5 lands at x
        // 2760, y 300 + 1 * 330 = 630 twips.
        box->move(Twips(i < 4 ? 120 : 2760), Twips(300 + (i % 4) * 330));
        box->adjustSize();
        chkInjury << box;
    }
    // Created after the loop, because the list handed over must already hold the boxes.
    m_injury = std::make_unique<MultiChoiceCode>(*this, chkInjury, kMostInjuries);
    cmdOK->setGeometry(Twips(1440), Twips(2220), Twips(1215), Twips(435));
    cmdCancel->setGeometry(Twips(2925), Twips(2220), Twips(1215), Twips(435));
    resize(Twips(5580), Twips(2730));
}

void frmDVHurt::Form_Load() {
    const Recordset& rs = callerRows();
    // SequenceNo is read only when the caller stands on a real row; otherwise the number after the
    // label stays blank.
    const bool onRow = rs.RecordCount() > 0 && !rs.IsBOF() && !rs.IsEOF();
    txtHurt_0->setText("Victim #: " + (onRow ? NullToEmpty(rs.field("SequenceNo")) : QString()));
    txtHurt_1->setText(PersonHeaderName(rs));
    if (!OpenOwnRow("tblPeopleOffense", {"PersonID", "Injury"})) {
        for (QCheckBox* box : std::as_const(chkInjury))
            box->setEnabled(false);
    }
}

void frmDVHurt::ReadDataToControls(Recordset& rs) {
    if (rs.RecordCount() > 0)
        m_injury->Read(rs.field("Injury"));
}

void frmDVHurt::WriteBackData(Recordset& rs) {
    if (rs.RecordCount() == 0)
        return;
    rs.setField("Injury", m_injury->Value());
    rs.Update();
}
