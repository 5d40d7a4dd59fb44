#pragma once
#include "icr/details/ICRDetailDialog.h"

#include <QList>

class QComboBox;
class QGroupBox;
class QWidget;

// The offenses of the incident that a victim or a suspect is related to: ten slots, box k stored
// by position in Offense01 .. Offense10 of the person's tblPeopleOffense row. An offense that has
// left the incident shows an empty box; its code stays stored until a save after a change.
class OffenseLinksDialog : public ICRDetailDialog {
    Q_OBJECT
public:
    void Display(Recordset& rs, const QString& sNo, qint64 nPID, qint64 nID) { Run(rs, sNo, nPID, nID); }

protected:
    // The victim's face shows its header in labels and offers no line for an offense without a
    // description; the suspect's shows it in display-only text boxes and offers an empty line.
    enum class Face { Victim, Suspect };
    OffenseLinksDialog(Face face, QWidget* parent);

    void Form_Load() override;
    void ReadDataToControls(Recordset& rs) override;
    void WriteBackData(Recordset& rs) override;

private:
    struct Offense {
        QString code, description;
    };
    QString GetDescription(const QString& code) const;
    QString GetCode(const QString& description) const;
    void showHeader();

    Face m_face;
    QList<QWidget*> m_header;
    QGroupBox* fraOf;
    QList<QComboBox*> cmbOf;
    QList<Offense> m_offenses;
};

class frmDVOf : public OffenseLinksDialog {
    Q_OBJECT
public:
    explicit frmDVOf(QWidget* parent = nullptr) : OffenseLinksDialog(Face::Victim, parent) {}
};

class frmDOOf : public OffenseLinksDialog {
    Q_OBJECT
public:
    explicit frmDOOf(QWidget* parent = nullptr) : OffenseLinksDialog(Face::Suspect, parent) {}
};
