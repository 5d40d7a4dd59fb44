#pragma once
#include "icr/list/SearchResultWindow.h"

// The property items found (tblProperty rows) with the report each belongs to; printed as report 34.
class frmPropSearch : public SearchResultWindow {
    Q_OBJECT
public:
    explicit frmPropSearch(QWidget* parent = nullptr);
};
