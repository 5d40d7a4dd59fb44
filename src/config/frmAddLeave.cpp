#include "config/frmAddLeave.h"
#include "core/data/apperror.h"
#include "core/data/clock.h"
#include "core/data/dbdates.h"
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/data/programdefaults.h"
#include "core/data/recordset.h"
#include "core/data/state.h"
#include "core/security/sitedata.h"
#include "core/ui/FieldCheck.h"
#include "core/ui/inputbox.h"
#include "core/ui/inputroutines.h"
#include "core/ui/twips.h"
#include "core/ui/valuelimits.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTime>

namespace {

constexpr int kAddLeaveHelpId = 7200;
constexpr int kAddLeaveRowHeight = 285;

// The text boxes by index: column, length and label.
struct LeaveField {
    const char* column;
    int length;
    const char* label;
};
constexpr LeaveField kFields[] = {
    {"LNAME", 15, "Last name:"}, {"FNAME", 15, "First name (or initial)"}, {"RANK", 8, "Rank:"}, {"SSN", 4, "SSN code"},
    {"DAYS", 5, "# of days:"},   {"LEAVECTRL", 11, "Leave control:"},
};

QVariant NullIfEmpty(const QString& text) {
    return text.isEmpty() ? QVariant() : QVariant(text);
}

QLabel* Label(QWidget* parent, const QString& name, const QString& text, int left, int top, int width) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(Twips(left), Twips(top), Twips(width), Twips(kAddLeaveRowHeight));
    return label;
}

// The time box's four digits as hh:mm stored as a time of day; Null when they are no time.
QVariant StoredTimeOfBox(const QLineEdit* box) {
    const QString t = MaskedText(box);
    return TimeToStored(QTime::fromString(t.left(2) + ':' + t.right(2), "HH:mm"));
}

// Ticks the box of a stored code (1 for the first box); 0 or Null leaves the group as it is. A
// code without a box raises the error of a missing box.
void TickStored(const CheckBoxGroup& group, const QVariant& value) {
    const int code = value.toInt();
    if (code == 0)
        return;
    if (code < 1 || code > group.size())
        throw AppError(340, QString("Control array element '%1' doesn't exist").arg(code - 1));
    group.at(code - 1)->setChecked(true); // the group unticks the others
}

// The code of the ticked box; a group without a tick leaves its column alone.
void WriteGroup(Recordset& rs, const QString& column, const CheckBoxGroup& group) {
    const int ticked = GetChkSelect(group, int(group.size()) - 1);
    if (ticked >= 0)
        rs.setField(column, ticked + 1);
}

} // namespace

frmAddLeave::frmAddLeave(QWidget* parent) : EditDialog("AddLeave", parent) {
    setWindowTitle("LEAVE LIST");
    setHelpId(kAddLeaveHelpId);
    resize(Twips(7500), Twips(4400));
    cmdHelp->hide();
    buildFields();
    buildGroups();
    QList<QWidget*> order = {txtAdd[0], txtAdd[1], txtAdd[2], txtAdd[3], txtAdd1[0], txtAdd[4], txtAdd1[1], txtAdd[5]};
    for (const CheckBoxGroup* group : {&chkLeave, &chkType, &chkStaff}) {
        for (QCheckBox* box : *group)
            order << box;
    }
    for (QWidget* input : order)
        watch(input);
    order << cmdOK << cmdCancel;
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    cmdOK->setGeometry(Twips(2400), Twips(3800), Twips(945), Twips(435));
    cmdCancel->setGeometry(Twips(3800), Twips(3800), Twips(945), Twips(435));
}

void frmAddLeave::buildFields() {
    const auto box = [this](int index, int left, int top, int width) {
        auto* b = new QLineEdit(this);
        b->setObjectName(QString("txtAdd_%1").arg(index));
        b->setMaxLength(kFields[index].length);
        b->setGeometry(Twips(left), Twips(top), Twips(width), Twips(kAddLeaveRowHeight));
        txtAdd[index] = b;
        return b;
    };
    // First row: the names, rank and SSN code, each under its label.
    const int lefts[] = {120, 2040, 4080, 5520};
    const int widths[] = {1800, 1800, 1320, 900};
    for (int i = 0; i < 4; ++i) {
        // A label may run past its box up to a gap before the next one.
        const int room = i < 3 ? lefts[i + 1] - lefts[i] - 60 : widths[i] + 400;
        Label(this, QString("lblAdd_%1").arg(i), kFields[i].label, lefts[i], 120, room);
        TypeUpperCase(box(i, lefts[i], 420, widths[i]));
    }
    // Second and third rows: date and days, time and leave control.
    const auto masked = [this](int index, int top, const char* label) {
        Label(this, QString("lblAdd1_%1").arg(index), label, 120, top, 600);
        auto* b = new QLineEdit(this);
        b->setObjectName(QString("txtAdd1_%1").arg(index));
        b->setGeometry(Twips(780), Twips(top), Twips(1300), Twips(kAddLeaveRowHeight));
        index == 0 ? SetDateMask(b) : SetTimeMask(b);
        txtAdd1[index] = b;
        FieldCheck::Install(b, [this, b, index] {
            bool valid = false;
            Guarded(errorTag("txtAdd1_Validate"), [&] { valid = index == 0 ? CheckDateBox(b) : CheckTimeBox(b); });
            return valid;
        });
    };
    masked(0, 900, "Date:");
    Label(this, "lblAdd_4", kFields[4].label, 2400, 900, 1100);
    QLineEdit* days = box(4, 3600, 900, 900);
    NumberBox(days, "# of days", kFields[4].length, kMaxInteger, kAddLeaveHelpId);
    masked(1, 1380, "Time:");
    Label(this, "lblAdd_5", kFields[5].label, 2400, 1380, 1300);
    TypeUpperCase(box(5, 3720, 1380, 1700));
}

