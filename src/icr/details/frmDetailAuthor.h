#pragma once
#include "icr/details/ICRDetailDialog.h"

#include <QVariant>

class QComboBox;
class QLineEdit;

// Who owns a report (tblICR.Author, a user id of an officer or ADMIN) and its optional password
// (tblICR.Password), written into the editor's report row. The password is stored as its one-way
// hash: the box cannot show it, so a report with a password shows a fixed stand-in. Only a
// password typed into the box replaces the stored value (empty: no password); otherwise the stored
// value stays as it is, an earlier edition's scrambled password included. The author counts as
// changed only when chosen from the list.
class frmDetailAuthor : public ICRDetailDialog {
    Q_OBJECT
public:
    explicit frmDetailAuthor(QWidget* parent = nullptr);
    void Display(Recordset& rs, const QString& sNo) { Run(rs, sNo); }

protected:
    void Form_Load() override;
    void ReadDataToControls(Recordset& rs) override;
    void WriteBackData(Recordset& rs) override;
    bool WriteOnClose(Recordset& rs) override;

private:
    QComboBox* cmbAuthor;
    QLineEdit* txtPassword;
    bool m_passwordTyped = false;
    bool m_closes = true;
};
