/*
 * Builds a one-box dialog from a layout given in twips and decides when the entry is checked and
 * kept. A change of text sets mDirty; OK accepts only after the field checks pass, and closeBox
 * runs Validate on a changed entry. Closing ends in done, which calls Keep unless the dialog was
 * cancelled or nothing changed.
 */
#include "core/ui/SingleEntryDialog.h"
#include "core/ui/FieldCheck.h"
#include "core/ui/inputbox.h"
#include "core/ui/picturebutton.h"
#include "core/ui/twips.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace {

QRect InTwips(const QRect& r) {
    return {Twips(r.x()), Twips(r.y()), Twips(r.width()), Twips(r.height())};
}

} // namespace

SingleEntryDialog::SingleEntryDialog(const SingleEntryLayout& layout, QWidget* parent) : ProgramDialog(parent) {
    resize(Twips(layout.size.width()), Twips(layout.size.height()));
    auto* frame = new QFrame(this);
    frame->setObjectName(layout.frameName);
    frame->setFrameShape(QFrame::Panel);
    frame->setFrameShadow(QFrame::Raised);
    frame->setGeometry(InTwips(layout.frame));
    auto* label = new QLabel(layout.label, frame);
    label->setObjectName(layout.labelName);
    if (layout.boldLabel) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setGeometry(InTwips(layout.labelRect));
    m_box = new QLineEdit(frame);
    m_box->setObjectName(layout.boxName);
    m_box->setMaxLength(layout.maxLength);
    m_box->setValidator(new QRegularExpressionValidator(layout.allowed, m_box));
    m_box->setGeometry(InTwips(layout.boxRect));
    EnterMovesOn(m_box);
    cmdOK = MakePictureButton(this, "cmdOK", ButtonFace::OK);
    cmdOK->setGeometry(Twips(layout.okLeft), Twips(layout.buttonTop), Twips(945), Twips(435));
    cmdCancel = MakePictureButton(this, "cmdCancel", ButtonFace::Cancel);
    cmdCancel->setGeometry(Twips(layout.cancelLeft), Twips(layout.buttonTop), Twips(945), Twips(435));
    setCancelButton(cmdCancel);
    setTabOrder(m_box, cmdOK);
    setTabOrder(cmdOK, cmdCancel);

    // textChanged also fires for setText, so a subclass that fills the box after this constructor
    // marks the entry as changed.
    connect(m_box, &QLineEdit::textChanged, this, [this] { mDirty = true; });
    // Validate is pure virtual at this point, so it is handed over as a call for later, when the
    // derived object exists.
    FieldCheck::Install(m_box, [this] { return Validate(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        if (FieldCheck::Passes(this))
            accept();
    });
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        // Must be set before reject, which runs done, where the flag is read.
        mCancelled = true;
        reject();
    });
}

bool SingleEntryDialog::closeBox() {
    return !mDirty || Validate();
}

void SingleEntryDialog::done(int result) {
    if (!mCancelled && mDirty)
        Keep();
    ProgramDialog::done(result);
}
