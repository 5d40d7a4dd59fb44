/*
 * Shows the vehicle columns of a report's row in controls and writes them back with a single
 * update. Form_Load empties and fills the make and color lists, so it has to run before
 * ReadDataToControls puts the stored values in. Status and style are groups of tick boxes used as
 * single choices: the click handlers keep one box ticked, and the number stored is its index plus
 * one. m_lastStatus and m_lastStyle are shared by reading and clicking, while the touched flags
 * tell WriteBackData whether the user has taken a group over.
 */
#include "icr/details/frmDVehicle.h"
#include "core/data/database.h"
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/data/recordset.h"
#include "core/ui/checkboxgroup.h"
#include "core/ui/inputbox.h"
#include "core/ui/twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>

namespace {

// The position of an entry decides its stored number, here and in kStyles: "Suspect" is 1 and
// "Target" is 4, "Sedan (2dr)" is 1 and "Other" is 9. Reordering the entries would give stored
// rows another meaning.
const QStringList kStatuses = {"Suspect", "Recovered", "Stolen", "Target"};
const QStringList kStyles = {"Sedan (2dr)",     "Sedan (4dr)", "Pickup", "Motorcycle", "RV / Camper",
                             "Tractor Trailer", "Van",         "Boat",   "Other"};
// Index of "Other" in kStyles and the highest index of that group; it has to follow if a style is
// added.
constexpr int kVehicleOther = 8;

QLabel* VehicleCaption(const QString& text, QWidget* parent, int left, int top) {
    auto* label = new QLabel(text, parent);
    label->move(Twips(left), Twips(top));
    label->adjustSize();
    return label;
}

// An emptied box clears its column to Null. A text of blanks is not empty and is stored as typed.
QVariant TextOrNull(const QString& text) {
    return text.isEmpty() ? QVariant() : QVariant(text);
}

// The group's value: the highest ticked box's number (index + 1), Null when none is ticked.
QVariant Ticked(const CheckBoxGroup& group) {
    // With "Recovered" ticked (index 1) the result is 2; with no box ticked the negative index
    // becomes Null, not 0.
    const int ticked = GetChkSelect(group, int(group.size()) - 1);
    return ticked < 0 ? QVariant() : QVariant(ticked + 1);
}

} // namespace

