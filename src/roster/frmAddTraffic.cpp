/*
 * Edits one citation row through single-line boxes, a multi-line remarks box and an officer combo.
 * Display takes the owner's PID and hands the row to the base dialog; ReadDataToControls and
 * WriteFields then move the values between the row and the controls. Text is written as text
 * values, while the points are turned into a number first. Remarks pass through a line conversion
 * in each direction.
 */
#include "roster/frmAddTraffic.h"
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/data/recordset.h"
#include "core/ui/textcontrol.h"
#include "core/ui/textlimit.h"
#include "core/ui/valuelimits.h"
#include "roster/officerlookup.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int kAddTrafficHelpId = 4452;
// The combo takes 27 characters but WriteFields stores 25, so the last two characters of a full
// entry are not kept.
constexpr int kOfficerTyped = 27;
constexpr int kOfficerStored = 25;
constexpr int kPointsLength = 5;

} // namespace

frmAddTraffic::frmAddTraffic(QWidget* parent)
    : RowDetailDialog(Register::Traffic, "AddTraffic", "TRAFFIC CITATION", kAddTrafficHelpId, parent) {
    txtAdd1[0] = dateBox("txtAdd1_0");
    txtAdd1[1] = timeBox("txtAdd1_1");
    txtTraffic[0] = textBox("txtTraffic_0", 20);
    txtTraffic[1] = textBox("txtTraffic_1", 25);
    txtTraffic[2] = textBox("txtTraffic_2", 25);
    // Index 3 is skipped and stays null, because the remarks live in txtTraffic_3. A loop over the
    // whole txtTraffic array would therefore have to step over that entry before using the
    // pointer.
    txtTraffic[4] = textBox("txtTraffic_4", kPointsLength);
    NumberBox(txtTraffic[4], "Points", kPointsLength, kMaxInteger, kAddTrafficHelpId);
    txtTraffic[4]->setAlignment(Qt::AlignCenter);
    txtTraffic_3 = new LimitedTextEdit(250, kAddTrafficHelpId, this);
    txtTraffic_3->setObjectName("txtTraffic_3");
    txtTraffic_3->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    cmbTraffic_0 = freeCombo("cmbTraffic_0", kOfficerTyped);

    auto* grid = new QGridLayout;
    grid->addWidget(caption("Date:"), 0, 0);
    grid->addWidget(txtAdd1[0], 0, 1);
    grid->addWidget(caption("Time:"), 0, 2);
    grid->addWidget(txtAdd1[1], 0, 3);
    auto* citation = new QGroupBox(this);
    citation->setObjectName("Frame1");
    auto* citationGrid = new QGridLayout(citation);
    citationGrid->addWidget(caption("Citation #:"), 0, 0);
    citationGrid->addWidget(txtTraffic[0], 0, 1);
    grid->addWidget(citation, 1, 0, 1, 4);
    grid->addWidget(caption("Offense:"), 2, 0);
    grid->addWidget(txtTraffic[1], 2, 1);
    grid->addWidget(caption("Points:"), 2, 2);
    grid->addWidget(txtTraffic[4], 2, 3);
    grid->addWidget(caption("Location:"), 3, 0);
    grid->addWidget(txtTraffic[2], 3, 1, 1, 3);
    grid->addWidget(caption("Remarks:"), 4, 0);
    grid->addWidget(txtTraffic_3, 4, 1, 1, 3);
    grid->addWidget(caption("Officer:"), 5, 0);
    grid->addWidget(cmbTraffic_0, 5, 1, 1, 3);

    // The points box comes before the location here, following the rows of the grid rather than
    // the array indexes.
    finishLayout(grid, {txtAdd1[0], txtAdd1[1], txtTraffic[0], txtTraffic[1], txtTraffic[4], txtTraffic[2],
                        txtTraffic_3, cmbTraffic_0, cmdOK, cmdPrint, cmdCancel});
}

// This two-argument Display hides the base's one-argument version, so the call below has to name
// RowDetailDialog to reach it. The PID is set first, so it is already in place while the base
// works on the row.
void frmAddTraffic::Display(Recordset& rs, const QString& sPID) {
    m_sPID = sPID;
    RowDetailDialog::Display(rs);
}

void frmAddTraffic::Form_Load() {
    Guarded(errorTag("cmbTraffic_InitColumnProps"), [this] { FillCombo(cmbTraffic_0, kOfficerLookup); });
}

void frmAddTraffic::ReadDataToControls(Recordset& rs) {
    ShowDate(txtAdd1[0], rs.field("DATE"));
    ShowTime(txtAdd1[1], rs.field("TIME"));
    txtTraffic[0]->setText(NullToEmpty(rs.field("CIT_NO")));
    txtTraffic[1]->setText(NullToEmpty(rs.field("OFFENSE")));
    txtTraffic[2]->setText(NullToEmpty(rs.field("LOCATION")));
    // ShownLines here and StoredLines in WriteFields form a pair. Changing the treatment of line
    // breaks on one side means changing the other, or remarks would not come back as they were
    // shown.
    txtTraffic_3->setPlainText(ShownLines(NullToEmpty(rs.field("REMARKS"))));
    cmbTraffic_0->setCurrentText(NullToEmpty(rs.field("OFFICER")));
    txtTraffic[4]->setText(NullToEmpty(rs.field("POINTS")));
}

void frmAddTraffic::WriteFields(Recordset& rs) {
    // toInt gives 0 for an empty box, so a row whose POINTS is Null shows an empty box and is
    // stored as 0 when written. A typed "12" is stored as the number 12, not as text.
    const int points = txtTraffic[4]->text().toInt();
    WriteDate(rs, "DATE", txtAdd1[0]);
    WriteTime(rs, "TIME", txtAdd1[1]);
    rs.setField("CIT_NO", TextValue(txtTraffic[0]->text()));
    rs.setField("OFFENSE", TextValue(txtTraffic[1]->text()));
    rs.setField("LOCATION", TextValue(txtTraffic[2]->text()));
    rs.setField("REMARKS", TextValue(StoredLines(txtTraffic_3->toPlainText())));
    // The cut happens on the way to the row only; the combo keeps showing the full text. A
    // 27-character entry is stored as its first 25 characters.
    rs.setField("OFFICER", TextValue(cmbTraffic_0->currentText().left(kOfficerStored)));
    rs.setField("POINTS", points);
}
