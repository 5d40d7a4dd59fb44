/*
 * Asks for a report's password and decides whether the signed-on user may open it. ICR_CheckPass
 * runs the modal prompt, whose done override hands the typed text over through the global
 * gICRPassInput. The check compares that text with the stored password and then empties the
 * global, so an entry serves one check.
 */
#include "icr/list/frmICRPass.h"
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/data/recordset.h"
#include "core/data/state.h"
#include "core/ui/picturebutton.h"
#include "core/ui/twips.h"
#include "core/ui/windowroutines.h"
#include "icr/list/icrpassword.h"
#include "icr/list/icrstate.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

frmICRPass::frmICRPass(QWidget* parent) : ProgramDialog(parent) {
    setObjectName("frmICRPass");
    setWindowTitle("Password protected");
    setHelpId(0);
    setResetsHelpOnClose(true);
    resize(Twips(3390), Twips(1365));
    auto* label = new QLabel("Enter password:", this);
    label->setObjectName("Label1");
    label->setGeometry(Twips(180), Twips(240), Twips(1425), Twips(285));
    WidenToText(label);
    txtInput = new QLineEdit(this);
    txtInput->setObjectName("txtInput");
    txtInput->setEchoMode(QLineEdit::Password);
    txtInput->setMaxLength(7);
    QFont fixed("Courier New");
    fixed.setStyleHint(QFont::TypeWriter);
    txtInput->setFont(fixed);
    txtInput->setGeometry(Twips(1680), Twips(210), Twips(1455), Twips(315));
    cmdOK = MakePictureButton(this, "cmdOK", ButtonFace::OK);
    cmdOK->setGeometry(Twips(1200), Twips(720), Twips(945), Twips(435));
    connect(txtInput, &QLineEdit::returnPressed, this, &QDialog::accept);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    HourglassOn();
    CenterForm(this);
    HourglassOff();
    txtInput->setFocus();
}

void frmICRPass::done(int result) {
    // Stored before the base class closes the dialog, so the text is in place when exec returns to
    // ICR_CheckPass.
    Guarded("ICRPass - Form_Unload", [this] { gICRPassInput = txtInput->text(); });
    ProgramDialog::done(result);
}

bool ICR_CheckPass(Recordset& rs) {
    try {
        // Both flags must be true; with one alone, a report that has a password still brings up
        // the prompt.
        if (gIsAdmin && gIsAdminAccount)
            return true;
        const QString stored = NullToEmpty(rs.field("Password"));
        if (stored.isEmpty())
            return true;
        {
            frmICRPass prompt(QApplication::activeWindow());
            prompt.exec();
        }
        const bool matches = IcrPasswordMatches(stored, gICRPassInput);
        // Emptied after a match and a mismatch alike, and in the catch branch too, so no later
        // check meets an old entry.
        gICRPassInput.clear();
        if (!matches)
            QApplication::beep();
        return matches;
    } catch (...) {
        gICRPassInput.clear();
        ReportError("ModICR - ICR_CheckPass");
        return false;
    }
}
