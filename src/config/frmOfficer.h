#pragma once
#include "core/ui/ListWindow.h"
#include "print/ListReport.h"

// The patrolmen and officers (OFFICER), in the order of their joined last and first names until a
// heading is clicked; the listing of officers and supervisors (report 5) always by last name.
class frmOfficer : public ListWindow {
    Q_OBJECT
public:
    explicit frmOfficer(QWidget* parent = nullptr);

private:
    ListReport m_listing;
};
