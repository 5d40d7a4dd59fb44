#pragma once
#include "core/ui/ProgramDialog.h"
#include "core/ui/RecordConflict.h"

#include <QList>
#include <QPair>

class QLineEdit;
class QPushButton;
class Recordset;

// The design of the record dialogs of the list windows. The dialog works on the list window's own
// recordset: Display(rs, 1) adds a row, Display(rs, 2) edits the current row. Editing reads the row
// again and fills the controls from it (ReadDataToText); filling counts as no change. OK and the close box write
// the controls back (WriteBackData) when anything changed, answering other users' changes, locks
// and deletions through RecordConflict; Cancel and Esc write nothing. A write that met a lock or
// another error keeps the dialog open with the user's entries.
//
// A dialog of text boxes binds each box to its column (bindText); dialogs with other controls
// override ReadDataToText and WriteBackData and call watch on each input control.
class EditDialog : public ProgramDialog {
    Q_OBJECT
public:
    void Display(Recordset* rs, int addflag);

    bool Cancelled() const { return m_cancelled; }

signals:
    // The recordset was requeried while a conflict was answered: the list shows it again.
    void listRequeried();

protected:
    // formName is the dialog's name without "frm", the start of its error tags.
    explicit EditDialog(const QString& formName, QWidget* parent = nullptr);

    // Fills the controls from the recordset's current row.
    virtual void ReadDataToText(Recordset& rs);
    // Writes the controls into the row (a new row in add mode) and updates it.
    virtual void WriteBackData(Recordset& rs);
    // Checks made when the dialog is about to close (not when it is cancelled); a failed check
    // shows its message and keeps the dialog open.
    virtual bool CheckBeforeClose() { return true; }

    // A text box of one column: an empty box is written as Null, a Null column shows as "".
    void bindText(QLineEdit* box, const QString& column);
    // An input control: a change sets the dirty flag, Enter moves on, focus selects its text.
    void watch(QWidget* control);

    int mode() const { return m_mode; }
    bool Dirty() const { return m_dirty; }
    QString errorTag(const QString& procedure) const { return m_formName + " - " + procedure; }

    bool closeBox() override;

    QPushButton* cmdOK;
    QPushButton* cmdCancel;
    QPushButton* cmdHelp;

private:
    void cmdOk_Click();
    bool writeOnClose();
    RecordConflict conflict();

    QString m_formName;
    Recordset* m_rs = nullptr;
    int m_mode = 1;
    bool m_dirty = false;
    bool m_cancelled = false;
    QList<QPair<QLineEdit*, QString>> m_bound;
};
