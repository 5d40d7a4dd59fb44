/*
 * Prompts for one value in either of two boxes that share one place: a text box, or a date box
 * inside a sunken panel. Display chooses between them by m_checkDate, fits the dialog to the
 * prompt and runs it modally. OK first runs the checks installed on the boxes and only then stores
 * the answer in m_inputResult and m_doIt, which the caller reads after Display has returned.
 */
#include "core/ui/frmInput.h"
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/data/state.h"
#include "core/ui/FieldCheck.h"
#include "core/ui/frmMsgBox.h"
#include "core/ui/inputbox.h"
#include "core/ui/inputroutines.h"
#include "core/ui/picturebutton.h"
#include "core/ui/twips.h"
#include "core/ui/windowroutines.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>

frmInput::frmInput(QWidget* parent) : ProgramDialog(parent) {
    setObjectName("frmInput");
    setResetsHelpOnClose(true);
    resize(Twips(4935), Twips(1740));
    picAdd = new QFrame(this);
    picAdd->setObjectName("picAdd");
    picAdd->setFrameShape(QFrame::Panel);
    picAdd->setFrameShadow(QFrame::Raised);
    picAdd->setGeometry(Twips(180), Twips(60), Twips(4575), Twips(915));
    lblInput = new QLabel(picAdd);
    lblInput->setObjectName("lblInput");
    QFont font = lblInput->font();
    font.setPointSizeF(8.25);
    font.setBold(true);
    lblInput->setFont(font);
    lblInput->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblInput->setGeometry(Twips(180), Twips(360), Twips(1650), Twips(285));
    txtInput = new QLineEdit(picAdd);
    txtInput->setObjectName("txtInput");
    txtInput->setGeometry(Twips(1920), Twips(360), Twips(2475), Twips(285));
    txtInput->setStyleSheet("QLineEdit { background: white; color: black; }");
    SSPanel2 = new QFrame(picAdd);
    SSPanel2->setObjectName("SSPanel2");
    SSPanel2->setFrameShape(QFrame::Panel);
    SSPanel2->setFrameShadow(QFrame::Sunken);
    SSPanel2->resize(Twips(1005), Twips(285));
    txtInput1 = new QLineEdit(SSPanel2);
    txtInput1->setObjectName("txtInput1");
    txtInput1->setGeometry(Twips(20), Twips(20), Twips(1005) - 2, Twips(255));
    cmdOK = MakePictureButton(this, "cmdOK", ButtonFace::OK);
    cmdOK->setGeometry(Twips(1320), Twips(1140), Twips(945), Twips(435));
    cmdCancel = MakePictureButton(this, "cmdCancel", ButtonFace::Cancel);
    cmdCancel->setGeometry(Twips(2700), Twips(1140), Twips(945), Twips(435));
    setTabOrder(txtInput, txtInput1);
    setTabOrder(txtInput1, cmdOK);
    setTabOrder(cmdOK, cmdCancel);
    setCancelButton(cmdCancel);

    TypeUpperCase(txtInput);
    for (QLineEdit* box : {txtInput, txtInput1})
        SelectAllOnFocus(box);
    // Enter in the text box confirms the prompt as OK does; in the date box it moves on to OK.
    EnterPresses(txtInput, cmdOK);
    EnterMovesOn(txtInput1);
    // Each box has its own check, which returns false to refuse the value; cmdOk_Click relies on
    // them through FieldCheck::Passes.
    FieldCheck::Install(txtInput, [this] { return txtInput_Validate(); });
    FieldCheck::Install(txtInput1, [this] { return txtInput1_Validate(); });

    connect(cmdOK, &QPushButton::clicked, this, &frmInput::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        // Clears the answer of an earlier Display, so that a cancelled prompt never hands back an
        // old value.
        m_inputResult.clear();
        m_doIt = false;
        reject();
    });
}