// The helpers below take their rectangles in twips and convert them when they place a control.
// Each also stores the control under its index, which the other methods use to find it.
frmDVehicle::frmDVehicle(QWidget* parent)
    : ICRDetailDialog("DVehicle", "VEHICLE DESCRIPTION - ", 4312, Kind::Sub, parent) {
    const auto frame = [this](int index, const QString& title, QRect twips) {
        auto* f = new QGroupBox(title, this);
        f->setObjectName("fraVehicle_" + QString::number(index));
        f->setGeometry(Twips(twips.x()), Twips(twips.y()), Twips(twips.width()), Twips(twips.height()));
        fraVehicle[index] = f;
        return f;
    };
    // The height in the rectangle is ignored, which is why callers pass 0: these boxes are 315
    // twips high.
    const auto text = [this](int index, QWidget* parent, QRect twips, int maxLength) {
        auto* box = new QLineEdit(parent);
        box->setObjectName("txtVehicle_" + QString::number(index));
        box->setGeometry(Twips(twips.x()), Twips(twips.y()), Twips(twips.width()), Twips(315));
        box->setMaxLength(maxLength);
        watch(box);
        txtVehicle[index] = box;
    };
    const auto combo = [this](int index, QWidget* parent, QRect twips, int maxLength) {
        auto* box = new QComboBox(parent);
        box->setObjectName("cmbVehicle_" + QString::number(index));
        box->setGeometry(Twips(twips.x()), Twips(twips.y()), Twips(twips.width()), Twips(315));
        // The list offers; any typed text is taken as it stands.
        box->setEditable(true);
        // By default Qt adds typed text to the list on Enter and completes it to a listed entry,
        // so a make missing from the list could turn into a similar one.
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setCompleter(nullptr);
        box->lineEdit()->setMaxLength(maxLength);
        watch(box);
        cmbVehicle[index] = box;
    };
    const auto box = [](const QString& name, const QString& caption, QWidget* parent, int left, int top) {
        auto* b = new QCheckBox(caption, parent);
        b->setObjectName(name);
        b->move(Twips(left), Twips(top));
        // Each box keeps to its line, the lines 280 twips apart.
        b->resize(b->sizeHint().width(), Twips(280) - 1);
        return b;
    };

    QGroupBox* status = frame(0, "Vehicle Status", {120, 120, 3000, 900});
    for (int i = 0; i < 4; ++i) {
        // Two columns of two, filled downwards: "Target" (i = 3) lands at x 120 + 1440 = 1560 and
        // y 280 + 300 = 580.
        chkVehicle[i] =
            box("chkVehicle_" + QString::number(i), kStatuses[i], status, 120 + 1440 * (i / 2), 280 + 300 * (i % 2));
        watch(chkVehicle[i]);
        // clicked comes from the user and not from setChecked, so ticking a box in
        // ReadDataToControls does not mark the group as touched.
        connect(chkVehicle[i], &QCheckBox::clicked, this,
                [this, i] { Guarded(errorTag("chkVehicle_Click"), [this, i] { statusClick(i); }); });
    }
    QGroupBox* kind = frame(1, QString(), {3240, 120, 5400, 900});
    VehicleCaption("Year", kind, 120, 200);
    text(0, kind, {120, 460, 720, 0}, 4);
    FilterKeys(txtVehicle[0], 4, true);
    VehicleCaption("Make", kind, 960, 200);
    combo(0, kind, {960, 460, 2160, 0}, 15);
    VehicleCaption("Model", kind, 3240, 200);
    text(2, kind, {3240, 460, 2040, 0}, 15);

    QGroupBox* style = frame(2, "Style", {120, 1140, 8520, 1200});
    for (int i = 0; i < 9; ++i) {
        // Three columns of three, filled downwards: "Other" (i = 8) stands at x 4920, y 840, the
        // last line of the right column.
        chkStyle[i] =
            box("chkStyle_" + QString::number(i), kStyles[i], style, 120 + 2400 * (i / 3), 280 + 280 * (i % 3));
        watch(chkStyle[i]);
        connect(chkStyle[i], &QCheckBox::clicked, this,
                [this, i] { Guarded(errorTag("chkStyle_Click"), [this, i] { styleClick(i); }); });
    }
    // Just the y and the size given here last; the x is replaced below, once the width of the
    // "Other" box is known.
    text(3, style, {5700, 820, 2640, 0}, 15);
    // The "Other" text stands on its line right after the caption.
    txtVehicle[3]->move(chkStyle[kVehicleOther]->geometry().right() + 1 + Twips(60), txtVehicle[3]->y());
    // Starts disabled because no style is ticked yet; otherText enables it later.
    txtVehicle[3]->setEnabled(false);

    VehicleCaption("Color", this, 120, 2460);
    combo(1, this, {120, 2700, 1800, 0}, 10);
    VehicleCaption("License Plate #", this, 2040, 2460);
    // Boxes 5 to 9 are in the order plate, state, VIN, owner, marks. The column arrays in
    // ReadDataToControls and WriteBackData count on that order.
    text(5, this, {2040, 2700, 2160, 0}, 12);
    VehicleCaption("State", this, 4320, 2460);
    text(6, this, {4320, 2700, 600, 0}, 2);
    VehicleCaption("VIN:", this, 120, 3180);
    text(7, this, {2400, 3140, 3600, 0}, 21);
    VehicleCaption("Owner name:", this, 120, 3580);
    text(8, this, {2400, 3540, 4800, 0}, 30);
    VehicleCaption("Other identifying marks:", this, 120, 3980);
    text(9, this, {2400, 3940, 4800, 0}, 30);

    cmdOK->setGeometry(Twips(2880), Twips(4500), Twips(1215), Twips(435));
    cmdCancel->setGeometry(Twips(4905), Twips(4500), Twips(1215), Twips(435));
    resize(Twips(8760), Twips(5100));
    chkVehicle[0]->setFocus();
}

void frmDVehicle::Form_Load() {
    // -1 matches no box, so the first click in a group without a stored choice goes through
    // OnlyOne.
    m_lastStatus = m_lastStyle = -1;
    const std::pair<const char*, QComboBox*> lookups[] = {
        {"SELECT MAKE FROM tblTypeMake ORDER BY MAKE", cmbVehicle[0]},
        {"SELECT CODE FROM tblTypeColor ORDER BY CODE", cmbVehicle[1]}};
    for (const auto& [sql, combo] : lookups) {
        QSqlQuery q = Query(sql);
        while (q.next())
            combo->addItem(NullToEmpty(q.value(0)));
        q.finish();
        // The first row added to an empty combo box becomes the current one. Without this reset a
        // report with no vehicle would show the first make and color, and saving would store them.
        combo->setCurrentIndex(-1);
    }
}

// Qt has already toggled the box when this runs. A first click on "Stolen" passes index 2 to
// OnlyOne and remembers it. A second click on it has nothing more to do, since the box has
// unticked itself and no other was ticked in between.
void frmDVehicle::statusClick(int index) {
    m_statusTouched = true;
    if (index == m_lastStatus)
        return;
    OnlyOne(CheckBoxGroup(std::begin(chkVehicle), std::end(chkVehicle)), index, 3);
    m_lastStatus = index;
}

