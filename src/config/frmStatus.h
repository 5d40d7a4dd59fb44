#pragma once
#include "core/ui/ListWindow.h"
#include "print/ListReport.h"

// The list of the ICR status codes, by code.
class frmStatus : public ListWindow {
    Q_OBJECT
public:
    explicit frmStatus(QWidget* parent = nullptr);

private:
    ListReport m_listing;
};
