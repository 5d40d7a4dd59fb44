#pragma once
#include "core/ui/ListWindow.h"
#include "roster/rosterlistreports.h"
#include "roster/rosterprint.h"

// The housing addresses: every person with rank, home phone, address and city; the Address heading
// orders them street by street.
class frmHousing : public ListWindow {
    Q_OBJECT
public:
    explicit frmHousing(QWidget* parent = nullptr);

    // The filters of the last Print, for the frame of the housing directory.
    HousingListFilters m_filters;

private:
    // Its list report, printed with the filters above while the window exists.
    RosterListLayout m_list{HousingDirectoryReport(m_filters)};

    static ListWindowDesign Design(frmHousing* self);
    void cmdPrint_Click();
};
