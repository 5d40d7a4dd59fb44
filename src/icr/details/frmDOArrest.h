#pragma once
#include "icr/details/CodeLookup.h"
#include "icr/details/ICRDetailDialog.h"

#include <QList>
#include <optional>

class QComboBox;
class QFrame;
class QLineEdit;

// The arrest of a suspect or arrestee, kept in the person's one tblPeopleArrest row: arrest
// number, UCR arrest offense (one of the incident's offenses), type of arrest, date, multiple
// clearance, two weapons, other weapons and, for an arrestee under 18 on the incident date, the
// disposition. Every input left empty, or whose text maps to no code, is stored as Null.
class frmDOArrest : public ICRDetailDialog {
    Q_OBJECT
public:
    explicit frmDOArrest(QWidget* parent = nullptr);

    // incidentDate and birthDate are the texts of the editor's first incident-date box and of the
    // suspect dialog's date-of-birth box, saved or not; they decide once whether the disposition
    // can be given.
    void Display(Recordset& rs, const QString& sNo, qint64 nPID, qint64 nID, const QString& incidentDate,
                 const QString& birthDate) {
        m_incidentDate = incidentDate;
        m_birthDate = birthDate;
        Run(rs, sNo, nPID, nID);
    }

    // The whole years between the two dates of those texts, whichever comes first; no value when
    // either text holds no date.
    static std::optional<int> AgeOnIncident(const QString& incidentDate, const QString& birthDate);

protected:
    void Form_Load() override;
    void ReadDataToControls(Recordset& rs) override;
    void WriteBackData(Recordset& rs) override;
    void Form_Unload() override;

private:
    QLineEdit* txtArrest_0;
    QLineEdit* txtArrest_1;
    QFrame* Picture1;
    QLineEdit* txtArrest_2;
    QLineEdit* txtArrest_4;
    QLineEdit* txtICR1_0;
    QList<QComboBox*> cmbArrest;
    CodeLookup m_offenses;
    CodeLookup m_weapons;
    QString m_incidentDate, m_birthDate;
};
