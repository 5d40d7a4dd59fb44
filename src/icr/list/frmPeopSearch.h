#pragma once
#include "icr/list/SearchResultWindow.h"

// The people found by SSN or name (tblPeople rows), or by their marks (tblPeopleDescription
// rows), with the report each belongs to; printed as report 33.
class frmPeopSearch : public SearchResultWindow {
    Q_OBJECT
public:
    explicit frmPeopSearch(QWidget* parent = nullptr);
};
