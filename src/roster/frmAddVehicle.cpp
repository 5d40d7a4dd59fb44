/*
 * Edits one vehicle row, with text boxes driven by a table, two combos for make and color, and
 * nine style boxes acting as one choice. Reading a row remembers its stored style code and ticks
 * the matching box, whose toggle in turn opens or closes the other-style text box. Writing turns
 * the tick back into a code, consulting the remembered one when nothing is ticked. WriteFields
 * therefore relies on ReadDataToControls having run for the same row.
 */
#include "roster/frmAddVehicle.h"
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/data/recordset.h"
#include "core/ui/valuelimits.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int kAddVehicleHelpId = 4432;
// This is the box index of "Other", the last entry of kStyles; its stored code is 9. Moving that
// entry means changing this constant as well.
constexpr int kOther = 8;

// The text boxes by index: column and length.
struct VehicleField {
    const char* column;
    int length;
};
// Entry i describes txtVehicle[i]. Entry 4, the other-style text, is left out of the read and
// write loops because it depends on the ticked style.
constexpr VehicleField kAddVehicleFields[] = {{"DECAL", 8},          {"EXPIRE", 4},    {"VehYear", 4},  {"VehModel", 15},
                                    {"VehStyleOther", 15}, {"VehPlate", 12}, {"VehState", 2}, {"VehVIN", 21}};
constexpr int kMakeLength = 15;
constexpr int kColorLength = 10;

// The position in this list fixes the stored code, index + 1: "Pickup" is index 2 and is stored as
// 3. Reordering or inserting a style would change the meaning of codes already in the table.
const char* const kStyles[] = {"Sedan (2dr)",     "Sedan (4dr)", "Pickup", "Motorcycle", "RV / Camper",
                               "Tractor Trailer", "Van",         "Boat",   "Other"};

} // namespace

frmAddVehicle::frmAddVehicle(QWidget* parent)
    : RowDetailDialog(Register::Vehicle, "AddVehicle", "VEHICLE DESCRIPTION", kAddVehicleHelpId, parent) {
    for (int i = 0; i < int(txtVehicle.size()); ++i)
        txtVehicle[i] = textBox(QString("txtVehicle_%1").arg(i), kAddVehicleFields[i].length, i == 2);
    YearMonthBox(txtVehicle[1], "Expiration", kAddVehicleHelpId);
    cmbVehicle[0] = freeCombo("cmbVehicle_0", kMakeLength);
    cmbVehicle[1] = freeCombo("cmbVehicle_1", kColorLength);
    txtAdd1_0 = dateBox("txtAdd1_0");

    auto* grid = new QGridLayout;
    grid->addWidget(caption("Decal:"), 0, 0);
    grid->addWidget(txtVehicle[0], 0, 1);
    grid->addWidget(caption("Expiration:"), 0, 2);
    grid->addWidget(txtVehicle[1], 0, 3);

    auto* kind = new QGroupBox(this);
    kind->setObjectName("fraVehicle_0");
    auto* kindGrid = new QGridLayout(kind);
    kindGrid->addWidget(caption("Year"), 0, 0);
    kindGrid->addWidget(caption("Make"), 0, 1);
    kindGrid->addWidget(caption("Model"), 0, 2);
    kindGrid->addWidget(txtVehicle[2], 1, 0);
    kindGrid->addWidget(cmbVehicle[0], 1, 1);
    kindGrid->addWidget(txtVehicle[3], 1, 2);
    grid->addWidget(kind, 1, 0, 1, 4);

    auto* style = new QGroupBox("Style", this);
    style->setObjectName("fraVehicle_1");
    auto* styleGrid = new QGridLayout(style);
    for (int i = 0; i < 9; ++i) {
        auto* box = new QCheckBox(kStyles[i], style);
        box->setObjectName(QString("chkStyle_%1").arg(i));
        // The boxes fill the group column by column, three to a column. "Tractor Trailer", index
        // 5, lands in row 2, column 1, and "Other", index 8, in row 2, column 2, directly left of
        // its text box in column 3.
        styleGrid->addWidget(box, i % 3, i / 3);
        chkStyle << box;
    }
    // No toggle has happened yet, so the closed state has to be set here; from then on
    // styleChanged keeps it.
    txtVehicle[4]->setEnabled(false);
    styleGrid->addWidget(txtVehicle[4], 2, 3);
    MakeOptionGroup(chkStyle);
    // Moving from one style to another toggles two boxes, and so can run styleChanged twice. It
    // looks at the whole group rather than at the box that sent the signal, so the last run
    // settles the state.
    for (QCheckBox* box : std::as_const(chkStyle))
        connect(box, &QCheckBox::toggled, this,
                [this] { Guarded(errorTag("chkStyle_Click"), [this] { styleChanged(); }); });
    grid->addWidget(style, 2, 0, 1, 4);

    grid->addWidget(caption("Color"), 3, 0);
    grid->addWidget(caption("License Plate #"), 3, 1);
    grid->addWidget(caption("State"), 3, 2);
    grid->addWidget(cmbVehicle[1], 4, 0);
    grid->addWidget(txtVehicle[5], 4, 1);
    grid->addWidget(txtVehicle[6], 4, 2);
    grid->addWidget(caption("VIN:"), 5, 0);
    grid->addWidget(txtVehicle[7], 5, 1, 1, 3);
    grid->addWidget(caption("Transfer date:"), 6, 0);
    grid->addWidget(txtAdd1_0, 6, 1);

    QList<QWidget*> order{txtVehicle[0], txtVehicle[1], txtVehicle[2], cmbVehicle[0], txtVehicle[3]};
    for (QCheckBox* box : std::as_const(chkStyle))
        order << box;
    order << txtVehicle[4] << cmbVehicle[1] << txtVehicle[5] << txtVehicle[6] << txtVehicle[7] << txtAdd1_0 << cmdOK
          << cmdPrint << cmdCancel;
    finishLayout(grid, order);
}

