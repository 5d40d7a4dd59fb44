#pragma once
#include "core/ui/ProgramDialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

// The log-in window: a borderless picture with the user name and password boxes. OK runs
// CheckPass, which opens the session as the typed account and shows the main window; Cancel ends
// the program.
class frmPass : public ProgramDialog {
    Q_OBJECT
public:
    explicit frmPass(QWidget* parent = nullptr);

    // Logs in with the typed name and password and answers every error of the log-in.
    void CheckPass();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void EndProgram();

    QLabel* Picture1;
    QLabel* spnUsername;
    QLabel* lblVer;
    QLineEdit* txtName;
    QLineEdit* txtPass;
    QPushButton* cmdOk;
    QPushButton* cmdCancel;
    bool m_activated = false;
};
