#pragma once
#include "icr/details/BirthAndAge.h"
#include "icr/details/CodePicker.h"
#include "icr/details/ICRDetailDialog.h"
#include "icr/details/PersonIdentityBlock.h"
#include "icr/list/icrdetails.h"

#include <QList>
#include <vector>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

// A suspect or arrestee of an incident report: the type, which decides the sex rows offered and
// what an empty sex stores, the involvement, the identity block, hair, eyes, height, weight, date of
// birth and age, alias, person codes and remarks, the number of earlier incidents (shown, never
// written), and the buttons to the suspect's offenses, description and arrest.
class frmDOffender : public ICRDetailDialog {
    Q_OBJECT
public:
    explicit frmDOffender(QWidget* parent = nullptr);

    // incidentDate is the text of the editor's first incident-date box, which the arrest dialog's
    // juvenile rule reads together with this dialog's date-of-birth box.
    void Display(Recordset& rs, const QString& sNo, qint64 nID, const QString& incidentDate) {
        m_incidentDate = incidentDate;
        Run(rs, sNo, 0, nID);
    }
    // Opens the dialog on the editor's suspect row.
    static void Open(const IcrDetailCall& call);

protected:
    void Form_Load() override;
    void ReadDataToControls(Recordset& rs) override;
    void WriteBackData(Recordset& rs) override;
    void Form_Unload() override;

private:
    void showSexRows(const QString& typeText);
    void cmdOffender_Click(int index);

    QFrame* Picture1;
    QComboBox* cmbOffender_0;
    QComboBox* cmbOffender_1;
    QComboBox* cmbOffender_4;
    QComboBox* cmbOffender_8;
    QLineEdit* txtICR1_0;
    QComboBox* cmbOffender_3;
    QLineEdit* txtOffender_20;
    QLabel* SSPanel2;
    QPlainTextEdit* txtOffender_23;
    QList<QLineEdit*> m_texts; // hair, height, weight, POB, alias
    QList<QPushButton*> cmdOffender;
    std::unique_ptr<PersonIdentityBlock> m_block;
    std::unique_ptr<BirthAndAge> m_birth;
    std::unique_ptr<CodePicker> m_sex;
    std::vector<std::pair<QString, std::unique_ptr<CodePicker>>> m_codes;
    QString m_incidentDate;
};
