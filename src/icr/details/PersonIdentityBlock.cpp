/*
 * Builds and runs the person fields that several dialogs share, keeping the text boxes in one
 * array whose index is also the suffix of the object name. The constructor sizes that array, lays
 * the controls out in twips and connects the check boxes to choose, which keeps a group to one
 * tick. Read and Write carry values between the controls and the current row, with branch and
 * status stored as box index + 1. showOther ties the text beside the branch "Other" to its tick,
 * after a click and after a read alike.
 */
#include "icr/details/PersonIdentityBlock.h"
#include "core/data/apperror.h"
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/data/recordset.h"
#include "core/data/storedcodes.h"
#include "core/ui/FieldCheck.h"
#include "core/ui/frmMsgBox.h"
#include "core/ui/inputbox.h"
#include "core/ui/twips.h"
#include "core/ui/windowroutines.h"
#include "icr/details/ICRDetailDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace {

// Stored branch numbers count from 1 and list indexes from 0, hence the - 1.
constexpr int kOther = kBranchOther - 1; // the branch box "Other"
constexpr int kLabelHeight = 240;
constexpr int kBoxHeight = 315;

// Indexes into m_texts, running from 1 to 6; index 0 is the sequence box. They are also part of
// the object names, so renumbering them renames the controls.
enum : int { kLastName = 1, kFirstName, kMiddleName, kSSN, kGrade, kOtherText };

QLabel* Caption(QWidget* parent, const QString& text, int x, int y) {
    auto* label = new QLabel(text, parent);
    label->move(Twips(x), Twips(y));
    label->adjustSize();
    return label;
}

QVariant IdentityTextValue(const QString& text) {
    return text.isEmpty() ? QVariant() : QVariant(text);
}

// The index of the first ticked box, or -1 when none is ticked; Write relies on the -1 to store 0.
int Checked(const QList<QCheckBox*>& group) {
    for (int i = 0; i < group.size(); ++i) {
        if (group.at(i)->isChecked())
            return i;
    }
    return -1;
}

} // namespace

PersonIdentityBlock::PersonIdentityBlock(ICRDetailDialog& dialog, const IdentityNames& names, QWidget* sequenceParent,
                                         QPoint sequenceAt, QWidget* body, int bodyTop)
    : m_dialog(dialog), m_names(names), m_body(body) {
    // Sized before any addText call, which assigns by index. With the default uic of 10 there are
    // 16 slots: 0 to 6, then 10 to 15 from the UIC to the zip code; 7 to 9 stay nullptr.
    m_texts.resize(names.uic + 6);
    const int y = bodyTop;
    QLabel* seqCaption = Caption(sequenceParent, names.sequenceCaption, sequenceAt.x(), sequenceAt.y() + 45);
    // The caption's width is known in pixels only after adjustSize, so it is turned back into
    // twips to place the box 120 twips to its right.
    QLineEdit* sequence = addText(sequenceParent, 0, QString(), sequenceAt.x() + ToTwips(seqCaption->width()) + 120,
                                  sequenceAt.y(), 600, names.sequenceMax);
    FilterKeys(sequence, names.sequenceMax, true);
    FieldCheck::Install(sequence, [this] { return sequenceValid(); });

    addText(body, kLastName, "Last name", 120, y, 3000, 25);
    addText(body, kFirstName, "First", 3240, y, 2520, 25);
    addText(body, kMiddleName, "Middle", 5880, y, 2520, 25);
    FilterKeys(addText(body, kSSN, "SSN/Alien reg#", 120, y + 660, 2400, 15), 15, true, "-");
    addText(body, kGrade, "Grade/Rank", 2640, y + 660, 2000, 15);

    QGroupBox* branch = addGroup("Branch of Service", "chkBranch", kBranchCaptions, y + 1320, 3, 1900, m_branch);
    QLineEdit* other = addText(branch, kOtherText, QString(), 120 + 2 * 1900 + 1080, 600, 1800, 12);
    // No branch is ticked yet, so the box starts closed; showOther opens it later.
    other->setEnabled(false);
    QGroupBox* status = addGroup("Status", "chkStatus", kStatusCaptions, y + 2400, 4, 2040, m_status);
    if (!names.frames.isEmpty()) {
        branch->setObjectName(names.frames + "_0");
        status->setObjectName(names.frames + "_1");
    }

    Caption(body, "Duty station/Employer (include Department, Command, Division, Unit)", 120, y + 3480);
    m_dutyStation = new QComboBox(body);
    m_dutyStation->setObjectName(names.dutyStation);
    m_dutyStation->setGeometry(Twips(120), Twips(y + 3720), Twips(6600), Twips(kBoxHeight));
    // The caption stands at y + 3480 and addText puts the box 240 lower, at y + 3720, level with
    // the duty-station box.
    QLineEdit* uic = addText(body, names.uic, "UIC/RUC", 6840, y + 3480, 1560, 5);
    FilterKeys(uic, 5, false);
    m_picker = std::make_unique<DutyStationPicker>(dialog, m_dutyStation, uic, names.dutyStation);

    addText(body, names.uic + 1, "Work telephone", 120, y + 4140, 2400, 20);
    addText(body, names.uic + 2, "Address", 2640, y + 4140, 5760, 75);
    addText(body, names.uic + 3, "City", 120, y + 4800, 3000, 25);
    addText(body, names.uic + 4, "State", 3240, y + 4800, 1200, 8);
    addText(body, names.uic + 5, "Zip code", 4560, y + 4800, 1800, 10);
}

