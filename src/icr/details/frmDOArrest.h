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
// clearance, two weapons, other weapons and, for an arrestee under 18 (on the incident date, or
// else by the age typed), the disposition. Every input left empty, or whose text maps to no code, is stored as Null.
class frmDOArrest : public ICRDetailDialog {
    Q_OBJECT
public:
    explicit frmDOArrest(QWidget* parent = nullptr);

    // incidentDate, birthDate, age and upperAge are the texts of the editor's first incident-date
    // box and of the suspect dialog's date-of-birth and age boxes, saved or not; they decide once
    // whether the disposition can be given.
    void Display(Recordset& rs, const QString& sNo, qint64 nPID, qint64 nID, const QString& incidentDate,
                 const QString& birthDate, const QString& age, const QString& upperAge) {
        m_incidentDate = incidentDate;
        m_birthDate = birthDate;
        m_age = age;
        m_upperAge = upperAge;
        Run(rs, sNo, nPID, nID);
    }

    // The whole years between the two dates of those texts, whichever comes first; no value when
    // either text holds no date.
    static std::optional<int> AgeOnIncident(const QString& incidentDate, const QString& birthDate);
    // Whether the arrestee is under 18: by the age on the incident date, or without one by the age
    // typed (a number from 1 to 17, and an upper age, if any, under 18).
    static bool IsJuvenile(const QString& incidentDate, const QString& birthDate, const QString& age,
                           const QString& upperAge);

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
    QString m_incidentDate, m_birthDate, m_age, m_upperAge;
};
