/*
 * Edits one interview row by laying out its boxes, filling them from a recordset row and writing
 * them back to the same columns. The base dialog supplies the box builders, the buttons and the
 * date and time helpers. Form_Load fills the officer list, ReadDataToControls carries the row into
 * the controls, and WriteFields carries the controls into the row. The text boxes share one table
 * of columns and lengths; the officer combo is handled apart from it.
 */
#include "roster/frmAddInterview.h"
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/data/recordset.h"
#include "roster/officerlookup.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int kAddInterviewHelpId = 4460;
constexpr int kOfficerLength = 27;

// The text boxes by index: column and length.
struct InterviewField {
    const char* column;
    int length;
};
// Entry i belongs to txtInterview[i], so the order must follow the box indexes: entry 3 limits
// txtInterview_3 to 20 characters and names INTERVWAT as its column. ReadDataToControls names the
// columns itself, so a changed column must be changed there too.
constexpr InterviewField kFields[] = {{"SITUATION", 40}, {"REASON", 54}, {"REMARKS", 60}, {"INTERVWAT", 20}};

} // namespace

frmAddInterview::frmAddInterview(QWidget* parent)
    : RowDetailDialog(Register::Interview, "AddInterview", "FIELD INTERVIEW", kAddInterviewHelpId, parent) {
    txtAdd1[0] = dateBox("txtAdd1_0");
    txtAdd1[1] = timeBox("txtAdd1_1");
    for (int i = 0; i < int(txtInterview.size()); ++i)
        txtInterview[i] = textBox(QString("txtInterview_%1").arg(i), kFields[i].length);
    cmbInterview_0 = freeCombo("cmbInterview_0", kOfficerLength);

    auto* grid = new QGridLayout;
    grid->addWidget(caption("Date:"), 0, 0);
    grid->addWidget(txtAdd1[0], 0, 1);
    grid->addWidget(caption("Time:"), 1, 0);
    grid->addWidget(txtAdd1[1], 1, 1);
    grid->addWidget(new QLabel("Circumstances surrounding interview", this), 0, 2, 1, 2);
    grid->addWidget(txtInterview[0], 1, 2, 1, 2);
    grid->addWidget(new QLabel("Stated reason for being in area", this), 2, 2, 1, 2);
    grid->addWidget(txtInterview[1], 3, 2, 1, 2);
    grid->addWidget(caption("Officer:"), 4, 2);
    grid->addWidget(cmbInterview_0, 4, 3);
    grid->addWidget(caption("Remarks:"), 5, 2);
    grid->addWidget(txtInterview[2], 5, 3);
    grid->addWidget(caption("Location of interview:"), 6, 2);
    grid->addWidget(txtInterview[3], 6, 3);

    // This order is independent of the grid positions: date and time sit at the top left but come
    // last, after the buttons.
    finishLayout(grid, {txtInterview[0], txtInterview[1], cmbInterview_0, txtInterview[2], txtInterview[3], cmdOK,
                        cmdPrint, cmdCancel, txtAdd1[0], txtAdd1[1]});
}

void frmAddInterview::Form_Load() {
    Guarded(errorTag("cmbInterview_InitColumnProps"), [this] { FillCombo(cmbInterview_0, kOfficerLookup); });
}

void frmAddInterview::ReadDataToControls(Recordset& rs) {
    ShowDate(txtAdd1[0], rs.field("DATE"));
    ShowTime(txtAdd1[1], rs.field("TIME"));
    txtInterview[0]->setText(NullToEmpty(rs.field("SITUATION")));
    txtInterview[1]->setText(NullToEmpty(rs.field("REASON")));
    cmbInterview_0->setCurrentText(NullToEmpty(rs.field("OFFICER")));
    txtInterview[2]->setText(NullToEmpty(rs.field("REMARKS")));
    txtInterview[3]->setText(NullToEmpty(rs.field("INTERVWAT")));
}

void frmAddInterview::WriteFields(Recordset& rs) {
    WriteDate(rs, "DATE", txtAdd1[0]);
    WriteTime(rs, "TIME", txtAdd1[1]);
    for (int i = 0; i < int(txtInterview.size()); ++i)
        rs.setField(kFields[i].column, TextValue(txtInterview[i]->text()));
    // The length is applied again on writing, so a 30-character officer text would store its first
    // 27 characters.
    rs.setField("OFFICER", TextValue(cmbInterview_0->currentText().left(kOfficerLength)));
}
