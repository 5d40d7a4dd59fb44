#pragma once
#include "icr/details/DutyStationPicker.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <memory>

class ICRDetailDialog;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class Recordset;

// Where a person dialog keeps the controls of the identity block: its text-box array, its
// duty-station box, the caption and length of its sequence number, the index of its UIC box,
// after which work telephone, address, city, state and zip follow, and, where the dialog names
// them, its branch and status frames ("<frames>_0", "<frames>_1").
struct IdentityNames {
    QString texts;
    QString dutyStation;
    QString sequenceCaption;
    int sequenceMax = 3;
    int uic = 10;
    QString frames = {};
};

// The identity fields that the person dialogs share: sequence number (required, digits), names,
// SSN (digits and "-"), grade, branch of service and status, duty station with its UIC, work
// telephone and address. The branch and the status are each one choice that a second click
// clears; the text box beside "Other" is open exactly while "Other" is the branch chosen.
//
// The block builds its controls under the dialog's names ("txtComplainant_4", "chkBranch_5") in
// the dialog's tab order: the sequence box on sequenceParent at sequenceAt, the rest on body from
// bodyTop down (positions in twips). Read fills it from the current row; Write sets the row's
// columns (setField, no Update: the caller saves the row).
class PersonIdentityBlock {
public:
    PersonIdentityBlock(ICRDetailDialog& dialog, const IdentityNames& names, QWidget* sequenceParent, QPoint sequenceAt,
                        QWidget* body, int bodyTop);

    // The block's text box of that index in the dialog's array (nullptr for a gap of the array).
    QLineEdit* text(int index) const;
    QComboBox* dutyStation() const { return m_dutyStation; }
    QWidget* lastInput() const;
    // The height in twips that the block takes on its body, from bodyTop.
    static int BodyHeight();

    void Open() { m_picker->Open(); }
    void Close() { m_picker->Close(); }

    // A stored branch or status outside its group leaves that group empty and is reported under
    // the dialog's ReadDataToControls tag; the other fields are read all the same.
    void Read(const Recordset& rs);
    void Write(Recordset& rs) const;

private:
    QLineEdit* addText(QWidget* parent, int index, const QString& caption, int x, int y, int width, int maxLength);
    QGroupBox* addGroup(const QString& caption, const QString& boxName, const QStringList& captions, int top,
                        int perRow, int columnWidth, QList<QCheckBox*>& boxes);
    void choose(QList<QCheckBox*>& group, int index, bool checked);
    void readGroup(QList<QCheckBox*>& group, const QVariant& stored, const QString& column);
    void showOther();
    bool sequenceValid() const;

    ICRDetailDialog& m_dialog;
    IdentityNames m_names;
    QWidget* m_body;
    QList<QLineEdit*> m_texts;
    QList<QCheckBox*> m_branch;
    QList<QCheckBox*> m_status;
    QComboBox* m_dutyStation = nullptr;
    std::unique_ptr<DutyStationPicker> m_picker;
};
