#pragma once
#include "core/ui/ListWindow.h"
#include "print/ListReport.h"

// The list of the general location codes, by code.
class frmLocation : public ListWindow {
    Q_OBJECT
public:
    explicit frmLocation(QWidget* parent = nullptr);

private:
    ListReport m_listing;
};
