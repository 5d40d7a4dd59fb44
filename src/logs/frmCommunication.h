#pragma once
#include "core/ui/ListWindow.h"
#include "logs/CommLogReport.h"

// The communications log: every COMMLOG entry by date and time, added and edited in frmAddCommLog,
// found by date, searched in the messages, spell-checked and printed (report 1) over a period.
// Entries before the lock moment cannot be edited.
class frmCommunication : public ListWindow {
    Q_OBJECT
public:
    explicit frmCommunication(QWidget* parent = nullptr);
    ~frmCommunication() override;

private:
    void cmdPrint_Click();
    void cmdSpell_Click();

    // The period of the last Print or Spell (dates in gDateFormat, times "hh:mm:ss"), the units of
    // the last Print; the printout reads the times.
    QString mStartDate, mEndDate;
    QString mUnitTo, mUnitFrom;
    CommLogReport m_report;
};
