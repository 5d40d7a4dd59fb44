/*
 * Asks for one number in a modal dialog that opens with a proposal in its box. Display sets the
 * results to their values for a plain close, and the two buttons overwrite them before they end
 * the dialog. The number is checked through FieldCheck, which OK consults before it takes the
 * text. The results are meant to be read after Display has returned.
 */
#include "icr/list/frmIncidGet.h"
#include "core/data/errorreport.h"
#include "core/data/storedcodes.h"
#include "core/ui/FieldCheck.h"
#include "core/ui/frmMsgBox.h"
#include "core/ui/inputbox.h"
#include "core/ui/picturebutton.h"
#include "core/ui/twips.h"
#include "core/ui/windowroutines.h"

#include <QFrame>
#include <QLineEdit>

frmIncidGet::frmIncidGet(QWidget* parent) : ProgramDialog(parent) {
    setObjectName("frmIncidGet");
    setWindowTitle("Assign an Incident #");
    resize(Twips(3660), Twips(1860));
    Frame1 = new QFrame(this);
    Frame1->setObjectName("Frame1");
    Frame1->setFrameShape(QFrame::Panel);
    Frame1->setFrameShadow(QFrame::Sunken);
    Frame1->setGeometry(Twips(240), Twips(180), Twips(3180), Twips(735));
    txtIncidNo = new QLineEdit(Frame1);
    txtIncidNo->setObjectName("txtIncidNo");
    txtIncidNo->setMaxLength(kIncidentNumberLength);
    txtIncidNo->setGeometry(Twips(600), Twips(210), Twips(1980), Twips(315));
    cmdOK = MakePictureButton(this, "cmdOK", ButtonFace::OK);
    cmdOK->setGeometry(Twips(480), Twips(1140), Twips(945), Twips(435));
    cmdCancel = MakePictureButton(this, "cmdCancel", ButtonFace::Cancel);
    cmdCancel->setGeometry(Twips(2220), Twips(1140), Twips(945), Twips(435));
    setTabOrder(txtIncidNo, cmdOK);
    setTabOrder(cmdOK, cmdCancel);
    setCancelButton(cmdCancel);

    // Digits only; the length is held by the box, so a selected number can be typed over.
    FilterKeys(txtIncidNo, kIncidentNumberLength + 1, true);
    SelectAllOnFocus(txtIncidNo);
    EnterMovesOn(txtIncidNo);
    FieldCheck::Install(txtIncidNo, [this] { return txtIncidNo_Validate(); });

    // While the check refuses the number, OK leaves the dialog open and m_number as Display set
    // it.
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        if (!FieldCheck::Passes(this))
            return;
        Guarded("IncidGet - cmdOk_Click", [this] {
            m_number = txtIncidNo->text();
            m_ok = true;
            accept();
        });
    });
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        m_number.clear();
        m_ok = false;
        reject();
    });
}

void frmIncidGet::Display(int helpId, const QString& proposed) {
    setHelpId(helpId);
    // Set before exec because the close box runs neither button's handler; resetting m_ok also
    // keeps an earlier OK from counting when the same object is displayed again.
    m_number = proposed;
    m_ok = false;
    txtIncidNo->setText(proposed);
    CenterForm(this);
    txtIncidNo->setFocus();
    exec();
}

// A number of fewer than 12 characters is refused while the message is confirmed with OK; closing
// the message otherwise lets the entry stand.
bool frmIncidGet::txtIncidNo_Validate() {
    bool valid = true;
    Guarded("IncidGet - txtIncidNo_Validate", [&] {
        // This return leaves only the lambda, so valid stays true. Only the length is tested here,
        // as the key filter keeps the entry to digits.
        if (txtIncidNo->text().size() >= kIncidentNumberLength)
            return;
        frmMsgBox box;
        box.Display("An Incident # must consist of 12 digits.", "Data Error", helpId(), false, false, false, false);
        // ReturnMessage is true after OK, which makes the entry invalid.
        valid = !box.ReturnMessage();
    });
    return valid;
}
