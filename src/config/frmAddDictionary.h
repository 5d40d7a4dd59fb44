#pragma once
#include "core/ui/SingleEntryDialog.h"

// "New Entry" (mode 1) or "Edit" (mode 2): one word of the custom spelling dictionary, at most 30
// characters and no space inside. OK and the close box return the typed word, after the space check;
// Cancel and Esc return the word that Display was given.
class frmAddDictionary : public SingleEntryDialog {
    Q_OBJECT
public:
    explicit frmAddDictionary(QWidget* parent = nullptr);

    void Display(const QString& sWordEditing, int addflag);
    const QString& ReturnWord() const { return m_returnWord; }

private:
    bool Validate() override;
    void Keep() override;

    int mMode = 1;
    QString m_returnWord;
};
