#pragma once
#include "icr/details/ICRDetailDialog.h"

#include <QList>

class QComboBox;
class QGroupBox;
class QLabel;

// The victim's relationship to the incident's suspects and arrestees: ten slots, each a suspect
// (Offender01 .. Offender10, the PersonID) and a relationship code (Relationship01 .. 10) of the
// victim's tblPeopleOffense row. The two halves of a slot are stored independently, by position.
class frmDVKin : public ICRDetailDialog {
    Q_OBJECT
public:
    explicit frmDVKin(QWidget* parent = nullptr);

    void Display(Recordset& rs, const QString& sNo, qint64 nPID, qint64 nID) { Run(rs, sNo, nPID, nID); }

protected:
    void Form_Load() override;
    void ReadDataToControls(Recordset& rs) override;
    void WriteBackData(Recordset& rs) override;

private:
    struct Row {
        QVariant key;
        QString description;
    };
    // The other side of the first row whose key (byKey) or description equals the value.
    static QVariant Find(const QList<Row>& rows, const QVariant& value, bool byKey);

    QLabel* lblKin_0;
    QLabel* lblKin_1;
    QGroupBox* fraKin;
    QList<QComboBox*> cmbKin;
    QList<QComboBox*> cmbKinR;
    QList<Row> m_suspects;
    QList<Row> m_relationships;
};
