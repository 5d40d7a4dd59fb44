#pragma once
#include "core/ui/ProgramDialog.h"

class QLineEdit;
class QPushButton;

// "New Entry": asks for the name of a new user (mode 1) or group (mode 2), checks it when the
// focus leaves the box for OK, and creates the account as the dialog closes by OK or by the close
// box (which runs the same checks first). Only letters and digits can be typed or pasted, at most 7.
class frmSAdd : public ProgramDialog {
    Q_OBJECT
public:
    explicit frmSAdd(QWidget* parent = nullptr);

    void Display(int helpId, int mode);
    // The name of the account created; empty when none was.
    QString AddResult() const { return m_addResult; }

    // True when some user, respectively group, has the name (hidden accounts included).
    bool CheckUsers(const QString& name) const;
    bool CheckGroups(const QString& name) const;
    // Creates the account of the typed name, when there is one.
    void WriteBackData();

protected:
    bool closeBox() override;
    void done(int result) override;

private:
    bool txtAdd_Validate();
    // The message that refuses the name; empty when it may be created (an empty box creates nothing).
    QString NameRefusal(const QString& name) const;

    QLineEdit* txtAdd;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
    int mMode = 1;
    bool mDirty = false;
    bool mCancelled = false;
    QString m_addResult;
};
