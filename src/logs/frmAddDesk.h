#pragma once
#include "logs/LogEntryDialog.h"

class QLabel;
class QPlainTextEdit;

// The entry dialog of the desk journal: the date and time of an entry, its BCN (txtAdd_2, with
// gUseBCN) or status code (txtAdd_8, with gDJCode and without gUseBCN), the incident (txtAdd_6)
// and the action taken (txtAdd_7). With neither setting the hidden status code box carries the
// BCN of an edited entry back unchanged. What the dialog fills in on opening counts as a change:
// OK always stores a new entry, and an edited entry whenever it shows any text.
//
// A chosen QuickText text goes into the memo that last had the focus, the incident memo until the
// action memo is entered, behind a line break when the memo holds text.
//
// Assign (cmdAssign, with an ICR right "t" on an entry without an incident number) proposes the
// site's next incident number and takes the one confirmed; nothing is stored until the entry is.
// The entry is then stored in one write transaction with, first, a stub incident report of that
// number when none has it. A proposal taken unchanged that meanwhile belongs to a report that this
// dialog did not add is replaced there by the next free number, which the dialog shows and tells
// once stored; a typed number that exists links the entry to its report.
class frmAddDesk : public LogEntryDialog {
    Q_OBJECT
public:
    // nextBCN: the BCN that a new entry proposes.
    explicit frmAddDesk(const QString& nextBCN, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void WriteAttempt(const std::function<void()>& write) override;

private:
    void LoadFields() override;
    void ReadFields(Recordset& rs) override;
    void WriteFields(Recordset& rs) override;
    void InsertQuickText(const QString& text) override;
    QWidget* FirstUnlockedBox() const override;
    QList<SpelledBox> SpelledBoxes() const override;

    void cmdAssign_Click();
    void ShowIncidentNumber(const QString& number);
    void ShowAssign();
    void focusEnabled(QWidget* box);
    QLineEdit* codeBox() const;
    // Inside the write transaction: the stub report of the assigned number when none has it (or
    // the next free number when the proposal was taken meanwhile); the key of the stub added.
    qint64 AddStubReport();
    void RefreshIcrList();

    QLabel* lbladd_2;
    QLabel* lbladd_8;
    QLabel* lbladd_6;
    QLabel* lblIncidNo;
    QLineEdit* txtAdd_2;
    QLineEdit* txtAdd_8;
    QPushButton* cmdAssign;
    QPlainTextEdit* txtAdd_6;
    QPlainTextEdit* txtAdd_7;

    QString mNextBCN;
    int mLastBox = 6;
    QString mIncidNo;
    bool mIncidAssigned = false;
    // The confirmed number is a proposal (not typed): it gives way to the next free number when
    // another report takes it before this entry is stored.
    bool m_numberProposed = false;
    QString m_replacedNumber;
    qint64 m_stubId = -1; // the stub report that this dialog added
};
