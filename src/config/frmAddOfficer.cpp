/*
 * Builds the officer dialog from two tables, one describing the columns and one their places on
 * the form, and moves values between the controls and the record by the same index. The duty
 * stations are read once in the constructor; they fill the drop-down list and later answer the UIC
 * lookup when one is picked. Values are neither checked nor refused here, and empty ones are
 * written as null variants.
 */
#include "config/frmAddOfficer.h"
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/ui/inputbox.h"
#include "core/ui/inputroutines.h"
#include "core/ui/picklist.h"
#include "core/ui/twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int kAddOfficerHelpId = 7150;
constexpr int kDutyStationLength = 20;
constexpr int kColumnStep = 2040;
constexpr int kFieldWidth = 1900;
constexpr int kAddOfficerRowHeight = 285;

// The text boxes by index: column, length, capitals.
struct OfficerField {
    const char* column;
    int length;
    bool upperCase;
};
// The position in this table is the index in txtAdd and the number in kLayout. Reordering the
// entries would also break cmbPerAdd_Click, which addresses the UIC box as 7.
constexpr OfficerField kAddOfficerFields[] = {
    {"LNAME", 15, false}, {"FNAME", 15, false},   {"USERID", 7, true}, {"SSN", 11, true},       {"BRANCH", 5, true},
    {"RATE", 8, true},    {"BadgeNo", 10, false}, {"UIC", 5, true},    {"POSITION", 30, false}, {"MI", 1, false},
};

// The three rows of the frame, left to right: a label and the text box of that index, or -1 for
// the duty-station combo and -2 for the supervisor box. Also the tab order.
struct Place {
    const char* label;
    int box;
};
constexpr Place kLayout[3][4] = {
    {{"Last name", 0}, {"First name", 1}, {"MI", 9}, {"SSN", 3}},
    {{"Rate", 5}, {"Position", 8}, {"Badge #", 6}, {"Branch", 4}},
    {{"Duty Station", -1}, {"UIC/RUC", 7}, {"User ID", 2}, {"Supervisor", -2}},
};

QVariant AddOfficerNullIfEmpty(const QString& text) {
    return text.isEmpty() ? QVariant() : QVariant(text);
}

} // namespace

// The controls must exist before the list is filled, and mDutyStations must be open before its
// rows are copied into the combo. It stays open as a member for the lookup after a pick.
frmAddOfficer::frmAddOfficer(QWidget* parent) : EditDialog("AddOfficer", parent) {
    setWindowTitle("Patrolman / Officer Information");
    setHelpId(kAddOfficerHelpId);
    resize(Twips(8580), Twips(3270));
    buildFields();
    KeepTheirsAtFirstRow();
    Guarded(errorTag("Form_Load"),
            [this] { mDutyStations.Open("SELECT DUTYSTN, UIC FROM COMMAND ORDER BY DUTYSTN;"); });
    Guarded(errorTag("cmbPerAdd_InitColumnProps"), [this] {
        QList<QStringList> rows;
        for (int i = 0; i < mDutyStations.RecordCount(); ++i)
            rows.append({NullToEmpty(mDutyStations.ValueAt(i, 0)), NullToEmpty(mDutyStations.ValueAt(i, 1))});
        SetPickColumns(cmbPerAdd_0, rows);
    });
}

