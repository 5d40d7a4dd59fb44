#pragma once
#include "core/ui/ProgramDialog.h"

class QAbstractButton;
class QComboBox;
class QPushButton;

// What the dialogs of the Security menu and the password change share: they open centred with the
// main window's message line cleared, fill their lists once, at the first activation
// (firstActivation), close on Esc anywhere as their Close button does, and show their messages
// with their own help id and no Help button. The name before " - " in their error tags is the
// form's name without "frm".
class SecurityDialog : public ProgramDialog {
    Q_OBJECT
protected:
    SecurityDialog(const QString& formName, const QString& title, int helpId, QWidget* parent);

    virtual void firstActivation() = 0;
    QString errorTag(const QString& procedure) const { return m_formName + " - " + procedure; }

    // The Close button (Esc presses it) and the Help button, which opens the dialog's help topic.
    void setCloseButton(QPushButton* button);
    QPushButton* makeHelpButton();
    // A drop-down list that takes no typed letters; Enter moves the focus on as Tab does.
    void makeDropDown(QComboBox* box);

    // A message with OK; a question with OK and Cancel, true after OK.
    void message(const QString& text, const QString& title) const;
    bool question(const QString& text, const QString& title) const;

    void showEvent(QShowEvent* event) override;

private:
    QString m_formName;
    bool m_activated = false;
};
