/*
 * Lays out a two-field record dialog in twips and ties its boxes to their columns. The constructor
 * does all the work: one pass per field makes a label and a box, then the buttons inherited from
 * EditDialog are placed below. One running pointer threads the tab order through boxes and
 * buttons, so the order of creation is the order of tabbing.
 */
#include "config/ReferenceEditor.h"
#include "core/ui/inputbox.h"
#include "core/ui/twips.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
constexpr int kBoxLeft = 1500;
constexpr int kRowHeight = 285;
} // namespace

ReferenceEditor::ReferenceEditor(const QString& formName, const QString& title, int helpId, const ReferenceField& first,
                                 const ReferenceField& second, QWidget* parent)
    : EditDialog(formName, parent) {
    setWindowTitle(title);
    setHelpId(helpId);
    resize(Twips(5400), Twips(2190));
    auto* frame = new QFrame(this);
    frame->setObjectName("picAdd");
    frame->setFrameShape(QFrame::Panel);
    frame->setFrameShadow(QFrame::Raised);
    frame->setGeometry(Twips(120), Twips(120), Twips(5160), Twips(1215));
    // Positions inside the frame count from the frame's corner. The rows start at 270 and 720, and
    // the second ends at 1005, within the frame's height of 1215.
    int top = 270;
    int index = 0;
    QWidget* previous = nullptr;
    for (const ReferenceField& field : {first, second}) {
        auto* label = new QLabel(field.label, frame);
        label->setObjectName(QString("lblAdd_%1").arg(index));
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The label ends at 60 + 1380 = 1440, which leaves a gap of 60 before the box.
        label->setGeometry(Twips(60), Twips(top), Twips(kBoxLeft - 120), Twips(kRowHeight));
        // A length of 5 gives a width of 300 + 550 = 850; a length of 50 would give 5800 and is
        // cut to 3500, so the box ends at 5000 in a frame 5160 wide.
        auto* box = new QLineEdit(frame);
        box->setObjectName(QString("txtAdd_%1").arg(index));
        box->setMaxLength(field.length);
        // A box as wide as its longest text, within the frame.
        box->setGeometry(Twips(kBoxLeft), Twips(top), Twips(std::min(3500, 300 + 110 * field.length)),
                         Twips(kRowHeight));
        if (field.upperCase)
            TypeUpperCase(box);
        bindText(box, field.column);
        if (previous)
            setTabOrder(previous, box);
        previous = box;
        top += 450;
        ++index;
    }
    int left = 1020;
    // The buttons start at 1020, 2220 and 3420; the first follows the second box in the tab order.
    for (QPushButton* button : {cmdOK, cmdCancel, cmdHelp}) {
        button->setGeometry(Twips(left), Twips(1530), Twips(945), Twips(435));
        setTabOrder(previous, button);
        previous = button;
        left += 1200;
    }
}