// Walks kLayout row by row, creating a label and, 300 twips below it, the input. Duty Station in
// the third row has its label at 150 + 2 * 735 = 1620 twips and its combo at 1920.
void frmAddOfficer::buildFields() {
    auto* frame = new QFrame(this);
    frame->setObjectName("picAdd");
    frame->setFrameShape(QFrame::Panel);
    frame->setFrameShadow(QFrame::Raised);
    frame->setGeometry(Twips(120), Twips(120), Twips(8340), Twips(2370));
    QList<QWidget*> order;
    int labelIndex = 0;
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 4; ++c) {
            const Place& place = kLayout[r][c];
            const int left = 150 + c * kColumnStep, top = 150 + r * 735;
            auto* label = new QLabel(place.label, frame);
            label->setObjectName(QString("lblAdd_%1").arg(labelIndex++));
            label->setGeometry(Twips(left), Twips(top), Twips(kFieldWidth), Twips(kAddOfficerRowHeight));
            const QRect box(Twips(left), Twips(top + 300), Twips(kFieldWidth), Twips(kAddOfficerRowHeight));
            if (place.box >= 0) {
                auto* edit = new QLineEdit(frame);
                edit->setObjectName(QString("txtAdd_%1").arg(place.box));
                edit->setMaxLength(kAddOfficerFields[place.box].length);
                edit->setGeometry(box);
                if (kAddOfficerFields[place.box].upperCase)
                    TypeUpperCase(edit);
                // Boxes are stored by their table index, not by the order of creation: MI is made
                // third but lands in txtAdd[9].
                txtAdd[place.box] = edit;
                order << edit;
            } else if (place.box == -1) {
                cmbPerAdd_0 = new QComboBox(frame);
                cmbPerAdd_0->setObjectName("cmbPerAdd_0");
                cmbPerAdd_0->setEditable(true);
                cmbPerAdd_0->setCompleter(nullptr);
                cmbPerAdd_0->setInsertPolicy(QComboBox::NoInsert);
                cmbPerAdd_0->setGeometry(box);
                FilterKeys(cmbPerAdd_0->lineEdit(), kDutyStationLength, false);
                // The activated signal is sent when the user picks an entry, not when the program
                // sets the text, so loading a record does not overwrite its UIC.
                connect(cmbPerAdd_0, &QComboBox::activated, this,
                        [this] { Guarded(errorTag("cmbPerAdd_Click"), [this] { cmbPerAdd_Click(); }); });
                order << cmbPerAdd_0;
            } else {
                chkOfficer = new QCheckBox(frame);
                chkOfficer->setObjectName("chkOfficer");
                chkOfficer->setGeometry(box);
                order << chkOfficer;
            }
        }
    }
    // The buttons go last into the list, so they end the tab order and can be cut off again by the
    // mid() call below, which leaves just the inputs to be watched.
    order << cmdOK << cmdCancel << cmdHelp;
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    for (QWidget* input : order.mid(0, order.size() - 3))
        watch(input);
    int left = 2340;
    for (QPushButton* button : {cmdOK, cmdCancel, cmdHelp}) {
        button->setGeometry(Twips(left), Twips(2640), Twips(945), Twips(435));
        left += 1400;
    }
}

// Reads the boxes by their column names from the table. A null SUPER leaves the supervisor box
// unchecked.
void frmAddOfficer::ReadDataToText(Recordset& rs) {
    for (int i = 0; i < int(txtAdd.size()); ++i)
        txtAdd[i]->setText(NullToEmpty(rs.field(kAddOfficerFields[i].column)));
    // The stored UIC shows as stored: setting the text looks nothing up.
    cmbPerAdd_0->setEditText(NullToEmpty(rs.field("DUTYSTN")));
    chkOfficer->setChecked(rs.field("SUPER").toBool());
}

// Mode 1 begins a new record before the fields are set. The duty station is cut to 20 characters,
// and the check box is stored as 1 or 0.
void frmAddOfficer::WriteBackData(Recordset& rs) {
    if (mode() == 1)
        rs.AddNew();
    for (int i = 0; i < int(txtAdd.size()); ++i)
        rs.setField(kAddOfficerFields[i].column, AddOfficerNullIfEmpty(txtAdd[i]->text()));
    rs.setField("DUTYSTN", AddOfficerNullIfEmpty(cmbPerAdd_0->currentText().left(kDutyStationLength)));
    rs.setField("SUPER", chkOfficer->isChecked() ? 1 : 0);
    rs.Update();
}

// The leading :: is needed because this member hides the global function of the same name. A
// lookup without a result becomes an empty string.
QString frmAddOfficer::GetUIC(Recordset& rs, const QString& sDes) {
    return ::GetUIC(rs, sDes, errorTag("GetUIC")).value_or(QString());
}

// Replaces whatever the UIC box holds; a station that is not found empties it. The dialog is
// marked as changed explicitly.
void frmAddOfficer::cmbPerAdd_Click() {
    gQuickTextLen = 0;
    setDirty(true);
    txtAdd[7]->setText(GetUIC(mDutyStations, cmbPerAdd_0->currentText()));
}
