#pragma once
#include <QDate>
#include <QString>

class ICRDetailDialog;
class QComboBox;
class QLineEdit;
class Recordset;

// The date of birth and the age of a victim or suspect (DOB, Age1, Age2). A date of birth that
// passes its check puts the age on the program's today into the age box; the age box and the
// upper age are checked when they are left. The suspect's age box knows no newborn codes.
class BirthAndAge {
public:
    enum class Codes { Victim, Suspect };

    BirthAndAge(ICRDetailDialog& dialog, QLineEdit* dob, QComboBox* age1, QLineEdit* age2, Codes codes);

    // An emptied or unreadable date of birth leaves the stored DOB as it is.
    void Read(const Recordset& rs);
    void Write(Recordset& rs) const;

    // Whole years between the dates, whichever comes first; "99" above 99.
    static QString AgeOn(const QDate& birth, const QDate& today);
    static bool ValidAge1(const QString& text, Codes codes);

private:
    bool dobValidate();
    bool ageValidate(bool valid, const QString& message) const;

    ICRDetailDialog& m_dialog;
    QLineEdit* m_dob;
    QComboBox* m_age1;
    QLineEdit* m_age2;
};
