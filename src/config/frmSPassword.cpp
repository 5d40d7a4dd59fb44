#include "config/frmSPassword.h"
#include "core/data/apperror.h"
#include "core/data/errorreport.h"
#include "core/data/state.h"
#include "core/security/workgroup.h"
#include "core/ui/FieldCheck.h"
#include "core/ui/inputbox.h"
#include "core/ui/picturebutton.h"
#include "core/ui/twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int kSPasswordHelpId = 7340;
constexpr int kChangedElsewhere = 3033;

QLabel* BoldLabel(const QString& text, QWidget* parent, int index, int top) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString("lblChangeP_%1").arg(index));
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    label->setGeometry(Twips(120), Twips(top), Twips(1560), Twips(285)); // up to the boxes
    return label;
}

} // namespace

frmSPassword::frmSPassword(QWidget* parent) : SecurityDialog("SPassword", "Change Password", kSPasswordHelpId, parent) {
    resize(Twips(4920), Twips(2010));
    const struct {
        int index;
        const char* caption;
        int top;
    } labels[] = {{0, "Old Password:", 600}, {1, "New Password:", 1020}, {2, "Verify:", 1440}, {3, "User Name:", 180}};
    lblChangeP.resize(5);
    for (const auto& l : labels)
        lblChangeP[l.index] = BoldLabel(l.caption, this, l.index, l.top);
    lblChangeP[4] = BoldLabel("current user", this, 4, 180);
    lblChangeP[4]->move(Twips(1740), Twips(180));
    for (int i = 0; i < 3; ++i) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QString("txtChangeP_%1").arg(i));
        box->setEchoMode(QLineEdit::Password);
        box->setStyleSheet("lineedit-password-character: 42");
        box->setGeometry(Twips(1740), Twips(570 + 420 * i), Twips(1635), Twips(315));
        EnterMovesOn(box);
        FieldCheck::Install(box, [this, i] { return txtChangeP_Validate(i); });
        txtChangeP.append(box);
    }
    cmdOK = MakePictureButton(this, "cmdOK", ButtonFace::OK);
    cmdOK->setGeometry(Twips(3630), Twips(570), Twips(1095), Twips(315));
    cmdCancel = MakePictureButton(this, "cmdCancel", ButtonFace::Cancel);
    cmdCancel->setGeometry(Twips(3630), Twips(1020), Twips(1095), Twips(315));
    setCloseButton(cmdCancel);
    setTabOrder(txtChangeP[0], txtChangeP[1]);
    setTabOrder(txtChangeP[1], txtChangeP[2]);
    setTabOrder(txtChangeP[2], cmdOK);
    setTabOrder(cmdOK, cmdCancel);
    connect(cmdOK, &QPushButton::clicked, this, &frmSPassword::cmdOK_Click);
}

void frmSPassword::firstActivation() {
    lblChangeP[4]->setText(gLoginName);
    lblChangeP[4]->adjustSize();
    txtChangeP[0]->setFocus();
}

bool frmSPassword::txtChangeP_Validate(int index) {
    bool passed = true;
    Guarded(errorTag("txtChangeP_Validate"), [&] {
        QString refusal;
        if (index == 0 && !gCatalog->SignOnPasswordIs(txtChangeP[0]->text()))
            refusal = "Wrong password.  Please re-enter old password.";
        else if (index == 1 && txtChangeP[1]->text().length() < 4)
            refusal = "A password must contain at least 4 characters.  Try again.";
        else if (index == 2 && txtChangeP[2]->text().toLower() != txtChangeP[1]->text().toLower())
            refusal = "Password input incorrectly.  Try again.";
        passed = refusal.isEmpty();
        if (!passed)
            message(refusal, "Password Error");
    });
    return passed;
}

void frmSPassword::cmdOK_Click() {
    if (!FieldCheck::Passes(this))
        return;
    for (int i = 0; i < 3; ++i) {
        if (!txtChangeP_Validate(i)) {
            txtChangeP[i]->setFocus();
            return;
        }
    }
    bool changed = false;
    Guarded(errorTag("cmdOk_Click"), [&] {
        try {
            // The account signed on, never a name: nobody changes another user's password here.
            gCatalog->ChangeOwnPassword(txtChangeP[1]->text().toLower());
            changed = true;
        } catch (const AppError& error) {
            if (error.number() != kChangedElsewhere)
                throw;
            message("This password has been changed by another user.  Please exit " + kProgramTitle + " and re-enter.",
                    "Password Error");
        }
    });
    if (changed)
        accept();
}

void frmSPassword::done(int result) {
    for (QLineEdit* box : txtChangeP)
        box->clear();
    SecurityDialog::done(result);
}