// The last row's offset plus its caption, its box and a margin: 4800 + 240 + 315 + 120 = 5475
// twips. It has to follow the constructor when rows are added there.
int PersonIdentityBlock::BodyHeight() {
    return 4800 + kLabelHeight + kBoxHeight + 120;
}

// value also answers nullptr for an index outside the array.
QLineEdit* PersonIdentityBlock::text(int index) const {
    return m_texts.value(index);
}

QWidget* PersonIdentityBlock::lastInput() const {
    return m_texts.last();
}

QLineEdit* PersonIdentityBlock::addText(QWidget* parent, int index, const QString& caption, int x, int y, int width,
                                        int maxLength) {
    // A caption pushes the box down by its own height; without one the box stands exactly at y.
    if (!caption.isEmpty()) {
        Caption(parent, caption, x, y);
        y += kLabelHeight;
    }
    auto* box = new QLineEdit(parent);
    box->setObjectName(m_names.texts + '_' + QString::number(index));
    box->setGeometry(Twips(x), Twips(y), Twips(width), Twips(kBoxHeight));
    box->setMaxLength(maxLength);
    m_dialog.watch(box);
    m_texts[index] = box;
    return box;
}

QGroupBox* PersonIdentityBlock::addGroup(const QString& caption, const QString& boxName, const QStringList& captions,
                                         int top, int perRow, int columnWidth, QList<QCheckBox*>& boxes) {
    auto* frame = new QGroupBox(caption, m_body);
    frame->setGeometry(Twips(120), Twips(top), Twips(8280), Twips(960));
    for (int i = 0; i < captions.size(); ++i) {
        auto* box = new QCheckBox(captions.at(i), frame);
        box->setObjectName(boxName + '_' + QString::number(i));
        // There are two rows, so a group can have up to 2 * perRow boxes. With 3 per row and
        // columns of 1900, box 4 goes to column 1 of the second row: x = 120 + 1900 = 2020, y =
        // 620.
        box->move(Twips(120 + (i % perRow) * columnWidth), Twips(i < perRow ? 300 : 620));
        box->adjustSize();
        m_dialog.watch(box);
        // boxes is captured by reference and must be a member of the block: the clicks come long
        // after this call, and choose recognises the branch group by its address.
        QObject::connect(box, &QCheckBox::clicked, frame,
                         [this, &boxes, i](bool checked) { choose(boxes, i, checked); });
        boxes.append(box);
    }
    return frame;
}

// A click on a box of a group: a box ticked clears the group's other box; a box cleared leaves
// the group without a choice.
void PersonIdentityBlock::choose(QList<QCheckBox*>& group, int index, bool checked) {
    // Clearing the others with setChecked raises no clicked, so choose is not entered again.
    if (checked) {
        for (int i = 0; i < group.size(); ++i) {
            if (i != index)
                group.at(i)->setChecked(false);
        }
    }
    if (&group == &m_branch)
        showOther();
}

void PersonIdentityBlock::showOther() {
    QLineEdit* other = m_texts.at(kOtherText);
    const bool open = m_branch.at(kOther)->isChecked();
    // Leaving "Other" discards its text, so ticking it again starts with an empty box.
    if (!open)
        other->clear();
    other->setEnabled(open);
}

