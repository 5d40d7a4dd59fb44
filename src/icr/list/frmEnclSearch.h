#pragma once
#include "icr/list/SearchResultWindow.h"

class Recordset;

// The enclosures found (tblEnclosure rows) with their reports; printed as report 35.
class frmEnclSearch : public SearchResultWindow {
    Q_OBJECT
public:
    explicit frmEnclSearch(QWidget* parent = nullptr);
    // Lists the rows of rs from its current row on, modally; rs stays open.
    void Display(Recordset& rs);
};