// otherText runs even when the same box is clicked again, because unticking "Other" has to empty
// and disable its text too.
void frmDVehicle::styleClick(int index) {
    m_styleTouched = true;
    if (index != m_lastStyle) {
        OnlyOne(CheckBoxGroup(std::begin(chkStyle), std::end(chkStyle)), index, kVehicleOther);
        m_lastStyle = index;
    }
    otherText();
}

// The "Other" text can be typed only while "Other" is the style ticked; otherwise it is empty.
void frmDVehicle::otherText() {
    const bool other = GetChkSelect(CheckBoxGroup(std::begin(chkStyle), std::end(chkStyle)), kVehicleOther) == kVehicleOther;
    if (!other)
        txtVehicle[3]->clear();
    // The style frame counts as well: while it is disabled, a ticked "Other" does not open the
    // text.
    txtVehicle[3]->setEnabled(other && fraVehicle[2]->isEnabled());
}

void frmDVehicle::ReadDataToControls(Recordset& rs) {
    if (rs.RecordCount() == 0 || rs.IsBOF() || rs.IsEOF())
        return;
    // A stored number that has no box ticks none.
    const int status = rs.field("VehStatus").toInt();
    // Null and 0 both arrive here as 0 and leave the ticks as they are.
    if (status != 0) {
        for (QCheckBox* box : chkVehicle)
            box->setChecked(false);
        // A stored 2 ticks box 1 and sets m_lastStatus to 1, so the next click on "Recovered"
        // simply unticks it. A stored 7 ticks nothing and leaves m_lastStatus alone.
        if (status >= 1 && status <= 4) {
            chkVehicle[status - 1]->setChecked(true);
            m_lastStatus = status - 1;
        }
    }
    txtVehicle[0]->setText(NullToEmpty(rs.field("VehYear")));
    cmbVehicle[0]->setEditText(NullToEmpty(rs.field("VehMake")));
    txtVehicle[2]->setText(NullToEmpty(rs.field("VehModel")));
    const int style = rs.field("VehStyle").toInt();
    if (style != 0) {
        for (QCheckBox* box : chkStyle)
            box->setChecked(false);
        if (style >= 1 && style <= 9) {
            chkStyle[style - 1]->setChecked(true);
            m_lastStyle = style - 1;
        }
    }
    // Has to come after the style is ticked and before VehStyleOther is read, since it clears the
    // text unless "Other" is ticked.
    otherText();
    if (chkStyle[kVehicleOther]->isChecked())
        txtVehicle[3]->setText(NullToEmpty(rs.field("VehStyleOther")));
    cmbVehicle[1]->setEditText(NullToEmpty(rs.field("VehColor")));
    const char* const columns[] = {"VehPlate", "VehState", "VehVIN", "VehOwner", "VehMarks"};
    for (int i = 0; i < 5; ++i)
        txtVehicle[5 + i]->setText(NullToEmpty(rs.field(columns[i])));
}

void frmDVehicle::WriteBackData(Recordset& rs) {
    // True for a stored number outside 1 to boxes that the user left alone, other than 0. With
    // four boxes an untouched 7 stays in the row, a 0 is replaced by what is ticked, and a 3 is
    // written again from its box.
    const auto keeps = [&rs](const char* column, bool touched, int boxes) {
        const QVariant stored = rs.field(column);
        const int value = stored.toInt();
        return !touched && !stored.isNull() && (value < 0 || value > boxes);
    };
    try {
        if (!keeps("VehStatus", m_statusTouched, 4))
            rs.setField("VehStatus", Ticked(CheckBoxGroup(std::begin(chkVehicle), std::end(chkVehicle))));
        rs.setField("VehYear", TextOrNull(txtVehicle[0]->text()));
        // The cut repeats the typing limit of the box, so the column gets at most 15 characters.
        rs.setField("VehMake", TextOrNull(cmbVehicle[0]->currentText().left(15)));
        rs.setField("VehModel", TextOrNull(txtVehicle[2]->text()));
        if (!keeps("VehStyle", m_styleTouched, 9))
            rs.setField("VehStyle", Ticked(CheckBoxGroup(std::begin(chkStyle), std::end(chkStyle))));
        // An emptied "Other" text is no longer kept.
        rs.setField("VehStyleOther", chkStyle[kVehicleOther]->isChecked() ? TextOrNull(txtVehicle[3]->text()) : QVariant());
        rs.setField("VehColor", TextOrNull(cmbVehicle[1]->currentText().left(10)));
        const char* const columns[] = {"VehPlate", "VehState", "VehVIN", "VehOwner", "VehMarks"};
        for (int i = 0; i < 5; ++i)
            rs.setField(columns[i], TextOrNull(txtVehicle[5 + i]->text()));
        rs.Update();
    } catch (...) {
        // A failure in a field or in Update gives up the whole pending edit before the error goes
        // on to the caller.
        rs.CancelUpdate();
        throw;
    }
}
