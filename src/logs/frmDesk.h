#pragma once
#include "core/ui/ListWindow.h"
#include "logs/DeskJournalReport.h"

// The desk journal: every JOURNAL entry by date and time with its BCN or status code (column 2,
// titled by gDJCode before gUseBCN, hidden with neither) and the short form of its incident number
// ("#"), added and edited in frmAddDesk, found by date, searched in the incident and action texts,
// spell-checked and printed (report 2) over a period, the printout optionally of some status codes
// only. Add proposes the BCN after that of the list's last row in its present order and filter.
// Entries before the lock moment cannot be edited.
class frmDesk : public ListWindow {
    Q_OBJECT
public:
    explicit frmDesk(QWidget* parent = nullptr);
    ~frmDesk() override;

private:
    static ListWindowDesign Design(frmDesk* self);
    void cmdAdd_Click();
    void cmdPrint_Click();
    void cmdSpell_Click();

    // The BCN that the entry dialog of Add proposes; empty outside Add.
    QString m_nextBCN;
    // The period of the last Print or Spell and the status codes of the last Print.
    QString mStartDate, mStartTime, mEndDate, mEndTime;
    QString mStatusCodes;
    DeskJournalReport m_report;
};