void frmAddVehicle::Form_Load() {
    Guarded(errorTag("cmbVehicle_InitColumnProps"), [this] {
        FillCombo(cmbVehicle[0], "SELECT MAKE FROM tblTypeMake ORDER BY MAKE");
        FillCombo(cmbVehicle[1], "SELECT CODE FROM tblTypeColor ORDER BY CODE");
    });
}

// "Other" opens the other-style box; any other style empties and closes it.
void frmAddVehicle::styleChanged() {
    const bool other = GetChkSelect(chkStyle, kOther) == kOther;
    if (!other)
        txtVehicle[4]->clear();
    txtVehicle[4]->setEnabled(other);
}

void frmAddVehicle::ReadDataToControls(Recordset& rs) {
    // Index 4 is missing on purpose: its text is set further down, once the style is known.
    for (int i : {0, 1, 2, 3, 5, 6, 7})
        txtVehicle[i]->setText(NullToEmpty(rs.field(kAddVehicleFields[i].column)));
    m_storedStyle = rs.field("VehStyle");
    // A Null style converts to 0, which ticks no box, as does a code above 9. A code of 4 ticks
    // index 3, "Sedan" and "Pickup" being untouched by it.
    const int code = m_storedStyle.toInt();
    if (code >= 1 && code <= int(chkStyle.size()))
        chkStyle[code - 1]->setChecked(true); // the group unticks the others
    // The text is set after the tick because the toggle runs styleChanged at once, and that
    // empties this box for any style but "Other". Set earlier, the text could be lost.
    if (GetChkSelect(chkStyle, kOther) == kOther)
        txtVehicle[4]->setText(NullToEmpty(rs.field("VehStyleOther")));
    cmbVehicle[0]->setCurrentText(NullToEmpty(rs.field("VehMake")));
    cmbVehicle[1]->setCurrentText(NullToEmpty(rs.field("VehColor")));
    ShowDate(txtAdd1_0, rs.field("TRANSFER"));
}

void frmAddVehicle::WriteFields(Recordset& rs) {
    for (int i : {0, 1, 2, 3})
        rs.setField(kAddVehicleFields[i].column, TextValue(txtVehicle[i]->text()));
    // A negative result means no box is ticked, and only then does the remembered code matter.
    // With nothing ticked, a stored 3 or Null is written as 0, while a stored 12 leaves the column
    // untouched.
    const int ticked = GetChkSelect(chkStyle, kOther);
    const int stored = m_storedStyle.toInt();
    if (ticked >= 0)
        rs.setField("VehStyle", ticked + 1);
    else if (stored >= 0 && stored <= int(chkStyle.size())) // a code without a box is kept
        rs.setField("VehStyle", 0);
    // For any other style the column is not written at all, so the row keeps the text it had;
    // ReadDataToControls shows that text only under "Other".
    if (ticked == kOther)
        rs.setField("VehStyleOther", TextValue(txtVehicle[4]->text()));
    for (int i : {5, 6, 7})
        rs.setField(kAddVehicleFields[i].column, TextValue(txtVehicle[i]->text()));
    // Both combos are cut to their column lengths on writing, 10 characters for the color and 15
    // for the make.
    rs.setField("VehColor", TextValue(cmbVehicle[1]->currentText().left(kColorLength)));
    rs.setField("VehMake", TextValue(cmbVehicle[0]->currentText().left(kMakeLength)));
    WriteDate(rs, "TRANSFER", txtAdd1_0);
}
