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
// and deletions through RecordConflict; Cancel and Esc write nothing, and where the user typed
// into the row shown they first ask "Discard the change?". A write that met a lock or
// another error keeps the dialog open with the user's entries.
//
// A dialog of text boxes binds each box to its column (bindText); dialogs with other controls
// override ReadDataToText and WriteBackData and call watch on each input control. The focus starts
// in the first control watched. Dialogs that set themselves up by mode override Form_Load; dialogs
// that store before they close call SaveChanges. An edit opened on a recordset without rows shows
// empty controls, and a change then fails to store like any other failed write.
//
// Once a store found the row deleted by another user, the recordset stands on another row: the
// dialog stores nothing more (until Previous or Next reads the row then current).
//
// A dialog that edits may page through the list's rows (PageTo with Previous and Next): the row
// shown is stored first when anything changed, and the dialog stays on it with the entries when the
// store met a lock or failed; when the row was deleted by another user the boxes show the row then
// current. Then Viewkey shows the row before or after; at either end the dialog beeps and keeps
// what it shows. Each row reached stays selected in the list's grid.
class EditDialog : public ProgramDialog {
    Q_OBJECT
public:
    void Display(Recordset* rs, int addflag);
    // Shows the row before (key code 33) or after (34) the current one.
    virtual void Viewkey(int keyCode);

    bool Cancelled() const { return m_cancelled; }

signals:
    // The recordset was requeried while a conflict was answered, or the dialog moved through it:
    // the list shows it again, its current row selected.
    void listRequeried();
    // Previous or Next left the recordset on a row: the list shows it again, that row selected
    // beside the rows reached before.
    void rowReached();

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
    // Runs each attempt of the write (the first, and the overwrite after another user's change).
    // A dialog that tests other rows before it writes runs the tests and the write here in one
    // transaction, and throws RecordConflict::WriteRefused when a test fails.
    virtual void WriteAttempt(const std::function<void()>& write) { write(); }

    // Sets the dialog up for its mode when Display opens it, before the row is read; what it fills
    // counts as no change.
    virtual void Form_Load() {}

    // Writes the controls back when anything changed, answering conflicts; false when the write met
    // a lock or failed, so that the user's entries stay where they are. The dirty flag stays: a later
    // OK writes again.
    bool SaveChanges();
    // Called after a store found the row deleted by another user and the recordset was requeried.
    virtual void RowDeleted() {}
    // Previous (key code 33) or Next (34): stores the row shown, then moves (see above).
    void PageTo(int keyCode);

    // A text box of one column: an empty box is written as Null, a Null column shows as "".
    void bindText(QLineEdit* box, const QString& column);
    // An input control: a change sets the dirty flag, Enter moves on, focus selects its text.
    void watch(QWidget* control);

    // The notice of a row that another user deleted, in place of RecordConflict's own.
    void setDeletedNotice(const QString& message, const QString& title = QStringLiteral("Delete Alert"));
    // After the user kept another user's change, the list's first row is current rather than the
    // row edited.
    void KeepTheirsAtFirstRow() { m_theirsAtFirstRow = true; }

    int mode() const { return m_mode; }
    Recordset* recordset() const { return m_rs; }
    bool Dirty() const { return m_dirty; }
    void setDirty(bool dirty) { m_dirty = dirty; }
    QString errorTag(const QString& procedure) const { return m_formName + " - " + procedure; }

    bool closeBox() override;
    void showEvent(QShowEvent* event) override;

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
    // The user changed an input of the row shown (a fill by the dialog does not count).
    bool m_typed = false;
    bool m_reading = false;
    bool m_cancelled = false;
    QString m_deletedMessage, m_deletedTitle;
    bool m_rowGone = false; // the last store found the row deleted by another user
    bool m_theirsAtFirstRow = false;
    QList<QPair<QLineEdit*, QString>> m_bound;
    QList<QWidget*> m_inputs; // the input controls, in the order the dialog watches them
};
