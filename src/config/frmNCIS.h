#pragma once
#include "core/ui/ListWindow.h"
#include "print/ListReport.h"

// The list of the crime codes (offense classifications), in their sort order.
class frmNCIS : public ListWindow {
    Q_OBJECT
public:
    explicit frmNCIS(QWidget* parent = nullptr);

private:
    ListReport m_listing;
};
