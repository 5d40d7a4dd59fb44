#pragma once
#include "core/ui/EditDialog.h"
#include "logs/logcolumns.h"

#include <array>

class QFrame;
class QuickTextPicker;

// The design of the log entry dialogs, an EditDialog in three modes, each given to Display with
// the recordset it works on:
//   1 new entry ("New Entry"), over the list's recordset: the date and time boxes start at today
//     and the time of opening; OK or the close box adds a row when anything was changed.
//   2 edit ("Edit") of the list's current row. Previous and Next store the row shown when it was
//     changed and show the row before or after it, which the list's grid then selects; at either
//     end they beep and stay. Showing a row counts as a change whenever it alters what the boxes
//     show, so a row moved to is stored again on leaving it. A row that the lock on past entries
//     holds is told, shown with its boxes, OK and QuickText disabled, and never stored.
//   3 spell pass ("Spell Check") over the rows of a period: the spelled boxes of every row that has
//     text go through the spell checker, and each correction other than of letter case is stored at
//     once; cancelling the checker closes the dialog, keeping what was stored.
// A store that meets a lock or fails keeps the dialog on its row with the user's entries.
//
// The frame picAdd holds the date box txtAdd1_0 (gDateMask) and the time box txtAdd1_1 (hhmmss),
// each checked when the focus leaves it and both disabled while gLockAll is on; the QuickText list
// cmbAdd and the buttons cmdPrevious, cmdNext, cmdOK and cmdCancel stand under it. A log's dialog
// adds its own boxes to picAdd (watchBox), reads and writes their columns, names the boxes of the
// spell pass and inserts a chosen QuickText text by its own rule.
class LogEntryDialog : public EditDialog {
    Q_OBJECT
public:
    // Shows the row before (key code 33) or after (34) the current one, under the lock.
    void Viewkey(int keyCode) override;
    // Applies the lock on past entries to the current row.
    void SetLock();

protected:
    // A box of the spell pass and the column it shows.
    struct SpelledBox {
        QWidget* box;
        QString column;
    };

    LogEntryDialog(const QString& formName, const LogColumns& columns, int quickTextLibrary, QWidget* parent);

    // The log's own columns of the current row into its boxes, and back into the row.
    virtual void ReadFields(Recordset& rs) = 0;
    // The log's own set-up of its boxes for the mode, after the date and time are set up.
    virtual void LoadFields() {}
    virtual void WriteFields(Recordset& rs) = 0;
    virtual void InsertQuickText(const QString& text) = 0;
    // The box of the first focus while gLockAll holds the date and time.
    virtual QWidget* FirstUnlockedBox() const = 0;
    virtual QList<SpelledBox> SpelledBoxes() const = 0;

    // An input box of the entry: its changes count, and Enter moves on from a one-line box.
    void watchBox(QWidget* box);

    // What the dialog fills in on opening (the defaults of a new entry, the row edited) counts as
    // a change, so that OK stores it.
    bool m_loadFillsCount = false;

    QFrame* picAdd;
    std::array<QLineEdit*, 2> txtAdd1;
    QuickTextPicker* cmbAdd;
    QPushButton* cmdPrevious;
    QPushButton* cmdNext;

private:
    void Form_Load() override;
    void ReadDataToText(Recordset& rs) final;
    void WriteBackData(Recordset& rs) final;
    void showEvent(QShowEvent* event) override;
    void Form_Activate();
    void SpellPass();
    QStringList shownTexts() const;

    LogColumns m_columns;
    int m_quickTextLibrary;
    QList<QWidget*> m_boxes;
    QStringList m_blankTexts; // what the boxes showed before the dialog filled them
    bool m_firstActivate = true;
};
