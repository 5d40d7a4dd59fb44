#pragma once
#include "core/ui/ProgramDialog.h"

class QLineEdit;
class QPushButton;

// "New Entry" (mode 1) or "Edit" (mode 2): one word of the custom spelling dictionary, at most 30
// characters and no space inside. OK and the close box return the typed word, after the space check;
// Cancel and Esc return the word that Display was given.
class frmAddDictionary : public ProgramDialog {
    Q_OBJECT
public:
    explicit frmAddDictionary(QWidget* parent = nullptr);

    void Display(const QString& sWordEditing, int addflag);
    const QString& ReturnWord() const { return m_returnWord; }

protected:
    bool closeBox() override;
    void done(int result) override;

private:
    bool txtAdd_Validate();

    QLineEdit* txtAdd_0;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
    int mMode = 1;
    bool mDirty = false;
    bool mCancelled = false;
    QString m_returnWord;
};
