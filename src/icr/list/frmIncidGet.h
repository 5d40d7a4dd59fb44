#pragma once
#include "core/ui/ProgramDialog.h"

class QFrame;
class QLineEdit;
class QPushButton;

// "Assign an Incident #": proposes an incident number, which the user accepts, replaces by
// another one of 12 digits, or cancels. ReturnIncNO is the number after OK, "" after Cancel and
// the proposed number after the close box; ReturnMessage is true only after OK.
class frmIncidGet : public ProgramDialog {
    Q_OBJECT
public:
    explicit frmIncidGet(QWidget* parent = nullptr);
    void Display(int helpId, const QString& proposed);
    QString ReturnIncNO() const { return m_number; }
    bool ReturnMessage() const { return m_ok; }

private:
    bool txtIncidNo_Validate();

    QFrame* Frame1;
    QLineEdit* txtIncidNo;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
    QString m_number;
    bool m_ok = false;
};