void frmAddLeave::buildGroups() {
    const auto group = [this](const QString& frameName, const QString& title, const QString& boxName,
                              const QStringList& captions, int columns, QRect frame) {
        auto* g = new QGroupBox(title, this);
        g->setObjectName(frameName);
        g->setGeometry(Twips(frame.x()), Twips(frame.y()), Twips(frame.width()), Twips(frame.height()));
        CheckBoxGroup boxes;
        for (int i = 0; i < captions.size(); ++i) {
            auto* b = new QCheckBox(captions[i], g);
            b->setObjectName(QString("%1_%2").arg(boxName).arg(i));
            b->setGeometry(Twips(120 + (i % columns) * 1700), Twips(240 + (i / columns) * 330),
                           Twips(columns == 1 ? frame.width() - 180 : 1650), Twips(kAddLeaveRowHeight));
            boxes << b;
        }
        MakeOptionGroup(boxes);
        return boxes;
    };
    chkLeave = group("fraVehicle_2", "", "chkLeave", {"In", "Out"}, 1, {5700, 840, 1200, 900});
    chkType =
        group("fraLeave_0", "Type of Leave", "chkType",
              {"Regular Leave", "Emergency", "PCS", "Sick Leave", "Convalescent", "TAD"}, 3, {120, 1920, 5400, 1000});
    chkStaff = group("fraLeave_1", "", "chkStaff", {"Staff", "Non-Staff"}, 1, {5700, 1920, 1500, 1000});
}

void frmAddLeave::Form_Load() {
    if (mode() != 1)
        return;
    Guarded(errorTag("Form_Load"), [this] {
        txtAdd1[0]->setText(FormatNew(DateToStored(Clock::today()), gDateFormat));
        txtAdd1[1]->setText(Clock::now().time().toString("HHmm"));
        txtAdd[4]->setText("0");
        txtAdd[5]->setText(gUIC + "-");
    });
}

void frmAddLeave::ReadDataToControls(Recordset& rs) {
    const QString date = NullToEmpty(rs.field("DATE"));
    txtAdd1[0]->setText(date.isEmpty() ? QString() : FormatNew(date, gDateFormat));
    const QString time = NullToEmpty(rs.field("TIME"));
    txtAdd1[1]->setText(time.isEmpty() ? QString() : FormatNew(time, "hhnn"));
    for (int i = 0; i < int(txtAdd.size()); ++i)
        txtAdd[i]->setText(NullToEmpty(rs.field(kFields[i].column)));
    // A stored code without a box is reported and its group left unticked; the others still load.
    const std::pair<const char*, const CheckBoxGroup*> groups[] = {
        {"IO", &chkLeave}, {"TYPE", &chkType}, {"SN", &chkStaff}};
    for (const auto& [column, boxes] : groups)
        Guarded(errorTag("ReadDataToControls"), [&] { TickStored(*boxes, rs.field(column)); });
}

void frmAddLeave::WriteBackData(Recordset& rs) {
    const QString days = txtAdd[4]->text();
    if (mode() == 1)
        rs.AddNew();
    const QString date = ICR_Trim(MaskedText(txtAdd1[0]));
    rs.setField("DATE", IsDate(date) ? QVariant(DateToStored(DateValue(date))) : QVariant());
    rs.setField("TIME", StoredTimeOfBox(txtAdd1[1]));
    for (int i : {0, 1, 2, 3, 5})
        rs.setField(kFields[i].column, NullIfEmpty(txtAdd[i]->text()));
    rs.setField("DAYS", days.isEmpty() ? QVariant() : QVariant(days.toInt()));
    WriteGroup(rs, "IO", chkLeave);
    WriteGroup(rs, "TYPE", chkType);
    WriteGroup(rs, "SN", chkStaff);
    rs.Update();
}

// The close box saves as OK does, so it first runs the check of the box still due.
bool frmAddLeave::closeBox() {
    return FieldCheck::Passes(this) && EditDialog::closeBox();
}