bool PersonIdentityBlock::sequenceValid() const {
    bool valid = true;
    Guarded(m_dialog.errorTag(m_names.texts + "_Validate"), [&] {
        if (!m_texts.at(0)->text().isEmpty())
            return;
        // Set before the message is shown, so that the sequence number is refused even if showing
        // the message fails.
        valid = false;
        frmMsgBox box;
        box.Display("Sequence # cannot be null.", "Data Error", m_dialog.helpId(), false, false, false, false);
    });
    return valid;
}

void PersonIdentityBlock::readGroup(QList<QCheckBox*>& group, const QVariant& stored, const QString& column) {
    const int n = NullToEmpty(stored).trimmed().toInt();
    // Null, blank, non-numeric text and 0 all arrive here as 0, meaning no choice stored.
    if (n == 0)
        return;
    for (QCheckBox* box : group)
        box->setChecked(false);
    if (n >= 1 && n <= group.size())
        group.at(n - 1)->setChecked(true);
    // setChecked above raised no clicked, so the Other box has to be brought into line here,
    // before Read fills it.
    if (&group == &m_branch)
        showOther();
    if (n < 1 || n > group.size()) {
        // Thrown and caught on the spot so that Read goes on with the remaining fields. A stored 9
        // in a smaller Status group is reported as element '8' with "(Status 9)".
        try {
            throw AppError(340,
                           QString("Control array element '%1' doesn't exist (%2 %3)").arg(n - 1).arg(column).arg(n));
        } catch (...) {
            ReportError(m_dialog.errorTag("ReadDataToControls"));
        }
    }
}

void PersonIdentityBlock::Read(const Recordset& rs) {
    if (rs.RecordCount() == 0 || rs.IsBOF() || rs.IsEOF())
        return;
    const auto put = [&](int index, const QString& column) {
        m_texts.at(index)->setText(NullToEmpty(rs.field(column)));
    };
    put(0, "SequenceNo");
    put(kLastName, "LastName");
    put(kFirstName, "FirstName");
    put(kMiddleName, "MiddleName");
    put(kSSN, "SSN");
    put(kGrade, "Grade");
    // Sets the text without a pick, so the UIC shown is the row's own and not the one in COMMAND.
    m_dutyStation->setEditText(NullToEmpty(rs.field("DutyStation")));
    put(m_names.uic, "UIC");
    put(m_names.uic + 1, "WorkPhone");
    put(m_names.uic + 2, "Address");
    put(m_names.uic + 3, "City");
    put(m_names.uic + 4, "State");
    put(m_names.uic + 5, "Zip");
    readGroup(m_branch, rs.field("Branch"), "Branch");
    // Has to follow readGroup, whose showOther opens or clears the box. A BranchOther text stored
    // with another branch is not shown.
    if (m_branch.at(kOther)->isChecked())
        put(kOtherText, "BranchOther");
    readGroup(m_status, rs.field("Status"), "Status");
}

void PersonIdentityBlock::Write(Recordset& rs) const {
    HourglassOn();
    const auto set = [&](const QString& column, int index) {
        // An empty box is stored as Null, not as an empty string.
        rs.setField(column, IdentityTextValue(m_texts.at(index)->text()));
    };
    set("SequenceNo", 0);
    set("SSN", kSSN);
    set("LastName", kLastName);
    set("FirstName", kFirstName);
    set("Grade", kGrade);
    rs.setField("DutyStation", IdentityTextValue(m_dutyStation->currentText().left(DutyStationPicker::kMaxLength)));
    set("UIC", m_names.uic);
    set("MiddleName", kMiddleName);
    // No tick gives -1 + 1 = 0, which readGroup takes as no choice; the box at index 2 gives 3.
    rs.setField("Branch", Checked(m_branch) + 1);
    if (m_branch.at(kOther)->isChecked())
        set("BranchOther", kOtherText);
    rs.setField("Status", Checked(m_status) + 1);
    set("WorkPhone", m_names.uic + 1);
    set("Address", m_names.uic + 2);
    set("City", m_names.uic + 3);
    set("State", m_names.uic + 4);
    set("Zip", m_names.uic + 5);
    HourglassOff();
}
