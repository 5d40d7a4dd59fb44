#pragma once
#include "core/ui/SingleEntryDialog.h"

// "New Entry": asks for the name of a new user (mode 1) or group (mode 2), checks it when the
// focus leaves the box for OK, and creates the account as the dialog closes by OK or by the close
// box (which runs the same checks first). Only letters and digits can be typed or pasted, at most 7.
class frmSAdd : public SingleEntryDialog {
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

private:
    bool Validate() override;
    void Keep() override { WriteBackData(); }
    // The message that refuses the name; empty when it may be created (an empty box creates nothing).
    QString NameRefusal(const QString& name) const;

    int mMode = 1;
    QString m_addResult;
};
