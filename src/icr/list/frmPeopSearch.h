#pragma once
#include "icr/list/SearchResultWindow.h"

class Recordset;

// The people found by SSN or name (tblPeople rows), or by their marks (tblPeopleDescription
// rows), with the report each belongs to; printed as report 33.
class frmPeopSearch : public SearchResultWindow {
    Q_OBJECT
public:
    explicit frmPeopSearch(QWidget* parent = nullptr);
    // Lists the rows of rs from its current row on (tblPeopleDescription rows when bDescription is set), modally; rs
    // stays open.
    void Display(Recordset& rs, bool bDescription);
};
