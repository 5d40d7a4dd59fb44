#pragma once
#include "icr/details/BirthAndAge.h"
#include "icr/details/CodePicker.h"
#include "icr/details/ICRDetailDialog.h"
#include "icr/details/PersonIdentityBlock.h"
#include "icr/list/icrdetails.h"

#include <QList>
#include <vector>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;

// A victim of an incident report: the identity block, the victim type (which decides whether
// injuries can be recorded), date of birth and age with the infant codes, person codes, remarks,
// and the buttons to the victim's offenses, injuries and relationships to the suspects.
class frmDVictim : public ICRDetailDialog {
    Q_OBJECT
public:
    explicit frmDVictim(QWidget* parent = nullptr);

    void Display(Recordset& rs, const QString& sNo, qint64 nID) { Run(rs, sNo, 0, nID); }
    // Opens the dialog on the editor's victim row.
    static void Open(const IcrDetailCall& call);

protected:
    void Form_Load() override;
    void ReadDataToControls(Recordset& rs) override;
    void WriteBackData(Recordset& rs) override;
    void Form_Unload() override;

private:
    struct VictimType {
        QString code, description;
    };
    // The other column of the first type whose code (byCode) or description equals the value.
    QString GetTypeVictim(const QString& value, bool byCode) const;
    // Enables the injuries and the suspects buttons for a victim of that type code.
    void EnableByType(const QString& type);
    void cmdVictim_Click(int index);

    QFrame* fraVictim_0;
    QFrame* fraVictim_1;
    QComboBox* cmbVictim_0;
    QCheckBox* chkVictim;
    QLineEdit* txtICR1_0;
    QComboBox* cmbVictim_2;
    QLineEdit* txtVictim_17;
    QLineEdit* txtVictim_18;
    QPlainTextEdit* txtVictim_19;
    QList<QPushButton*> cmdVictim;
    std::unique_ptr<PersonIdentityBlock> m_block;
    std::unique_ptr<BirthAndAge> m_birth;
    std::vector<std::pair<QString, std::unique_ptr<CodePicker>>> m_codes;
    QList<VictimType> m_types;
};
