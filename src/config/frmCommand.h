#pragma once
#include "core/ui/ListWindow.h"
#include "print/ListReport.h"

// The list of the commands and their UICs, by duty station; printed by UIC.
class frmCommand : public ListWindow {
    Q_OBJECT
public:
    explicit frmCommand(QWidget* parent = nullptr);

private:
    ListReport m_listing;
};
