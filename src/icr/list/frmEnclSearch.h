#pragma once
#include "icr/list/SearchResultWindow.h"

// The enclosures found (tblEnclosure rows) with their reports; printed as report 35.
class frmEnclSearch : public SearchResultWindow {
    Q_OBJECT
public:
    explicit frmEnclSearch(QWidget* parent = nullptr);
};
