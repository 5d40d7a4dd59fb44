/*
 * Builds a framed column of check boxes, with an optional text box for "other", and maps their
 * ticks to one multiple-choice code column. User clicks and ticks set by the group itself run
 * through the same click rules, which limit the number of ticks and open or close the text box.
 * Read and Write number the boxes from 1, while the code indexes them from 0.
 */
#include "icr/details/DescriptionGroup.h"
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/data/recordset.h"
#include "core/data/storedcodes.h"
#include "core/ui/checkboxgroup.h"
#include "core/ui/inputroutines.h"
#include "core/ui/twips.h"
#include "icr/details/ICRDetailDialog.h"
#include "icr/details/MultiChoiceCode.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>

namespace {

// In twips: the boxes start below the two headings at 120 and 360, and the step is also the height
// of a box.
constexpr int kBoxTop = 600;
constexpr int kBoxStep = 240;

QLabel* Heading(QWidget* frame, const QString& text, int top, bool underline) {
    auto* label = new QLabel(text, frame);
    QFont bold = label->font();
    bold.setBold(true);
    bold.setUnderline(underline);
    label->setFont(bold);
    label->move(Twips(60), Twips(top));
    label->adjustSize();
    return label;
}

} // namespace

DescriptionGroup::DescriptionGroup(ICRDetailDialog& dialog, QWidget* panel, const DescriptionGroupSpec& spec)
    : m_spec(spec) {
    m_frame = new QFrame(panel);
    m_frame->setObjectName("fraLook_" + QString::number(spec.frame));
    Heading(m_frame, spec.heading, 120, true);
    Heading(m_frame, QString("(Max %1)").arg(maximum()), 360, false);
    int y = kBoxTop;
    for (int i = 0; i < spec.boxes.size(); ++i) {
        // The subheading takes one step but no index. Placed at 5, it stands at 600 + 5 * 240 =
        // 1800 and box 5 moves to 2040, still stored as number 6.
        if (i == spec.subHeadingAt) {
            Heading(m_frame, "Uniform", y, true);
            y += kBoxStep;
        }
        auto* box = new QCheckBox(spec.boxes.at(i), m_frame);
        box->setObjectName("chk" + spec.name + '_' + QString::number(i));
        box->setGeometry(Twips(60), Twips(y), Twips(spec.width - 120), Twips(kBoxStep));
        dialog.watch(box);
        // clicked is emitted for the user's clicks but not for setChecked, which is why setBox
        // calls the rules itself. The handler captures this object, so it must stay at its address
        // while the frame lives.
        QObject::connect(box, &QCheckBox::clicked, m_frame, [this, &dialog, i] {
            Guarded(dialog.errorTag("chk" + m_spec.name + "_Click"), [this, i] { click(i); });
        });
        m_boxes << box;
        y += kBoxStep;
    }
    if (spec.otherBox) {
        m_other = new QLineEdit(m_frame);
        m_other->setObjectName("txt" + spec.name);
        m_other->setGeometry(Twips(60), Twips(y), Twips(spec.width - 120), Twips(315));
        m_other->setMaxLength(15);
        // Stays closed until the last box is ticked; the last entry of the spec is therefore the
        // one that the text belongs to.
        m_other->setEnabled(false);
        dialog.watch(m_other);
        y += 315;
    }
    m_frame->setGeometry(Twips(spec.left), Twips(spec.top), Twips(spec.width), Twips(y + 60));
}

QRect DescriptionGroup::place() const {
    return m_frame->geometry();
}

// The pixels that the widest label lacks; starting from 0, it is never negative when all labels
// fit.
int DescriptionGroup::shortfall() const {
    int lacking = 0;
    for (const QCheckBox* box : m_boxes)
        lacking = std::max(lacking, box->sizeHint().width() - box->width());
    return lacking;
}

void DescriptionGroup::widen(int wider, int shift) {
    // The right edge moves by both amounts, so the frame shifts and grows: left 100 and width 200,
    // with shift 10 and wider 20, become 110 and 220. The boxes are placed relative to the frame
    // and only need the extra width.
    m_frame->setGeometry(m_frame->geometry().adjusted(shift, 0, shift + wider, 0));
    for (QCheckBox* box : std::as_const(m_boxes))
        box->resize(box->width() + wider, box->height());
    if (m_other)
        m_other->resize(m_other->width() + wider, m_other->height());
}

QWidget* DescriptionGroup::lastInput() const {
    // A group without a text box needs at least one check box, as last() requires a list that is
    // not empty.
    return m_other ? static_cast<QWidget*>(m_other) : m_boxes.last();
}

void DescriptionGroup::disableBoxes() {
    for (QCheckBox* box : std::as_const(m_boxes))
        box->setEnabled(false);
}

void DescriptionGroup::click(int index) {
    const int last = int(m_boxes.size()) - 1;
    // Ticking the first box of such a group clears and locks the others; unticking it opens them
    // again. Clearing a box through setBox calls click again, but with an index above 0, so this
    // branch is not entered twice.
    if (m_spec.unknownBox && index == 0) {
        const bool unknown = m_boxes.at(0)->isChecked();
        for (int i = 1; i <= last; ++i) {
            setBox(i, false);
            m_boxes.at(i)->setEnabled(!unknown);
        }
        return;
    }
    // A limit of 0 or less makes the boxes exclusive.
    if (m_spec.atMost > 0)
        OnlyThree(m_boxes, index, last, m_spec.atMost);
    else
        OnlyOne(m_boxes, index, last);
    showOther();
}

// A change of a box by the group itself runs the box's click rules, as a click would.
void DescriptionGroup::setBox(int index, bool ticked) {
    QCheckBox* box = m_boxes.at(index);
    // An unchanged box runs no rules, which also keeps the calls between setBox and click from
    // going round without end.
    if (box->isChecked() == ticked)
        return;
    box->setChecked(ticked);
    click(index);
}

void DescriptionGroup::showOther() {
    if (!m_other)
        return;
    const bool open = m_boxes.last()->isChecked();
    // The text is dropped with its tick, so ticking the box again starts empty.
    if (!open)
        m_other->clear();
    m_other->setEnabled(open);
}

void DescriptionGroup::Read(const Recordset& rs) {
    const QString code = NullToEmpty(rs.field(column())).trimmed();
    if (code.isEmpty())
        return;
    // Old ticks go first, or they would count against the limit while the stored ones are set.
    // This also unlocks boxes that a ticked first box had locked.
    for (int i = 0; i < m_boxes.size(); ++i)
        setBox(i, false);
    for (int number : MultiChoiceCode::StoredBoxes(code, maximum())) {
        // Numbers without a box are skipped.
        if (number >= 1 && number <= m_boxes.size())
            setBox(number - 1, true);
    }
    // Comes after the ticks, because the click rules empty the text box whenever the last box is
    // not ticked.
    if (m_other && m_boxes.last()->isChecked())
        m_other->setText(NullToEmpty(rs.field(otherColumn())));
}

void DescriptionGroup::Write(Recordset& rs) const {
    QList<int> ticked;
    for (int i = 0; i < m_boxes.size(); ++i) {
        // Boxes 0 and 3 go to the encoder as 1 and 4, in rising order.
        if (m_boxes.at(i)->isChecked())
            ticked << i + 1;
    }
    rs.setField(column(), EncodeMultiChoice(ticked));
    if (m_other) {
        // Without its tick the text is stored as Null, which also removes a text stored earlier.
        const QString other = m_boxes.last()->isChecked() ? m_other->text() : QString();
        rs.setField(otherColumn(), other.isEmpty() ? QVariant() : QVariant(other));
    }
}
