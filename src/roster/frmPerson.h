#pragma once
#include "core/ui/ListWindow.h"
#include "roster/rosterprint.h"

// The personnel roster: every person, by last and first name.
class frmPerson : public ListWindow {
    Q_OBJECT
public:
    explicit frmPerson(QWidget* parent = nullptr);

    // The filters of the last Print, for the frame of the roster list.
    PersonnelListFilters m_filters;

private:
    static ListWindowDesign Design(frmPerson* self);
    void cmdPrint_Click();
};
