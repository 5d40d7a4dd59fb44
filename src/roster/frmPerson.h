#pragma once
#include "core/ui/ListWindow.h"
#include "roster/rosterlistreports.h"
#include "roster/rosterprint.h"

// The personnel roster: every person, by last and first name.
class frmPerson : public ListWindow {
    Q_OBJECT
public:
    explicit frmPerson(QWidget* parent = nullptr);

    // The filters of the last Print, for the frame of the roster list.
    PersonnelListFilters m_filters;

private:
    // Its list report, printed with the filters above while the window exists.
    RosterListLayout m_list{PersonnelRosterReport(m_filters)};

    static ListWindowDesign Design(frmPerson* self);
    void cmdPrint_Click();
};
