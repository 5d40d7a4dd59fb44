#pragma once
#include <QString>
#include <memory>

class ICRDetailDialog;
class QComboBox;
class QLineEdit;
class Recordset;

// The duty-station box of the person dialogs: an editable list of the duty stations of COMMAND
// with their UICs. A typed duty station stays as typed (up to 100 characters, no type-ahead and no
// list check) and leaves the UIC box alone; a duty station picked from the list puts its COMMAND
// UIC into the UIC box (empty when COMMAND no longer has it). Its Click errors are reported
// under the dialog's tag "<name>_Click".
class DutyStationPicker {
public:
    static constexpr int kMaxLength = 100;

    DutyStationPicker(ICRDetailDialog& dialog, QComboBox* combo, QLineEdit* uic, const QString& name);
    ~DutyStationPicker();

    // Opens the dialog's COMMAND lookup and fills the list from it; Close releases it.
    void Open();
    void Close();

private:
    void Click(int row);

    ICRDetailDialog& m_dialog;
    QComboBox* m_combo;
    QLineEdit* m_uic;
    QString m_name;
    std::unique_ptr<Recordset> m_command;
};
