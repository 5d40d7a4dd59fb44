#pragma once
#include "core/ui/ProgramDialog.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// Asks for one value, a line of text (typed in capitals) or a date in the program date pattern.
class frmInput : public ProgramDialog {
    Q_OBJECT
public:
    explicit frmInput(QWidget* parent = nullptr);
    void Display(int helpid, const QString& sCaption, const QString& slabel, bool checkdate);
    const QString& InputResult() const { return m_inputResult; }
    bool DoIt() const { return m_doIt; }

protected:
    bool event(QEvent* event) override;

private:
    QLineEdit* visibleBox() const;
    void fitPrompt();
    bool txtInput_Validate();
    bool txtInput1_Validate();
    void cmdOk_Click();
    void showNoCondition();

    QFrame* picAdd;
    QLabel* lblInput;
    QLineEdit* txtInput;
    QFrame* SSPanel2;
    QLineEdit* txtInput1;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

    bool m_checkDate = false;
    QString m_inputResult;
    bool m_doIt = false;
};
