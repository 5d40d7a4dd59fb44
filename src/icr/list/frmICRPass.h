#pragma once
#include "core/ui/ProgramDialog.h"

class QLineEdit;
class QPushButton;
class Recordset;

// The prompt for a report's password. Enter in the box, OK and the close box all close it; the
// typed text is left in gICRPassInput.
class frmICRPass : public ProgramDialog {
    Q_OBJECT
public:
    explicit frmICRPass(QWidget* parent = nullptr);

protected:
    void done(int result) override;

private:
    QLineEdit* txtInput;
    QPushButton* cmdOK;
};

// Whether the signed-on user may open the report on which the recordset stands (only its Password
// is read): the built-in administrator account and everyone for a report without a password may;
// otherwise the prompt asks for it, and a wrong password beeps and gives false. Errors are
// reported and give false.
bool ICR_CheckPass(Recordset& rs);