void frmInput::Display(int helpid, const QString& sCaption, const QString& slabel, bool checkdate) {
    try {
        CenterForm(this);
        // The mask is set before the panel is measured, because the panel's width below is taken
        // from the date box.
        SetDateMask(txtInput1);
        // The sunken panel holds the date box whole.
        SSPanel2->resize(std::max(SSPanel2->width(), 2 * txtInput1->x() + txtInput1->width()), SSPanel2->height());
        setWindowTitle(sCaption);
        lblInput->setText(slabel);
        fitPrompt();
        // fitPrompt may have moved the text box, so the panel takes over its position only
        // afterwards.
        SSPanel2->move(txtInput->pos());
        setHelpId(helpid);
        m_checkDate = checkdate;
        txtInput1->setVisible(checkdate);
        SSPanel2->setVisible(checkdate);
        txtInput->setVisible(!checkdate);
        // visibleBox goes by m_checkDate, which must therefore be set by now.
        visibleBox()->setFocus();
    } catch (...) {
        ReportError("Input - Form_Load");
    }
    exec();
}

// A prompt longer than its place moves the boxes right and widens the dialog by as much.
void frmInput::fitPrompt() {
    // As designed the room is 1920 - 90 - 180 = 1650 twips. A prompt of 2000 gives a shift of 350,
    // added to the text box's position and to the widths of the label, frame and dialog. The room
    // is measured from the box's present place, so a second call with the same prompt shifts
    // nothing.
    const int room = txtInput->x() - Twips(90) - lblInput->x();
    const int shift = QFontMetrics(lblInput->font()).horizontalAdvance(lblInput->text()) - room;
    if (shift <= 0)
        return;
    lblInput->resize(lblInput->width() + shift, lblInput->height());
    txtInput->move(txtInput->x() + shift, txtInput->y());
    picAdd->resize(picAdd->width() + shift, picAdd->height());
    for (QWidget* button : {static_cast<QWidget*>(cmdOK), static_cast<QWidget*>(cmdCancel)})
        button->move(button->x() + shift / 2, button->y());
    resize(width() + shift, height());
    CenterForm(this);
}

QLineEdit* frmInput::visibleBox() const {
    return m_checkDate ? txtInput1 : txtInput;
}

// Each time the window becomes active the focus goes back to the box in use, even if a button had
// it before.
bool frmInput::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate)
        visibleBox()->setFocus(Qt::ActiveWindowFocusReason);
    return ProgramDialog::event(event);
}

void frmInput::showNoCondition() {
    // The box has no parent; the dialog owner rule, once installed, ties it to the window it opens
    // over.
    frmMsgBox box;
    box.Display("Please input condition.", "Data Error", helpId(), false, false, false, false);
}

bool frmInput::txtInput_Validate() {
    if (!txtInput->text().isEmpty())
        return true;
    showNoCondition();
    return false;
}

bool frmInput::txtInput1_Validate() {
    // Stays false if the check throws before it assigns a result, so a date that could not be
    // checked is not accepted.
    bool valid = false;
    Guarded("Input - txtInput1_Validate", [&] {
        // A box left at its empty mask, or holding nothing but separators, has no date to check.
        if (ICR_Trim(MaskedText(txtInput1)).isEmpty()) {
            txtInput1->clear();
            showNoCondition();
            return;
        }
        valid = CheckDateBox(txtInput1);
    });
    return valid;
}

void frmInput::cmdOk_Click() {
    // A refused value leaves the dialog open and the stored answer as it was.
    if (!FieldCheck::Passes(this))
        return;
    Guarded("Input - cmdOk_Click", [this] {
        const QString result = m_checkDate ? FormatNew(MaskedText(txtInput1), gDateFormat) : txtInput->text().trimmed();
        m_inputResult = result;
        // An accepted prompt can still have m_doIt false: text made up of spaces passes the check
        // for an empty box but is trimmed to nothing here.
        m_doIt = !result.isEmpty();
        accept();
    });
}
