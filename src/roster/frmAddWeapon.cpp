/*
 * Edits one weapon row made up of a date and four text boxes. A single table gives each box its
 * column, length and caption, and the constructor, ReadDataToControls and WriteFields all walk it
 * by the same index. The row thus passes from the recordset to the boxes and back without column
 * names being repeated; only the date is handled separately.
 */
#include "roster/frmAddWeapon.h"
#include "core/data/general.h"
#include "core/data/recordset.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int kAddWeaponHelpId = 4442;

// The text boxes by index: column, length and caption.
struct WeaponField {
    const char* column;
    int length;
    const char* caption;
};
// The table must have an entry for each box of txtWeapon, in the same order. Changing a column
// name here changes both reading and writing.
constexpr WeaponField kAddWeaponFields[] = {{"REG_NO", 15, "Registration #:"},
                                   {"DESCRIP", 15, "Description:"},
                                   {"SERIAL_NO", 20, "Serial #:"},
                                   {"REMARKS", 50, "Remarks:"}};

} // namespace

frmAddWeapon::frmAddWeapon(QWidget* parent)
    : RowDetailDialog(Register::Weapon, "AddWeapon", "WEAPON REGISTRATION", kAddWeaponHelpId, parent) {
    txtAdd1_0 = dateBox("txtAdd1_0");
    auto* grid = new QGridLayout;
    auto* date = caption("Date:");
    date->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(date, 0, 0);
    grid->addWidget(txtAdd1_0, 0, 1);
    for (int i = 0; i < int(txtWeapon.size()); ++i) {
        txtWeapon[i] = textBox(QString("txtWeapon_%1").arg(i), kAddWeaponFields[i].length);
        auto* label = caption(kAddWeaponFields[i].caption);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(label, i + 1, 0);
        // Row 0 holds the date, so box i goes to row i + 1. The remarks, index 3, land in row 4
        // and span two columns, which gives the longest text the stretching column 2 as well.
        grid->addWidget(txtWeapon[i], i + 1, 1, 1, i == 3 ? 2 : 1);
    }
    grid->setColumnStretch(2, 1);
    finishLayout(grid, {txtWeapon[0], txtWeapon[1], txtWeapon[2], txtWeapon[3], cmdOK, cmdPrint, cmdCancel, txtAdd1_0});
}

void frmAddWeapon::ReadDataToControls(Recordset& rs) {
    ShowDate(txtAdd1_0, rs.field("DATE"));
    for (int i = 0; i < int(txtWeapon.size()); ++i)
        txtWeapon[i]->setText(NullToEmpty(rs.field(kAddWeaponFields[i].column)));
}

void frmAddWeapon::WriteFields(Recordset& rs) {
    WriteDate(rs, "DATE", txtAdd1_0);
    for (int i = 0; i < int(txtWeapon.size()); ++i)
        rs.setField(kAddWeaponFields[i].column, TextValue(txtWeapon[i]->text()));
}
