#pragma once
#include "config/SecurityDialog.h"

#include <QList>

class QLabel;
class QLineEdit;
class QPushButton;

// "Change Password": the signed-on user changes his own workgroup password. The old password is
// checked against the sign-on's, the new one needs 4 characters and the same again in Verify (the
// letter case of passwords never counts). Each box is checked when it is left, and OK checks all
// three again in order. The change is made for the signed-on account only; when the password was
// changed elsewhere since the sign-on it is refused and the dialog stays open. No password is
// kept: the boxes are emptied whenever the dialog closes.
class frmSPassword : public SecurityDialog {
    Q_OBJECT
public:
    explicit frmSPassword(QWidget* parent = nullptr);

protected:
    void firstActivation() override;
    void done(int result) override;

private:
    bool txtChangeP_Validate(int index);
    void cmdOK_Click();

    QList<QLabel*> lblChangeP;
    QList<QLineEdit*> txtChangeP;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
};
