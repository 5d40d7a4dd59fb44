#pragma once
#include "core/ui/ProgramDialog.h"

#include <QVariantMap>
#include <functional>
#include <memory>

class PersonDetailRow;
class QComboBox;
class QPushButton;
class Recordset;

// The design of the detail dialogs of an incident report. The caller hands over its own recordset
// standing on the row concerned; the dialog keeps a reference to it and never moves, closes or
// copies it (a move would write the caller's pending edits). Each opening is a fresh object.
//
// Opening (Run, called by each dialog's Display): caption, Form_Load (the dialog's lookups and, in
// a sub-dialog, its own row through OpenOwnRow), then the read-only mode of a submitted report
// (setScreen), which applies even when a load step failed. At its first showing the dialog fills
// its controls from its data row (ReadDataToControls): the caller's row, or a sub-dialog's own
// row. Later showings, after a sub-dialog or a message box, read nothing.
//
// Only the user changes the dialog: the inputs given to watch mark it changed by their textEdited,
// clicked and activated signals, which code that fills a control does not raise. Rules, limits and
// enabling hang on the same signals; the filling sets their outcome itself.
//
// Ways out: OK runs the field check that is due (FieldCheck) and closes with the save flag on;
// Cancel and Esc close with it off, after "Discard the change?" when the user changed something; the close box runs no check and closes with the flag as the
// first showing left it (on), so that it saves like OK. Every way out unloads alike: the help id
// goes back to 1000, WriteBackData runs when the save flag is on and something changed, and
// Form_Unload closes the lookups. Errors are reported through ReportError under "<form name
// without frm> - <procedure>"; a write that fails is reported and the dialog closes all the same,
// unless the dialog's WriteOnClose keeps it open with the user's input.
//
// A dialog overrides ReadDataToControls and WriteBackData (a person dialog writes into the
// caller's row with setField and leaves the saving to the caller; a sub-dialog writes its own row
// and updates it), Form_Load and Form_Unload when it has lookups, and installs its field checks.
class ICRDetailDialog : public ProgramDialog {
    Q_OBJECT
public:
    // Marks the dialog changed whenever the user edits, clicks or picks in the input; Enter in it
    // moves on, and a text box selects its whole text when it gets the focus.
    void watch(QWidget* input);
    void setDirty(bool dirty = true) { m_dirty = dirty; }
    bool Dirty() const { return m_dirty; }
    QString errorTag(const QString& procedure) const { return m_formName + " - " + procedure; }
    // The drop-down takes only a row of its list when the focus leaves it: any other text is refused
    // there (NotInList); `taken` runs after a text it takes. `procedure` names the check in an error.
    void checkListOnly(QComboBox* box, const QString& procedure, std::function<void()> taken = {});

protected:
    // Person dialogs show a light blue background, the sub-dialogs of a person a yellow one.
    enum class Kind { Person, Sub };

    // formName is the dialog's name without "frm"; the caption is the prefix and the incident number.
    ICRDetailDialog(const QString& formName, const QString& captionPrefix, int helpId, Kind kind, QWidget* parent);
    ~ICRDetailDialog() override;

    // Shows the dialog modally over the row rs stands on; returns when it has closed.
    void Run(Recordset& rs, const QString& sNo, qint64 nPID = 0, qint64 nID = 0);

    virtual void Form_Load() {}
    // Fills the controls from the data row's current row; a recordset without rows fills nothing.
    virtual void ReadDataToControls(Recordset& rs) = 0;
    virtual void WriteBackData(Recordset& rs) = 0;
    // The write when the dialog closes with a change. A dialog whose write can fail without losing
    // what the user typed answers false, and the dialog stays open.
    virtual bool WriteOnClose(Recordset& rs) {
        WriteBackData(rs);
        return true;
    }
    virtual void Form_Unload() {}

    // A sub-dialog's own row in `table`: the person's (nPID) row with those columns, added first
    // when missing and the user may add (the added row carries PersonID and newRowValues only).
    // It becomes the data row. False when there is no row: the dialog disables its inputs.
    bool OpenOwnRow(const QString& table, const QStringList& columns, const QVariantMap& newRowValues = {});

    Recordset& callerRows() const { return *m_rs; }
    // The PersonID of the caller's current row, for a person's sub-dialogs; a row without one
    // raises "Invalid use of Null".
    qint64 callerPersonId() const;
    const QString& sNo() const { return m_sNo; }
    qint64 nPID() const { return m_nPID; }
    qint64 nID() const { return m_nID; }

    void showEvent(QShowEvent* event) override;
    bool closeBox() override { return true; }
    void done(int result) override;

    QPushButton* cmdOK;
    QPushButton* cmdCancel;

private:
    void Form_Activate();

    QString m_formName, m_captionPrefix;
    Recordset* m_rs = nullptr;
    Recordset* m_data = nullptr;
    std::unique_ptr<PersonDetailRow> m_ownRow;
    QString m_sNo;
    qint64 m_nPID = 0, m_nID = 0;
    bool m_firstActivation = false;
    bool m_dirty = false;
    bool m_saveOnClose = false;
    bool m_unloaded = false;
};
